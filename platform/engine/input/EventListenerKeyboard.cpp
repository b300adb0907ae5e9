/*
 * Builds and copies listeners for key events.
 */
#include "platform/engine/input/EventListenerKeyboard.h"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() { return createObject<EventListenerKeyboard>(); }

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

bool EventListenerKeyboard::init() { return true; }

// Only the two callbacks go to the new object, so its enabled flag starts at true whatever the
// original's was.
EventListenerKeyboard* EventListenerKeyboard::clone() const
{
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

} // namespace eng
