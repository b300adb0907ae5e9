#pragma once

#include "platform/ui/Layout.h"

namespace ui {

// A view onto a larger inner container. Children added to the scroll view go
// into the inner container (find them there). A drag moves the container
// within its bounds (no inertia, no bounce); a drag that begins on a child is
// taken over once it has moved more than getTakeOverDistance() units, and the
// child then hears CANCELED. Children outside the view take no touch.
// Touch enabled from creation.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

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
    void setContentSize(const eng::Size& size) override;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    // 0 is the left, 100 the right.
    void jumpToPercentHorizontal(float percent);
    // Moves the container by the offset, clamped to its bounds.
    void scrollBy(const eng::Vec2& offset);

    static float getTakeOverDistance();

    std::string getDescription() const override;

protected:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch) override;
    bool isClippingForTouches() const override;
    std::string describeKind() const override;
    // True while a drag is moving the container.
    bool isDragging() const;

private:
    void setInnerPosition(eng::Vec2 position);
    void dragTo(const eng::Vec2& location);

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    eng::Vec2 m_dragStart;
    eng::Vec2 m_dragLast;
    bool m_dragging = false;
};

} // namespace ui
