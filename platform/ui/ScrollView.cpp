/*
 * Shows part of a larger inner container and moves it by drags, jumps and timed scrolls. Children
 * given to the view are passed on to the container. Each move ends in moveInner, which clamps the
 * position, sets it and, when asked, sends the scroll events. Touches on the view and those passed
 * up by a child share the drag fields and meet in dragTo, while timed scrolls run as a scheduled
 * step that interpolates between two stored positions. Callbacks may remove the view or start
 * another scroll, so code that goes on after an event holds a reference or checks the run counter.
 */
#include "platform/ui/ScrollView.h"

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/input/Touch.h"

#include <algorithm>
#include <cstdio>

namespace ui {

namespace {

const char* const kAutoScrollKey = "ScrollView.autoScroll";

} // namespace

ScrollView* ScrollView::create()
{
    return eng::createObject<ScrollView>();
}

bool ScrollView::init()
{
    if (!Layout::init()) {
        return false;
    }
    m_inner = Layout::create();
    // The base version is named because this class's addChild forwards to m_inner, which would add
    // the container to itself.
    Layout::addChild(m_inner, 0, -1);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(eng::Node* child, int localZOrder, int tag)
{
    m_inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(eng::Node* child, int localZOrder, const std::string& name)
{
    m_inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(eng::Node* child, bool cleanup)
{
    // The container itself can't be removed this way: nearly all methods use m_inner without a
    // null check, and no reference is retained for it here.
    if (child == m_inner) {
        return;
    }
    m_inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren()
{
    // Empties the container but leaves the container in place.
    m_inner->removeAllChildren();
}

void ScrollView::setDirection(Direction direction)
{
    // Only scrollBy, and so dragging, obeys the direction; jumps and timed scrolls move along
    // either axis whatever it is.
    m_direction = direction;
}

ScrollView::Direction ScrollView::getDirection() const
{
    return m_direction;
}

Layout* ScrollView::getInnerContainer() const
{
    return m_inner;
}

void ScrollView::setInnerContainerSize(const eng::Size& size)
{
    const eng::Size& view = getContentSize();
    // A copy, because setContentSize below changes the size it is read from. The old top edge must
    // be worked out before that too. With a view 100 high and a container 300 high at y -200, the
    // top is at 100; growing to 400 gives y = 100 - 400 = -300, so the same content stays in
    // sight.
    const eng::Size old = m_inner->getContentSize();
    const float oldTop = m_inner->getPositionY() + old.height;
    m_inner->setContentSize(eng::Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // Keep the top edge where it was (a fresh container starts at the top).
    const float top = old.height > 0.0f ? oldTop : view.height;
    moveInner(eng::Vec2(m_inner->getPositionX(), top - m_inner->getContentSize().height), false);
}

const eng::Size& ScrollView::getInnerContainerSize() const
{
    return m_inner->getContentSize();
}

void ScrollView::setInnerContainerPosition(const eng::Vec2& position)
{
    // A running timed scroll isn't stopped, and its next step places the container from its own
    // start and target again.
    moveInner(position, true);
}

const eng::Vec2& ScrollView::getInnerContainerPosition() const
{
    return m_inner->getPosition();
}

void ScrollView::setContentSize(const eng::Size& size)
{
    Layout::setContentSize(size);
    // m_inner is null until init has created it, so a size set before then reaches the view alone.
    // Later, passing the container its own size raises it to the new view size where needed and
    // clamps its position again.
    if (m_inner) {
        setInnerContainerSize(m_inner->getContentSize());
    }
}

void ScrollView::addEventListener(const ScrollViewCallback& callback)
{
    m_scrollCallback = callback;
}

void ScrollView::jumpToTop()
{
    jumpToPercentVertical(0.0f);
}

void ScrollView::jumpToBottom()
{
    jumpToPercentVertical(100.0f);
}

void ScrollView::jumpToLeft()
{
    jumpToPercentHorizontal(0.0f);
}

void ScrollView::jumpToRight()
{
    jumpToPercentHorizontal(100.0f);
}

void ScrollView::jumpToPercentVertical(float percent)
{
    stopAutoScroll();
    // Takes only y from the computed position and keeps the current x; the horizontal jump does
    // the reverse.
    moveInner(eng::Vec2(m_inner->getPositionX(), positionForPercent(0.0f, percent).y), true);
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    stopAutoScroll();
    moveInner(eng::Vec2(positionForPercent(percent, 0.0f).x, m_inner->getPositionY()), true);
}

void ScrollView::jumpToPercentBothDirection(const eng::Vec2& percent)
{
    stopAutoScroll();
    moveInner(positionForPercent(percent.x, percent.y), true);
}

void ScrollView::scrollBy(const eng::Vec2& offset)
{
    eng::Vec2 delta = offset;
    // Drops the part of the offset that the direction forbids: (5, 8) becomes (0, 8) for VERTICAL,
    // and NONE clears both parts.
    if (m_direction == Direction::VERTICAL || m_direction == Direction::NONE) {
        delta.x = 0.0f;
    }
    if (m_direction == Direction::HORIZONTAL || m_direction == Direction::NONE) {
        delta.y = 0.0f;
    }
    moveInner(m_inner->getPosition() + delta, true);
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    scrollToPercentVertical(0.0f, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    scrollToPercentVertical(100.0f, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated)
{
    scrollToPercentHorizontal(0.0f, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated)
{
    scrollToPercentHorizontal(100.0f, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    startAutoScroll(eng::Vec2(m_inner->getPositionX(), positionForPercent(0.0f, percent).y), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated)
{
    startAutoScroll(eng::Vec2(positionForPercent(percent, 0.0f).x, m_inner->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const eng::Vec2& percent, float seconds, bool attenuated)
{
    startAutoScroll(positionForPercent(percent.x, percent.y), seconds, attenuated);
}

bool ScrollView::isAutoScrolling() const
{
    return m_autoScrolling;
}

void ScrollView::stopAutoScroll()
{
    // Stopping sends no AUTOSCROLL_ENDED, and a call with nothing running does nothing.
    if (m_autoScrolling) {
        m_autoScrolling = false;
        unschedule(kAutoScrollKey);
    }
}

float ScrollView::getScrolledPercentVertical() const
{
    // The range is how far the container can travel. With a container of 300 in a view of 100 it
    // is 200, so y -200 gives 0 percent and y -50 gives (-50 + 200) / 200 = 75. Testing for a
    // positive range also avoids a division by zero.
    const float range = getInnerContainerSize().height - getContentSize().height;
    return range > 0.0f ? (m_inner->getPositionY() + range) / range * 100.0f : 0.0f;
}

float ScrollView::getScrolledPercentHorizontal() const
{
    const float range = getInnerContainerSize().width - getContentSize().width;
    return range > 0.0f ? -m_inner->getPositionX() / range * 100.0f : 0.0f;
}

float ScrollView::getTakeOverDistance()
{
    return 10.0f;
}

eng::Vec2 ScrollView::positionForPercent(float percentX, float percentY) const
{
    const float rangeX = getInnerContainerSize().width - getContentSize().width;
    const float rangeY = getInnerContainerSize().height - getContentSize().height;
    // The axes run opposite ways: x goes from 0 down to -range, y from -range up to 0. For a range
    // of 200, 25 percent is x -50 but y -150. Percentages outside 0 to 100 end at the nearer edge
    // through the clamp.
    return clampInner(eng::Vec2(-rangeX * percentX / 100.0f, -rangeY + rangeY * percentY / 100.0f));
}

eng::Vec2 ScrollView::clampInner(eng::Vec2 position) const
{
    const eng::Size& view = getContentSize();
    const eng::Size& inner = m_inner->getContentSize();
    // The lower bound is never above 0. A container of 300 in a view of 100 may stand from -200 to
    // 0; one no larger than the view is pinned to 0.
    const float minX = std::min(0.0f, view.width - inner.width);
    const float minY = std::min(0.0f, view.height - inner.height);
    position.x = std::max(minX, std::min(0.0f, position.x));
    position.y = std::max(minY, std::min(0.0f, position.y));
    return position;
}

void ScrollView::placeInnerContainer(const eng::Vec2& position)
{
    moveInner(position, false);
}

void ScrollView::moveInner(const eng::Vec2& position, bool report)
{
    const eng::Vec2 before = m_inner->getPosition();
    const eng::Vec2 after = clampInner(position);
    // Without a real move there are no events, so a jump to the top from the top doesn't repeat
    // SCROLL_TO_TOP.
    if (after == before) {
        return;
    }
    m_inner->setPosition(after);
    if (!report || !m_scrollCallback) {
        return;
    }
    const eng::Size& view = getContentSize();
    const eng::Size& inner = m_inner->getContentSize();
    // Computed before any callback runs, so the edge events describe this move even if a callback
    // resizes or moves the container.
    const float top = view.height - inner.height;
    const float right = view.width - inner.width;
    // The callback may remove the view.
    retain();
    // The parameter named report hides the method, hence the explicit this.
    this->report(EventType::SCROLLING);
    // Exact comparison works because the clamp yields this same difference at the edge. The first
    // test keeps a purely horizontal move from reporting a vertical edge.
    if (after.y != before.y && after.y == top) {
        this->report(EventType::SCROLL_TO_TOP);
    }
    if (after.y != before.y && after.y == 0.0f) {
        this->report(EventType::SCROLL_TO_BOTTOM);
    }
    if (after.x != before.x && after.x == 0.0f) {
        this->report(EventType::SCROLL_TO_LEFT);
    }
    if (after.x != before.x && after.x == right) {
        this->report(EventType::SCROLL_TO_RIGHT);
    }
    release();
}

void ScrollView::report(EventType type)
{
    if (m_scrollCallback) {
        // A copy: the callback may replace itself.
        const ScrollViewCallback callback = m_scrollCallback;
        callback(this, type);
    }
}

void ScrollView::startAutoScroll(const eng::Vec2& target, float seconds, bool attenuated)
{
    stopAutoScroll();
    // Written as a negation so that NaN also takes the immediate path. The reference spans both
    // calls, since a callback of the move may drop the view before the end is reported.
    if (!(seconds > 0.0f)) {
        retain();
        moveInner(target, true);
        report(EventType::AUTOSCROLL_ENDED);
        release();
        return;
    }
    m_autoScrolling = true;
    // Gives each timed scroll its own number, by which stepAutoScroll notices that a callback has
    // replaced the one it was stepping.
    ++m_autoRun;
    m_autoAttenuated = attenuated;
    m_autoStart = m_inner->getPosition();
    // Clamped up front so that the time is spread over the distance that can really be travelled.
    m_autoTarget = clampInner(target);
    m_autoDuration = seconds;
    m_autoElapsed = 0.0f;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt)
{
    m_autoElapsed += dt;
    // The same rule as the engine's actions: frames of 1/60 s do not add up
    // to a round duration exactly.
    const bool done = m_autoElapsed + eng::ActionInterval::kTimeEpsilon >= m_autoDuration;
    const float t = done ? 1.0f : static_cast<float>(m_autoElapsed / m_autoDuration);
    const float u = 1.0f - t;
    // The attenuated curve is 1 - (1 - t)^3: at half the time, 0.875 of the way is done, so a
    // scroll from -200 to 0 already stands at -25.
    const float progress = m_autoAttenuated ? 1.0f - u * u * u : t;
    const unsigned int run = m_autoRun;
    retain();
    // The last step uses the target itself, not an interpolated value, so the exact edge tests in
    // moveInner can match.
    moveInner(done ? m_autoTarget : m_autoStart + (m_autoTarget - m_autoStart) * progress, true);
    // The scroll events may have stopped this scroll or started another.
    if (done && m_autoScrolling && m_autoRun == run) {
        // Stopped before the event, so the callback sees isAutoScrolling as false and may start a
        // new scroll that nothing here cancels.
        stopAutoScroll();
        report(EventType::AUTOSCROLL_ENDED);
    }
    release();
}

bool ScrollView::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    // A touch the base refuses leaves a running scroll and the drag fields alone.
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    stopAutoScroll();
    m_dragStart = touch->getLocation();
    m_dragLast = m_dragStart;
    m_dragging = false;
    return true;
}

void ScrollView::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    dragTo(touch->getLocation());
    Layout::onTouchMoved(touch, event);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch)
{
    const eng::Vec2 location = touch->getLocation();
    switch (type) {
    case TouchEventType::BEGAN:
        stopAutoScroll();
        m_dragStart = location;
        m_dragLast = location;
        m_dragging = false;
        break;
    case TouchEventType::MOVED:
        // Past the take-over distance the child is told to give up the touch. While the child
        // stays highlighted m_dragLast isn't updated, so the first scroll after a take-over covers
        // the whole way since the touch began.
        if (!m_dragging && isTouchable() && location.getDistance(m_dragStart) > getTakeOverDistance()) {
            sender->cancelTouchForAncestor();
        }
        if (sender->isHighlighted() || !isTouchable()) {
            // The child still has the touch; only a take-over scrolls.
            break;
        }
        dragTo(location);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        m_dragging = false;
        break;
    }
}

void ScrollView::dragTo(const eng::Vec2& location)
{
    // Small movements don't scroll, but m_dragLast follows them, so they aren't made up later:
    // after moves to 4 and then 12 units from the start, the first scroll is by 8.
    if (!m_dragging && location.getDistance(m_dragStart) > getTakeOverDistance()) {
        m_dragging = true;
    }
    if (m_dragging) {
        scrollBy(location - m_dragLast);
    }
    m_dragLast = location;
}

bool ScrollView::isDragging() const
{
    return m_dragging;
}

bool ScrollView::isClippingForTouches() const
{
    return true;
}

Widget* ScrollView::createCloneInstance() const
{
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget* model)
{
    Layout::copySpecialProperties(model);
    if (const auto* scroll = dynamic_cast<const ScrollView*>(model)) {
        m_direction = scroll->m_direction;
        // Follows the base copy because the container is raised to at least the size the view has
        // by now. Drag state and a running timed scroll are not copied.
        setInnerContainerSize(scroll->getInnerContainerSize());
        m_scrollCallback = scroll->m_scrollCallback;
    }
}

void ScrollView::copyClonedWidgetChildren(const Widget* model)
{
    const auto* scroll = dynamic_cast<const ScrollView*>(model);
    if (!scroll) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    // The model's content lives in its inner container, so that is where the children to clone are
    // taken from.
    addClonesOfWidgetChildren(scroll->m_inner);
    // Placed without reporting, so a callback already copied hears no scroll event from cloning.
    placeInnerContainer(scroll->getInnerContainerPosition());
}

std::string ScrollView::getDescription() const
{
    return "ScrollView";
}

std::string ScrollView::describeKind() const
{
    char text[96];
    std::snprintf(text, sizeof(text), "inner=%gx%g offset=%g,%g", static_cast<double>(getInnerContainerSize().width),
                  static_cast<double>(getInnerContainerSize().height), static_cast<double>(m_inner->getPositionX()),
                  static_cast<double>(m_inner->getPositionY()));
    return text;
}

} // namespace ui
