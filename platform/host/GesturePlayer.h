#pragma once

#include "platform/engine/base/Vec2.h"

#include <deque>
#include <string>

// Plays a person's gestures on the input driver, frame by frame on the
// virtual clock: a tap at once, a drag as a finger that goes down, moves in
// steps over a few frames and comes up at its end, a long press as a finger
// held still. Each gesture shows in the trace as an input line when it
// starts ("tap NAME (x, y)", "drag FROM (x, y) to TO (x, y)",
// "long press NAME (x, y)"). One gesture at a time: a new one waits for the
// one under way.
class GesturePlayer {
public:
    // How long a drag takes and how long a long press holds (virtual
    // seconds): slow enough for the screens' own polls to see them.
    static const double kDragSeconds;
    static const double kLongPressSeconds;

    // The player's finger has an id of its own, apart from other players'.
    explicit GesturePlayer(int touchId);

    // `label` names what is touched in the trace ("next", "mass:12"); empty
    // for bare coordinates.
    void tap(const std::string& label, const eng::Vec2& at);
    void drag(const std::string& fromLabel, const eng::Vec2& from, const std::string& toLabel, const eng::Vec2& to);
    void longPress(const std::string& label, const eng::Vec2& at);
    // A finger goes down and stays, so that the screen shows what the press
    // offers; it shows in the trace once it moves or lifts: dragHeldTo()
    // drags it to `to` (a drag line), releaseHeld() lifts it (a tap line).
    void hold(const std::string& label, const eng::Vec2& at);
    void dragHeldTo(const std::string& label, const eng::Vec2& to);
    // The held finger moves at once (a screen shows what lies there).
    void moveHeld(const eng::Vec2& at);
    void releaseHeld();
    bool isHeld() const;

    // Plays the touch events that are due at `now` (seconds of the virtual
    // clock); called before each frame.
    void update(double now);
    // A gesture is under way or waiting.
    bool isBusy() const;
    // Lifts a finger still down (the run ends).
    void cancel();

    // "NAME (x, y)", or "(x, y)" without a name.
    static std::string describePoint(const std::string& label, const eng::Vec2& at);

private:
    enum class Phase { Down, Move, Up };
    struct Event {
        Phase phase;
        eng::Vec2 at;
        // Seconds after the gesture's first event.
        double after;
        // Recorded with the gesture's first event.
        std::string trace;
    };

    void queue(const std::string& trace, const std::deque<Event>& events);
    std::deque<Event> dragMoves(const eng::Vec2& from, const eng::Vec2& to, double start) const;

    std::deque<Event> m_events;
    double m_started = -1.0;
    int m_touchId;
    bool m_held = false;
    std::string m_heldLabel;
    eng::Vec2 m_heldAt;
};
