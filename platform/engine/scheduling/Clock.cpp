/*
 * Keeps virtual time as a double that moves only through advance() and reset(), and derives the
 * other readings from it and the epoch start.
 */
#include "platform/engine/scheduling/Clock.h"

#include <cmath>

namespace eng {

Clock* Clock::getInstance()
{
    static Clock clock;
    return &clock;
}

double Clock::now() const { return m_now; }

int64_t Clock::nowMilliseconds() const { return static_cast<int64_t>(std::llround(m_now * 1000.0)); }

int64_t Clock::epochSeconds() const { return m_epochStart + static_cast<int64_t>(std::floor(m_now)); }

int64_t Clock::epochMilliseconds() const { return m_epochStart * 1000 + nowMilliseconds(); }

int64_t Clock::epochMicroseconds() const
{
    return m_epochStart * 1000000 + static_cast<int64_t>(std::llround(m_now * 1000000.0));
}

void Clock::setEpochStart(int64_t epochSeconds) { m_epochStart = epochSeconds; }

void Clock::advance(double seconds)
{
    // Zero and negative steps are ignored, so only reset() can turn time back.
    if (seconds > 0.0) {
        m_now += seconds;
    }
}

// The epoch start stays as set.
void Clock::reset() { m_now = 0.0; }

} // namespace eng
