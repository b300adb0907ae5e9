#include "platform/ui/ScrollView.h"

#include "platform/engine/input/Touch.h"

#include <algorithm>
#include <cstdio>

namespace ui {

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
    if (child == m_inner) {
        return;
    }
    m_inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren()
{
    m_inner->removeAllChildren();
}

void ScrollView::setDirection(Direction direction)
{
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
    const eng::Size old = m_inner->getContentSize();
    const float oldTop = m_inner->getPositionY() + old.height;
    m_inner->setContentSize(eng::Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // Keep the top edge where it was (a fresh container starts at the top).
    const float top = old.height > 0.0f ? oldTop : view.height;
    setInnerPosition(eng::Vec2(m_inner->getPositionX(), top - m_inner->getContentSize().height));
}

const eng::Size& ScrollView::getInnerContainerSize() const
{
    return m_inner->getContentSize();
}

void ScrollView::setContentSize(const eng::Size& size)
{
    Layout::setContentSize(size);
    if (m_inner) {
        setInnerContainerSize(m_inner->getContentSize());
    }
}

void ScrollView::jumpToTop()
{
    setInnerPosition(eng::Vec2(m_inner->getPositionX(), getContentSize().height - getInnerContainerSize().height));
}

void ScrollView::jumpToBottom()
{
    setInnerPosition(eng::Vec2(m_inner->getPositionX(), 0.0f));
}

void ScrollView::jumpToLeft()
{
    setInnerPosition(eng::Vec2(0.0f, m_inner->getPositionY()));
}

void ScrollView::jumpToRight()
{
    setInnerPosition(eng::Vec2(getContentSize().width - getInnerContainerSize().width, m_inner->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float percent)
{
    const float range = getInnerContainerSize().height - getContentSize().height;
    setInnerPosition(eng::Vec2(m_inner->getPositionX(), -range + range * percent / 100.0f));
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    const float range = getInnerContainerSize().width - getContentSize().width;
    setInnerPosition(eng::Vec2(-range * percent / 100.0f, m_inner->getPositionY()));
}

void ScrollView::scrollBy(const eng::Vec2& offset)
{
    eng::Vec2 delta = offset;
    if (m_direction == Direction::VERTICAL || m_direction == Direction::NONE) {
        delta.x = 0.0f;
    }
    if (m_direction == Direction::HORIZONTAL || m_direction == Direction::NONE) {
        delta.y = 0.0f;
    }
    setInnerPosition(m_inner->getPosition() + delta);
}

float ScrollView::getTakeOverDistance()
{
    return 10.0f;
}

void ScrollView::setInnerPosition(eng::Vec2 position)
{
    const eng::Size& view = getContentSize();
    const eng::Size& inner = m_inner->getContentSize();
    const float minX = std::min(0.0f, view.width - inner.width);
    const float minY = std::min(0.0f, view.height - inner.height);
    position.x = std::max(minX, std::min(0.0f, position.x));
    position.y = std::max(minY, std::min(0.0f, position.y));
    m_inner->setPosition(position);
}

bool ScrollView::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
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
        m_dragStart = location;
        m_dragLast = location;
        m_dragging = false;
        break;
    case TouchEventType::MOVED:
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
