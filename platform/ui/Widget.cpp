/*
 * Turns touches on a node's box into BEGAN, MOVED, ENDED and CANCELED events, and deep-copies
 * widget trees. setTouchEnabled() registers a listener whose lambdas lead into the onTouch
 * methods; these record the position and tell the widget parents through interceptTouchEvent()
 * before they call the widget's own callback. A parent that takes the touch over calls
 * cancelTouchForAncestor(), whose m_touchTaken flag silences the later moves and the end. clone()
 * works through virtual hooks, so a subclass supplies its own empty instance and extra state.
 */
#include "platform/ui/Widget.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/Touch.h"

namespace ui {

Widget* Widget::create()
{
    return eng::createObject<Widget>();
}

Widget::Widget() = default;

Widget::~Widget()
{
    // The listener's lambdas hold a bare this pointer, so it must leave the dispatcher before the
    // widget is gone. The release pairs with the retain in setTouchEnabled().
    if (m_listener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        m_listener->release();
    }
}

bool Widget::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return true;
}

void Widget::setTouchEnabled(bool enabled)
{
    // Without this check a second call with true would overwrite m_listener, leaving the first
    // listener registered and its reference never released.
    if (enabled == m_touchEnabled) {
        return;
    }
    m_touchEnabled = enabled;
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (m_listener) {
            dispatcher->removeEventListener(m_listener);
            m_listener->release();
            m_listener = nullptr;
        }
        setHighlighted(false);
        return;
    }
    m_listener = eng::EventListenerTouchOneByOne::create();
    // The widget keeps its own reference, so m_listener stays valid for setSwallowTouches() and
    // for the removal later.
    m_listener->retain();
    m_listener->setSwallowTouches(m_swallow);
    m_listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    m_listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    m_listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    m_listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_listener, this);
}

bool Widget::isTouchEnabled() const
{
    return m_touchEnabled;
}

void Widget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_bright = enabled;
    if (!enabled) {
        setHighlighted(false);
    }
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
}

bool Widget::isBright() const
{
    return m_bright;
}

bool Widget::isEnabled() const
{
    return m_enabled;
}

void Widget::setSwallowTouches(bool swallow)
{
    m_swallow = swallow;
    if (m_listener) {
        m_listener->setSwallowTouches(swallow);
    }
}

bool Widget::isSwallowTouches() const
{
    return m_swallow;
}

void Widget::addTouchEventListener(const TouchCallback& callback)
{
    m_callback = callback;
}

bool Widget::hitTest(const eng::Vec2& worldPoint) const
{
    const eng::Vec2 local = convertToNodeSpace(worldPoint);
    const eng::Size& size = getContentSize();
    // The point is compared in the node's own space, where the box starts at (0, 0). With a
    // content size of 100 x 40, local (50, 20) is a hit and (120, 20) is not.
    return eng::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const eng::Vec2& worldPoint) const
{
    for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
        // Parents that don't clip are skipped, but the walk goes on past them, since one further
        // up may still cut the point away.
        if (parent->isClippingForTouches() && !parent->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::isTouchable() const
{
    if (!m_touchEnabled || !isVisibleInTree()) {
        return false;
    }
    // Starts at the widget itself, so one disabled widget on the way up blocks the touch without
    // any flag being written into its children.
    for (const Widget* widget = this; widget; widget = widget->getWidgetParent()) {
        if (!widget->m_enabled) {
            return false;
        }
    }
    return true;
}

bool Widget::isHighlighted() const
{
    return m_highlighted;
}

const eng::Vec2& Widget::getTouchBeganPosition() const
{
    return m_touchBeganPosition;
}

const eng::Vec2& Widget::getTouchMovePosition() const
{
    return m_touchMovePosition;
}

const eng::Vec2& Widget::getTouchEndPosition() const
{
    return m_touchEndPosition;
}

eng::Size Widget::getLayoutSize() const
{
    return getContentSize();
}

bool Widget::isClippingForTouches() const
{
    return false;
}

Widget* Widget::getWidgetParent() const
{
    // The cast looks at the direct parent only: a parent that is not a Widget gives null, and the
    // upward walks in this class end there.
    return dynamic_cast<Widget*>(getParent());
}

Widget* Widget::clone() const
{
    // The virtual call picks the concrete kind, so the copy can take the subclass's state in the
    // next step. Children come last, added to a widget that already has its own state.
    Widget* copy = createCloneInstance();
    copy->copySpecialProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const
{
    return Widget::create();
}

void Widget::copySpecialProperties(const Widget* model)
{
    setName(model->getName());
    setTag(model->getTag());
    setLocalZOrder(model->getLocalZOrder());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setAnchorPoint(model->getAnchorPoint());
    setContentSize(model->getContentSize());
    setPosition(model->getPosition());
    setScale(model->getScaleX(), model->getScaleY());
    setRotation(model->getRotation());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setColor(model->getColor());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setSwallowTouches(model->m_swallow);
    setTouchEnabled(model->m_touchEnabled);
    setEnabled(model->m_enabled);
    // Must follow setEnabled(), which overwrites m_bright. An enabled but dimmed model would
    // otherwise give a bright copy.
    m_bright = model->m_bright;
    m_callback = model->m_callback;
}

void Widget::copyClonedWidgetChildren(const Widget* model)
{
    addClonesOfWidgetChildren(model);
}

void Widget::addClonesOfWidgetChildren(const eng::Node* from)
{
    for (eng::Node* child : from->getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child)) {
            Widget* copy = widget->clone();
            // The clone already carries the model's z-order and tag; passing them on keeps
            // addChild() from being given other values.
            addChild(copy, copy->getLocalZOrder(), copy->getTag());
        }
    }
}

std::string Widget::getDescription() const
{
    return "Widget";
}

std::string Widget::describe() const
{
    std::string text = describeKind();
    if (m_touchEnabled) {
        text += text.empty() ? "touch" : " touch";
    }
    // Disabled hides dimmed, because setEnabled(false) dims as well. A plain widget that takes
    // touches but is disabled reads "touch disabled"; the empty() tests avoid a leading space.
    if (!m_enabled) {
        text += text.empty() ? "disabled" : " disabled";
    } else if (!m_bright) {
        text += text.empty() ? "dimmed" : " dimmed";
    }
    return text;
}

std::string Widget::describeKind() const
{
    return std::string();
}

bool Widget::isTouchTakenByAncestor() const
{
    return m_touchTaken;
}

void Widget::cancelTouchForAncestor()
{
    // A repeated call during the same touch does nothing, so the callback hears this CANCELED
    // once.
    if (m_touchTaken) {
        return;
    }
    m_touchTaken = true;
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::CANCELED);
}

bool Widget::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    const eng::Vec2 location = touch->getLocation();
    if (!isTouchable() || !hitTest(location) || !isClippingParentContainsPoint(location)) {
        return false;
    }
    // The callback may remove the widget from its tree.
    retain();
    // Clears what an earlier touch may have left, so that this one is reported again.
    m_touchTaken = false;
    m_touchBeganPosition = location;
    m_touchMovePosition = location;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    dispatchTouchEvent(TouchEventType::BEGAN);
    // This may drop the last reference, so no member may be used after it; the return value is a
    // constant for that reason.
    release();
    return true;
}

void Widget::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    retain();
    m_touchMovePosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::MOVED, touch);
    // Tested after the parents were told, because one of them may have taken the touch over during
    // that very call. CANCELED has then been sent already, and a MOVED must not follow it.
    if (!m_touchTaken) {
        setHighlighted(hitTest(m_touchMovePosition) && isClippingParentContainsPoint(m_touchMovePosition));
        dispatchTouchEvent(TouchEventType::MOVED);
    }
    release();
}

void Widget::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    retain();
    m_touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::ENDED, touch);
    if (!m_touchTaken) {
        // Worked out before the callback runs. A touch that began on a button and is lifted beside
        // it, or where a clipping parent hides it, ends as CANCELED, so ENDED can be read as a
        // click.
        const bool inside = hitTest(m_touchEndPosition) && isClippingParentContainsPoint(m_touchEndPosition);
        setHighlighted(false);
        dispatchTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
    }
    m_touchTaken = false;
    release();
}

void Widget::onTouchCancelled(eng::Touch* touch, eng::Event*)
{
    retain();
    m_touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    if (!m_touchTaken) {
        setHighlighted(false);
        dispatchTouchEvent(TouchEventType::CANCELED);
    }
    m_touchTaken = false;
    release();
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, eng::Touch*) {}

void Widget::onPressStateChanged() {}

void Widget::dispatchTouchEvent(TouchEventType type)
{
    if (m_callback) {
        // A copy: the callback may replace itself.
        const TouchCallback callback = m_callback;
        callback(this, type);
    }
}

void Widget::propagateTouchEvent(TouchEventType type, eng::Touch* touch)
{
    // Goes from the nearest parent outwards and passes this widget as the sender, which lets a
    // parent call cancelTouchForAncestor() on it.
    for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
        parent->interceptTouchEvent(type, this, touch);
    }
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted != m_highlighted) {
        // Stored before the hook runs, so an override that asks isHighlighted() sees the new
        // state; equal values don't reach the hook.
        m_highlighted = highlighted;
        onPressStateChanged();
    }
}

} // namespace ui
