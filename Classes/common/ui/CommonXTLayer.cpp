/*
 * Recognises taps, double taps, long taps and swipes in raw touches. Whichever listener kind is
 * active, events end in the same onTouches handlers: the start records point and time, a move sets
 * a flag, and the release compares the two ends and picks a gesture. Swipes and long taps are
 * reported at the release, while taps are counted and decided later by a timer in tapHandler.
 * Results go to hooks that do nothing here. No touches arrive until xtTouchEnabled(true) has been
 * called.
 */
#include "common/ui/CommonXTLayer.h"

#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchAllAtOnce.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/input/Touch.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// schedule and unschedule must use the same key, or the tap timer could not be stopped.
const char* const kTapHandlerKey = "tapHandler";

eng::EventDispatcher* dispatcher()
{
    return eng::Director::getInstance()->getEventDispatcher();
}

} // namespace

CommonXTLayer::CommonXTLayer() = default;

CommonXTLayer::~CommonXTLayer()
{
    // onExit normally removes the listener. This covers a layer destroyed with touch enabled but
    // without leaving the stage; the listener's callbacks would otherwise point to a dead object.
    if (m_touchListener) {
        dispatcher()->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
}

bool CommonXTLayer::init() { return CommonFrameLayer::init(); }

void CommonXTLayer::onEnter() { CommonFrameLayer::onEnter(); }

void CommonXTLayer::onExit()
{
    // onEnter does not switch touch on again, so a screen that returns to the stage must enable it
    // itself.
    xtTouchEnabled(false);
    CommonFrameLayer::onExit();
}

bool CommonXTLayer::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    onTouchesBegan({touch}, event);
    // Claims the touch; unclaimed, it would bring no further move or end events to this listener.
    return true;
}

void CommonXTLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) { onTouchesMoved({touch}, event); }

void CommonXTLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { onTouchesEnded({touch}, event); }

void CommonXTLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchesCancelled({touch}, event); }

// With several touches, the first of the list alone drives gesture recognition; the whole list
// goes to the second hook.
void CommonXTLayer::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) {
        return;
    }
    // Reset for each new touch, so after two taps the flag describes the second one only.
    m_moved = false;
    m_startTime = millisecondNow();
    m_beginPoint = positionOf(touches[0]);
    xtTouchesBegan(m_beginPoint);
    xtTouchesBegan(touches, event);
}

void CommonXTLayer::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) {
        return;
    }
    // Any move event sets this, however short the distance. It affects single taps only; swipes
    // are judged by the two end points.
    m_moved = true;
    const eng::Vec2 position = positionOf(touches[0]);
    eng::log("Position:%f,%f", position.x, position.y);
    xtTouchesMoved(position);
    xtTouchesMoved(touches, event);
}

void CommonXTLayer::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) {
        return;
    }
    // Unsigned, so the difference stays right across the 32-bit wrap.
    const int32_t elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(millisecondNow()) - static_cast<uint32_t>(m_startTime));
    m_endPoint = positionOf(touches[0]);

    // Start minus end, so the signs are reversed: a drag from x 100 to x 400 gives dx -300, which
    // is a swipe to the right. On a window 640 wide that is about 47 percent, and over 150 ms the
    // speed is 2 units per millisecond.
    const float dx = m_beginPoint.x - m_endPoint.x;
    const float dy = m_beginPoint.y - m_endPoint.y;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Scaled before the division, so that a travel of exactly 30 % comes out
    // as 30 and is no swipe.
    const float px = std::fabs(dx * 100.0f / window.width);
    const float py = std::fabs(dy * 100.0f / window.height);
    const float adx = std::fabs(dx);
    const float ady = std::fabs(dy);
    const float elapsedMs = static_cast<float>(elapsed);
    // A release in the same millisecond as the touch would make the speed
    // infinite; count it as one millisecond.
    const float speedTime = static_cast<float>(std::max<int32_t>(elapsed, 1));

    // The main axis must be strictly the longer one. An exact diagonal is no swipe at all and is
    // judged as a long tap or tap below.
    if (adx > ady && px > m_swipeDistancePercent && elapsedMs < m_swipeTime) {
        m_swipeDirection = dx < 0.0f ? XTTouchDirection::RIGHT : XTTouchDirection::LEFT;
        xtSwipeGesture(m_swipeDirection, adx, adx / speedTime);
    } else if (adx < ady && py > m_swipeDistancePercent && elapsedMs < m_swipeTime) {
        // The y axis points up, so a negative dy means that the finger ended higher than it began.
        m_swipeDirection = dy < 0.0f ? XTTouchDirection::UP : XTTouchDirection::DOWN;
        xtSwipeGesture(m_swipeDirection, ady, ady / speedTime);
    } else if (elapsedMs >= m_longTapTime) {
        // Reported on release, not while the finger is still down. Travel is not checked here, so
        // a slow drag also counts as a long tap.
        xtLongTapGesture(m_endPoint);
    } else {
        // The first tap opens the waiting period and later taps within it only raise the count;
        // 300 ms would become a delay of 0.3 s. A single tap is therefore reported only after the
        // full wait.
        if (m_tapCount == 0) {
            schedule([this](float dt) { tapHandler(dt); }, m_doubleTapTime / 1000.0f, 1, 0.0f, kTapHandlerKey);
        }
        ++m_tapCount;
    }
    // The release hooks run after the gesture hook, and the point version comes before the list
    // version.
    xtTouchesEnded(m_endPoint);
    xtTouchesEnded(touches, event);
}

// A cancelled touch reports no gesture; the next touch overwrites the recorded start.
void CommonXTLayer::onTouchesCancelled(const std::vector<eng::Touch*>&, eng::Event*) {}

void CommonXTLayer::xtTouchesBegan(const std::vector<eng::Touch*>&, eng::Event*) {}

void CommonXTLayer::xtTouchesMoved(const std::vector<eng::Touch*>&, eng::Event*) {}

void CommonXTLayer::xtTouchesEnded(const std::vector<eng::Touch*>&, eng::Event*) {}

void CommonXTLayer::xtTouchesBegan(const eng::Vec2&) {}

void CommonXTLayer::xtTouchesMoved(const eng::Vec2&) {}

void CommonXTLayer::xtTouchesEnded(const eng::Vec2&) {}

void CommonXTLayer::xtTapGesture(const eng::Vec2&) {}

void CommonXTLayer::xtDoubleTapGesture(const eng::Vec2&) {}

void CommonXTLayer::xtLongTapGesture(const eng::Vec2&) {}

// Receives the direction, the travel along the main axis and the speed in units per millisecond.
void CommonXTLayer::xtSwipeGesture(XTTouchDirection, float, float) {}

void CommonXTLayer::xtTouchEnabled(bool enabled)
{
    // Makes repeated calls harmless and keeps a second listener from being registered.
    if (enabled == m_touchEnabled) {
        return;
    }
    m_touchEnabled = enabled;
    if (!enabled) {
        if (m_touchListener) {
            dispatcher()->removeEventListener(m_touchListener);
            // A non-null pointer means a live listener to setSwallowsTouches and the destructor,
            // so it is cleared with each removal.
            m_touchListener = nullptr;
        }
        return;
    }
    if (m_touchListener) {
        return;
    }
    if (m_touchMode == eng::TouchDispatchMode::ALL_AT_ONCE) {
        eng::EventListenerTouchAllAtOnce* listener = eng::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<eng::Touch*>& touches, eng::Event* event) {
            onTouchesBegan(touches, event);
        };
        listener->onTouchesMoved = [this](const std::vector<eng::Touch*>& touches, eng::Event* event) {
            onTouchesMoved(touches, event);
        };
        listener->onTouchesEnded = [this](const std::vector<eng::Touch*>& touches, eng::Event* event) {
            onTouchesEnded(touches, event);
        };
        listener->onTouchesCancelled = [this](const std::vector<eng::Touch*>& touches, eng::Event* event) {
            onTouchesCancelled(touches, event);
        };
        m_touchListener = listener;
    } else {
        eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(m_swallowsTouches);
        listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
        listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
        listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
        listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
            onTouchCancelled(touch, event);
        };
        m_touchListener = listener;
    }
    dispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void CommonXTLayer::xtTouchMode(eng::TouchDispatchMode mode)
{
    if (mode == m_touchMode) {
        return;
    }
    m_touchMode = mode;
    // The mode decides which kind of listener is built, so an active one must be replaced.
    // Switching off comes first because enabling twice would return early. With touch off, the new
    // mode waits for the next enabling.
    if (m_touchEnabled) {
        xtTouchEnabled(false);
        xtTouchEnabled(true);
    }
}

// Used when the next first tap starts the timer; a wait already running keeps its length.
void CommonXTLayer::xtDoubleTapTime(float milliseconds) { m_doubleTapTime = milliseconds; }

bool CommonXTLayer::isTouchEnabled() const { return m_touchEnabled; }

eng::TouchDispatchMode CommonXTLayer::getTouchMode() const { return m_touchMode; }

void CommonXTLayer::setSwallowsTouches(bool swallows)
{
    m_swallowsTouches = swallows;
    // The mode check makes the cast valid, since xtTouchMode rebuilds the listener whenever the
    // mode changes. In the other mode the value is only stored, and used when a one-by-one
    // listener is next created.
    if (m_touchListener && m_touchMode == eng::TouchDispatchMode::ONE_BY_ONE) {
        static_cast<eng::EventListenerTouchOneByOne*>(m_touchListener)->setSwallowTouches(swallows);
    }
}

bool CommonXTLayer::isSwallowsTouches() const { return m_swallowsTouches; }

// Keeps the low 32 bits of the epoch time, which repeat after about 49.7 days. The result may be
// negative and has meaning only as a difference between two readings.
int32_t CommonXTLayer::millisecondNow() const
{
    const int64_t milliseconds = eng::Clock::getInstance()->epochMilliseconds();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(milliseconds)));
}

void CommonXTLayer::tapHandler(float)
{
    // The timer was scheduled with a repeat; stopping it at the first firing gives one decision
    // per waiting period.
    unschedule(kTapHandlerKey);
    // One tap without movement is a tap, and two are a double tap whether or not the finger moved.
    // One tap with movement, or three and more, report nothing. The count is cleared before the
    // hook is called, so whatever the hook does starts from zero.
    if (m_tapCount == 1 && !m_moved) {
        m_tapCount = 0;
        xtTapGesture(m_endPoint);
    } else if (m_tapCount == 2) {
        m_tapCount = 0;
        xtDoubleTapGesture(m_endPoint);
    } else {
        m_tapCount = 0;
    }
}

// Converts to this layer's own coordinates, the space in which the hooks receive their points.
eng::Vec2 CommonXTLayer::positionOf(const eng::Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

} // namespace corvane
