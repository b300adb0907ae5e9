/*
 * Turns injected finger and key calls into events and dispatches each before returning. A map from
 * finger id to Touch links the calls: touchBegan adds an entry, touchMoved updates it, and finish
 * removes it for ends, cancels and reset alike. The map holds the reference that comes with new;
 * finish takes it over and releases it after the dispatch.
 */
#include "platform/engine/input/InputDriver.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventKeyboard.h"
#include "platform/engine/input/EventTouch.h"
#include "platform/engine/input/Touch.h"

namespace eng {

namespace {

// The event lives on the stack, so a listener must not keep its pointer after the callback.
void dispatch(EventTouch::EventCode code, Touch* touch)
{
    EventTouch event(code);
    event.setTouches({touch});
    Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(&event);
}

} // namespace

InputDriver* InputDriver::getInstance()
{
    static InputDriver driver;
    return &driver;
}

void InputDriver::touchBegan(int id, float x, float y)
{
    // If finger 3 is already down, its old Touch gets CANCELLED at its last location before a new
    // Touch gets BEGAN.
    if (m_touches.count(id) != 0) {
        const Vec2 last = m_touches[id]->getLocation();
        finish(id, last.x, last.y, true);
    }
    Touch* touch = new Touch();
    touch->setTouchInfo(id, x, y);
    m_touches[id] = touch;
    dispatch(EventTouch::EventCode::BEGAN, touch);
}

void InputDriver::touchMoved(int id, float x, float y)
{
    const auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    Touch* touch = found->second;
    // A callback may end this same finger, which drops the map's reference; this one keeps the
    // touch valid until the dispatch returns.
    touch->retain();
    touch->setTouchInfo(id, x, y);
    dispatch(EventTouch::EventCode::MOVED, touch);
    touch->release();
}

void InputDriver::touchEnded(int id, float x, float y) { finish(id, x, y, false); }

void InputDriver::touchCancelled(int id, float x, float y) { finish(id, x, y, true); }

void InputDriver::finish(int id, float x, float y, bool cancelled)
{
    const auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    // Forgotten before the dispatch, so a callback may start a new touch.
    Touch* touch = found->second;
    m_touches.erase(found);
    touch->setTouchInfo(id, x, y);
    dispatch(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, touch);
    touch->release();
}

void InputDriver::tap(float x, float y)
{
    // Takes the lowest free id: with 0 and 1 down the tap uses 2, so it cancels neither finger.
    int id = 0;
    while (m_touches.count(id) != 0) {
        ++id;
    }
    touchBegan(id, x, y);
    touchEnded(id, x, y);
}

void InputDriver::keyPressed(KeyCode keyCode)
{
    EventKeyboard event(keyCode, true);
    Director::getInstance()->getEventDispatcher()->dispatchKeyEvent(&event);
}

void InputDriver::keyReleased(KeyCode keyCode)
{
    EventKeyboard event(keyCode, false);
    Director::getInstance()->getEventDispatcher()->dispatchKeyEvent(&event);
}

void InputDriver::backKey()
{
    keyPressed(KeyCode::KEY_BACK);
    keyReleased(KeyCode::KEY_BACK);
}

std::size_t InputDriver::getActiveTouchCount() const { return m_touches.size(); }

void InputDriver::reset()
{
    // Starts again from begin() on each pass, because finish erases the entry and callbacks may
    // change the map. A touch begun by such a callback is cancelled too.
    while (!m_touches.empty()) {
        const auto first = m_touches.begin();
        const Vec2 last = first->second->getLocation();
        finish(first->first, last.x, last.y, true);
    }
}

} // namespace eng
