/*
 * Creates and copies listeners that take whole lists of touches; unlike the one-by-one listener,
 * they keep no touches themselves.
 */
#include "platform/engine/input/EventListenerTouchAllAtOnce.h"

namespace eng {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createObject<EventListenerTouchAllAtOnce>();
}

EventListenerTouchAllAtOnce::EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}

bool EventListenerTouchAllAtOnce::init() { return true; }

// Only the four callbacks are copied, so a disabled listener still gives an enabled copy.
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const
{
    EventListenerTouchAllAtOnce* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

} // namespace eng
