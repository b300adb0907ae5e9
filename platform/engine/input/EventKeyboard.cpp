/*
 * Carries one key change to the dispatcher; the key code and direction are fixed at construction
 * and only read afterwards.
 */
#include "platform/engine/input/EventKeyboard.h"

namespace eng {

EventKeyboard::EventKeyboard(KeyCode keyCode, bool pressed)
    : Event(Type::KEYBOARD), m_keyCode(keyCode), m_pressed(pressed)
{
}

EventKeyboard::KeyCode EventKeyboard::getKeyCode() const { return m_keyCode; }

bool EventKeyboard::isPressed() const { return m_pressed; }

} // namespace eng
