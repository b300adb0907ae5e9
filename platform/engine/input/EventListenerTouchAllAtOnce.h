#pragma once

#include "platform/engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace eng {

class Event;
class Touch;

// Every touch of a phase at once, minus the touches that a one-by-one
// listener swallowed. No claiming: it gets each phase of every touch it sees.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();

    EventListenerTouchAllAtOnce();
    bool init();

    // Unset callbacks are skipped.
    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;

    EventListenerTouchAllAtOnce* clone() const override;
};

} // namespace eng
