#pragma once

#include "common/ui/CommonFrameLayer.h"
#include "platform/engine/input/TouchDispatchMode.h"
#include "platform/engine/base/Vec2.h"

#include <cstdint>
#include <vector>

namespace eng {
class Event;
class EventListener;
class Touch;
} // namespace eng

namespace corvane {

// Where the finger went in a swipe, in the layer's space (y up).
enum class XTTouchDirection : int32_t { RIGHT = 0, LEFT = 1, DOWN = 2, UP = 3 };

// The base of full screens that react to touches on their own surface. It
// turns the first touch of each event into a tap, a double tap, a long tap
// or a swipe, decided when the finger lifts (a tap only after the double-tap
// wait), and hands each to an overridable operation. Positions are in the
// layer's node space; times come from the layer's millisecond clock.
// Touch input is off until a screen calls xtTouchEnabled(true) and goes off
// again when the layer leaves the stage.
class CommonXTLayer : public CommonFrameLayer {
public:
    CommonXTLayer();
    // Unregisters the touch listener when one is still held.
    ~CommonXTLayer() override;

    bool init() override;
    // The frame layer's entry (default music); touch stays as it was.
    void onEnter() override;
    // Switches touch input off, then the frame layer's exit.
    void onExit() override;

    // One-by-one dispatch: each wraps its touch into a list for the
    // all-at-once operations below. Began claims every touch offered.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    // The recogniser; only element 0 of the list is read. An empty list is
    // ignored.
    virtual void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    virtual void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    // Decides the gesture: a swipe or a long tap at once, a tap after the
    // double-tap wait; then the ended hooks.
    virtual void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    // A cancelled touch reports nothing and leaves the tap count alone.
    virtual void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // Hooks, empty here; screens override what they need.
    virtual void xtTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    virtual void xtTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    virtual void xtTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    virtual void xtTouchesBegan(const eng::Vec2& position);
    virtual void xtTouchesMoved(const eng::Vec2& position);
    virtual void xtTouchesEnded(const eng::Vec2& position);
    // A touch that never moved, not followed by another within the wait.
    virtual void xtTapGesture(const eng::Vec2& position);
    // Two taps within the wait (movement allowed); the second one's end.
    virtual void xtDoubleTapGesture(const eng::Vec2& position);
    // Held for the long tap time or longer without a swipe.
    virtual void xtLongTapGesture(const eng::Vec2& position);
    // Distance in the layer's units, speed in units per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed);

    // Registers (true) or removes (false) the layer's touch listener of the
    // current dispatch mode, at scene-graph priority for the layer. The
    // current value does nothing.
    virtual void xtTouchEnabled(bool enabled);
    // A new mode replaces a registered listener with one of the new kind.
    virtual void xtTouchMode(eng::TouchDispatchMode mode);
    // The wait for a second tap, in milliseconds (250 by default).
    void xtDoubleTapTime(float milliseconds);

    bool isTouchEnabled() const;
    eng::TouchDispatchMode getTouchMode() const;
    // Whether a one-by-one listener keeps its touches from what lies below
    // (default true); applied to a listener already registered too.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const;

    // Wall-clock milliseconds in 32 bits, wrapping; only differences count.
    int32_t millisecondNow() const;
    // The double-tap wait has passed: reports the single or double tap.
    void tapHandler(float dt);

private:
    eng::Vec2 positionOf(const eng::Touch* touch) const;

    // The engine layer's touch state.
    bool m_touchEnabled = false;
    eng::EventListener* m_touchListener = nullptr; // retained by the dispatcher
    eng::TouchDispatchMode m_touchMode = eng::TouchDispatchMode::ALL_AT_ONCE;
    bool m_swallowsTouches = true;

    XTTouchDirection m_swipeDirection = XTTouchDirection::RIGHT;
    float m_swipeDistancePercent = 30.0f;
    float m_swipeTime = 500.0f;
    float m_longTapTime = 2000.0f;
    float m_doubleTapTime = 250.0f;
    eng::Vec2 m_beginPoint;
    eng::Vec2 m_endPoint;
    bool m_moved = false;
    int32_t m_startTime = 0;
    int32_t m_tapCount = 0;
};

} // namespace corvane
