#pragma once

#include "platform/engine/nodes/Node.h"

#include <functional>
#include <string>

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace eng

namespace ui {

// Base of every widget of a layout: a node with a box (its content size) that
// can take touches. A touch-enabled widget has its own one-by-one listener in
// scene-graph order; it claims a touch that begins inside its box (and inside
// every clipping ancestor) while it and all its ancestors are visible and
// enabled, and swallows it. Its callback hears every phase of a claimed touch;
// one released outside the box ends as CANCELED.
class Widget : public eng::Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    // Where a picture comes from: a file or texture-cache key (LOCAL), or a
    // sprite-frame name (PLIST; the stand-in has no sprite sheets).
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    using TouchCallback = std::function<void(eng::Ref* sender, TouchEventType type)>;

    // An empty widget, autoreleased.
    static Widget* create();

    Widget();
    ~Widget() override;
    bool init() override;

    // Registers (true) or drops (false) the widget's touch listener.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    // A disabled widget, and every widget below it, takes no touch. It also
    // sets the bright state to the same value.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    // Bright (the default) or dimmed: a dimmed button shows its disabled
    // picture. Only the look; touches follow setEnabled.
    void setBright(bool bright);
    bool isBright() const;
    // Claimed touches go no further (default true).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // Replaces the callback of touch events (null: none).
    void addTouchEventListener(const TouchCallback& callback);

    // True when the world point lies in the widget's box.
    virtual bool hitTest(const eng::Vec2& worldPoint) const;
    // True when no clipping ancestor cuts the world point away.
    bool isClippingParentContainsPoint(const eng::Vec2& worldPoint) const;
    // True while this widget, its ancestors, and its own touch switch allow a
    // touch to begin on it (visible, enabled, touch enabled).
    bool isTouchable() const;
    // True between a claimed began and its end while the touch is inside.
    bool isHighlighted() const;
    const eng::Vec2& getTouchBeganPosition() const;
    const eng::Vec2& getTouchMovePosition() const;
    const eng::Vec2& getTouchEndPosition() const;

    // The size as drawn (the content size).
    eng::Size getLayoutSize() const;
    // Clipping for hit tests: children outside the box take no touch.
    virtual bool isClippingForTouches() const;
    // The nearest ancestor that is a widget (null at the root of a tree).
    Widget* getWidgetParent() const;

    // A deep copy, autoreleased: the widget's kind and state (node state,
    // touch and enabled switches, the touch callback, pictures, texts) and, in
    // order, a clone of every child that is a widget. Nodes that are not
    // widgets (sprites a screen added), actions, schedules and layout
    // animations are not copied. A subclass is cloned as itself when it
    // overrides createCloneInstance.
    Widget* clone() const;

    std::string getDescription() const override;
    std::string describe() const override;

    // Called by a scrolling ancestor that takes over the touch: the widget
    // reports CANCELED now and nothing more of this touch.
    void cancelTouchForAncestor();

protected:
    // The listener's phases; overrides call the base.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    // A descendant's touch, told to every widget ancestor (scroll and list
    // views use it).
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch);
    // The pressed look changed (buttons).
    virtual void onPressStateChanged();
    void dispatchTouchEvent(TouchEventType type);
    // The dump fields of the kind ("" for a plain widget).
    virtual std::string describeKind() const;
    // True when a scrolling ancestor took the current touch over.
    bool isTouchTakenByAncestor() const;

    // Cloning: a new empty widget of the same kind; the kind's own state
    // copied from the model (overrides call the base first); the children.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model);
    virtual void copyClonedWidgetChildren(const Widget* model);
    // Adds a clone of each widget among the node's children, in order.
    void addClonesOfWidgetChildren(const eng::Node* from);

private:
    void propagateTouchEvent(TouchEventType type, eng::Touch* touch);
    void setHighlighted(bool highlighted);

    eng::EventListenerTouchOneByOne* m_listener = nullptr;
    TouchCallback m_callback;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_swallow = true;
    bool m_highlighted = false;
    bool m_touchTaken = false;
    eng::Vec2 m_touchBeganPosition;
    eng::Vec2 m_touchMovePosition;
    eng::Vec2 m_touchEndPosition;
};

} // namespace ui
