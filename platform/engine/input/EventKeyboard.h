#pragma once

#include "platform/engine/input/Event.h"
#include "platform/engine/input/KeyCode.h"

namespace eng {

// A key going down or up.
class EventKeyboard : public Event {
public:
    // So that EventKeyboard::KeyCode::KEY_BACK reads as the engine's name.
    using KeyCode = ::eng::KeyCode;

    EventKeyboard(KeyCode keyCode, bool pressed);

    KeyCode getKeyCode() const;
    // True for a press, false for a release.
    bool isPressed() const;

private:
    KeyCode m_keyCode;
    bool m_pressed;
};

} // namespace eng
