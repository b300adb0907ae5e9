#pragma once

#include "platform/ui/Layout.h"

#include <functional>

namespace ui {

// A view onto a larger inner container. Children added to the scroll view go
// into the inner container (find them there). A drag moves the container
// within its bounds (no inertia, no bounce); a drag that begins on a child is
// taken over once it has moved more than getTakeOverDistance() units, and the
// child then hears CANCELED. Children outside the view take no touch.
// Touch enabled from creation.
//
// The container's position is its bottom-left corner in the view: (0, 0)
// shows its bottom-left part, (0, view height - inner height) its top.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    // SCROLLING: the container moved (a drag, a jump, an automatic scroll;
    // not a change of size). SCROLL_TO_*: a move brought it onto that edge.
    // AUTOSCROLL_ENDED: a scrollTo... reached its target.
    enum class EventType {
        SCROLL_TO_TOP = 0,
        SCROLL_TO_BOTTOM = 1,
        SCROLL_TO_LEFT = 2,
        SCROLL_TO_RIGHT = 3,
        SCROLLING = 4,
        AUTOSCROLL_ENDED = 5
    };
    using ScrollViewCallback = std::function<void(eng::Ref* sender, EventType type)>;

    static ScrollView* create();

    bool init() override;

    void addChild(eng::Node* child, int localZOrder = 0, int tag = -1) override;
    void addChild(eng::Node* child, int localZOrder, const std::string& name) override;
    void removeChild(eng::Node* child, bool cleanup = true) override;
    void removeAllChildren() override;

    void setDirection(Direction direction);
    Direction getDirection() const;
    Layout* getInnerContainer() const;
    // Never smaller than the view; the content keeps its place at the top.
    void setInnerContainerSize(const eng::Size& size);
    const eng::Size& getInnerContainerSize() const;
    // Clamped to the container's bounds.
    void setInnerContainerPosition(const eng::Vec2& position);
    const eng::Vec2& getInnerContainerPosition() const;
    void setContentSize(const eng::Size& size) override;

    // Replaces the callback of scroll events (null: none).
    void addEventListener(const ScrollViewCallback& callback);

    // Jumps stop an automatic scroll.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    // 0 is the left, 100 the right.
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const eng::Vec2& percent);
    // Moves the container by the offset along the view's direction, clamped
    // to its bounds.
    void scrollBy(const eng::Vec2& offset);

    // Automatic scrolls to the same places, over `seconds` of the engine's
    // clock (linear; `attenuated` slows down towards the end). A new one
    // replaces the one running; a touch on the view stops it. 0 seconds or
    // less: at once. They run while the view is in the running scene.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(const eng::Vec2& percent, float seconds, bool attenuated);
    bool isAutoScrolling() const;
    void stopAutoScroll();

    // Where the container stands, as jumpToPercent... takes it (0 when the
    // container is no larger than the view on that axis).
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    static float getTakeOverDistance();

    std::string getDescription() const override;

protected:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch) override;
    bool isClippingForTouches() const override;
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    // True while a drag is moving the container.
    bool isDragging() const;
    // Places the container (clamped) without reporting a move.
    void placeInnerContainer(const eng::Vec2& position);
    // The container position that shows `percent` of the range (0..100 each).
    eng::Vec2 positionForPercent(float percentX, float percentY) const;
    // An automatic scroll of the container to `target` (clamped).
    void startAutoScroll(const eng::Vec2& target, float seconds, bool attenuated);

private:
    eng::Vec2 clampInner(eng::Vec2 position) const;
    // Every move goes through here; `report` sends the scroll events.
    void moveInner(const eng::Vec2& position, bool report);
    void report(EventType type);
    void stepAutoScroll(float dt);
    void dragTo(const eng::Vec2& location);

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    eng::Vec2 m_dragStart;
    eng::Vec2 m_dragLast;
    bool m_dragging = false;
    ScrollViewCallback m_scrollCallback;
    bool m_autoScrolling = false;
    unsigned int m_autoRun = 0;
    bool m_autoAttenuated = false;
    eng::Vec2 m_autoStart;
    eng::Vec2 m_autoTarget;
    double m_autoDuration = 0.0;
    double m_autoElapsed = 0.0;
};

} // namespace ui
