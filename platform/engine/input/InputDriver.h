#pragma once

#include "platform/engine/input/KeyCode.h"

#include <cstddef>
#include <map>

namespace eng {

class Touch;

// Plays the platform's input: the host's tap script and the tests inject
// touches and keys here, and each call dispatches at once through the
// Director's event dispatcher (main thread, between frames). Coordinates are
// design coordinates (y up, origin bottom-left).
class InputDriver {
public:
    static InputDriver* getInstance();

    // A finger goes down. An id that is already down is first cancelled.
    void touchBegan(int id, float x, float y);
    // Ignored for an id that is not down.
    void touchMoved(int id, float x, float y);
    void touchEnded(int id, float x, float y);
    void touchCancelled(int id, float x, float y);
    // Down and up at one point, at once, with a free id.
    void tap(float x, float y);

    void keyPressed(KeyCode keyCode);
    void keyReleased(KeyCode keyCode);
    // Press and release of the Android back key.
    void backKey();

    // Fingers down now.
    std::size_t getActiveTouchCount() const;
    // Cancels every finger still down (tests start clean).
    void reset();

private:
    InputDriver() = default;
    void finish(int id, float x, float y, bool cancelled);

    std::map<int, Touch*> m_touches; // retained
};

} // namespace eng
