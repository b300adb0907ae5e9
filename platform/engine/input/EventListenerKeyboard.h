#pragma once

#include "platform/engine/input/EventListener.h"
#include "platform/engine/input/KeyCode.h"

#include <functional>

namespace eng {

class Event;

// Key presses and releases (the Android back key is KeyCode::KEY_BACK).
class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    EventListenerKeyboard();
    bool init();

    // Unset callbacks are skipped.
    Callback onKeyPressed;
    Callback onKeyReleased;

    EventListenerKeyboard* clone() const override;
};

} // namespace eng
