#pragma once

#include <cstdint>

namespace eng {

// The one clock of the process. Nothing in the engine or the game reads the
// system time: timers, actions, transitions, touch timestamps and the
// wall-clock readings all come from here, so a run is repeatable.
class Clock {
public:
    static Clock* getInstance();

    // Virtual seconds since the clock started.
    double now() const;
    int64_t nowMilliseconds() const;
    // Wall-clock seconds since the epoch as the game sees them: a fixed start
    // instant plus the virtual time.
    int64_t epochSeconds() const;
    int64_t epochMilliseconds() const;
    // For time-of-day readings (gettimeofday's seconds and microseconds).
    int64_t epochMicroseconds() const;
    void setEpochStart(int64_t epochSeconds);

    void advance(double seconds);
    // Back to zero (tests start from a known instant).
    void reset();

private:
    Clock() = default;
    double m_now = 0.0;
    int64_t m_epochStart = 1798761600; // 2027-01-01T00:00:00Z
};

} // namespace eng
