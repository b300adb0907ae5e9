#pragma once

namespace eng {

// Keys the platform reports. The numbers are the engine's own key codes that
// the game compares against (the back key is 6).
enum class KeyCode : int {
    KEY_NONE = 0,
    // The Android back key (escape on a desktop keyboard).
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_ENTER = 9,
    KEY_SPACE = 10,
    KEY_LEFT_ARROW = 11,
    KEY_RIGHT_ARROW = 12,
    KEY_UP_ARROW = 13,
    KEY_DOWN_ARROW = 14,
    // The Android menu key.
    KEY_MENU = 15,
    KEY_HOME = 16,
    KEY_SEARCH = 17,
    KEY_VOLUME_UP = 18,
    KEY_VOLUME_DOWN = 19,
};

} // namespace eng
