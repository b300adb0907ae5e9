/*
 * Pins down how a scroll view places its inner container, limits its movement and reports it. The
 * tests move the container by percent jumps, simulated drags and timed scrolls, then compare its
 * position and the events gathered in m_events. Positions are those of the container's bottom-left
 * corner within the view, so y is 0 at the bottom and negative at the top. Timed scrolls advance
 * only through frames(), which keeps the results repeatable.
 */
#include "UiTestScene.h"

#include "platform/ui/ScrollView.h"

#include <vector>

namespace {

using Event = ui::ScrollView::EventType;

// For a 300 high view onto a 900 high container y runs from 300 - 900 = -600 (top, 0 percent) to 0
// (bottom, 100 percent); for 200 onto 600 wide, x runs from 0 (left) to -400 (right).
class ScrollViewTest : public UiTestScene {
protected:
    // A 200 x 300 view at (100, 100) onto a 600 x 900 container.
    ui::ScrollView* makeView(ui::ScrollView::Direction direction)
    {
        ui::ScrollView* view = ui::ScrollView::create();
        view->setContentSize(eng::Size(200, 300));
        view->setPosition(100, 100);
        view->setDirection(direction);
        view->setInnerContainerSize(eng::Size(600, 900));
        view->addEventListener([this](eng::Ref*, Event type) { m_events.push_back(type); });
        scene()->addChild(view);
        return view;
    }

    // Shared by all views that makeView() creates in a test, so tests clear it just before the
    // steps whose events they compare.
    std::vector<Event> m_events;
};

TEST_F(ScrollViewTest, InnerSizeIsNeverBelowTheViewAndKeepsTheTop)
{
    ui::ScrollView* view = ui::ScrollView::create();
    view->setContentSize(eng::Size(225, 60));
    view->setInnerContainerSize(eng::Size(0, 0));
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(225, 60)) << "no icons: the view's own size";
    view->setInnerContainerSize(eng::Size(250, 60));
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(250, 60));

    view->setContentSize(eng::Size(200, 300));
    view->setInnerContainerSize(eng::Size(200, 900));
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(0, -600)) << "a fresh container shows its top";
    view->jumpToPercentVertical(50);
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(0, -300));
    // At y = -300 the 900 high container has its top edge at 600. With 1000 it must move to -400
    // to keep that edge at 600, which is 300 of the 700 possible units below the top.
    view->setInnerContainerSize(eng::Size(200, 1000));
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(0, -400)) << "growing keeps the top edge in place";
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 300.0f / 700.0f * 100.0f) << "0 is the top";
    view->setContentSize(eng::Size(300, 1200));
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(300, 1200)) << "a larger view grows the container";
}

TEST_F(ScrollViewTest, PercentJumpsAndDragsStayInBoundsAndReportEdges)
{
    ui::ScrollView* view = makeView(ui::ScrollView::Direction::BOTH);
    m_events.clear();
    // Half of each range: -400 / 2 = -200 and -600 / 2 = -300. Both axes move in one step, hence a
    // single event.
    view->jumpToPercentBothDirection(eng::Vec2(50, 50));
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(-200, -300));
    EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), 50);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 50);
    EXPECT_EQ(m_events, (std::vector<Event>{Event::SCROLLING}));

    m_events.clear();
    // 250 percent counts as 100 and -30 as 0. Each jump reports the movement first and the edge it
    // reached second.
    view->jumpToPercentVertical(250);
    view->jumpToPercentHorizontal(-30);
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(0, 0)) << "clamped: bottom-left";
    EXPECT_EQ(m_events, (std::vector<Event>{Event::SCROLLING, Event::SCROLL_TO_BOTTOM, Event::SCROLLING,
                                            Event::SCROLL_TO_LEFT}));

    m_events.clear();
    view->jumpToBottom();
    EXPECT_TRUE(m_events.empty()) << "no move, no event";

    // A drag up and to the left, past the top-right corner.
    touchBegan(250, 200);
    // The first move would put y at 50, above its limit of 0, so only x can follow; the second
    // overshoots on x and is held at -400.
    touchMoved(240, 250);
    touchMoved(-800, 1500);
    touchEnded(-800, 1500);
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(-400, 0)) << "moving the content up shows its bottom";
    m_events.clear();
    touchBegan(250, 200);
    // From y = 0 this goes 20 down, a plain scroll; the next move overshoots and stops at -600,
    // adding the edge event. x already rests at its right limit and reports nothing.
    touchMoved(250, 180);
    touchMoved(250, -2000);
    touchEnded(250, -2000);
    EXPECT_EQ(view->getInnerContainerPosition(), eng::Vec2(-400, -600));
    EXPECT_EQ(m_events, (std::vector<Event>{Event::SCROLLING, Event::SCROLLING, Event::SCROLL_TO_TOP}));

    // A vertical view ignores the sideways part of a drag.
    ui::ScrollView* vertical = makeView(ui::ScrollView::Direction::VERTICAL);
    vertical->setPosition(400, 100);
    // The 600 wide container has room to move 50 to the left, so x staying 0 comes from the
    // direction and not from the limits.
    vertical->scrollBy(eng::Vec2(-50, 100));
    EXPECT_EQ(vertical->getInnerContainerPosition(), eng::Vec2(0, -500));
}

TEST_F(ScrollViewTest, AutomaticScrollFollowsTheVirtualClock)
{
    ui::ScrollView* view = makeView(ui::ScrollView::Direction::VERTICAL);
    m_events.clear();
    view->scrollToBottom(1.0f, false);
    EXPECT_TRUE(view->isAutoScrolling());
    // 30 frames make 0.5 s, so a linear one-second scroll from -600 to 0 should be at -300.
    frames(30);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -300, 0.5f) << "half-way after 0.5 s";
    frames(30);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(view->isAutoScrolling());
    // Stops the test if there are fewer than two events, since the next lines read the last two.
    ASSERT_GE(m_events.size(), 2u);
    EXPECT_EQ(m_events.back(), Event::AUTOSCROLL_ENDED);
    EXPECT_EQ(m_events[m_events.size() - 2], Event::SCROLL_TO_BOTTOM);
    m_events.clear();
    frames(5);
    EXPECT_TRUE(m_events.empty()) << "ended once";

    // From 0 to -600, a linear scroll would have reached only -300 after these 30 frames.
    view->scrollToTop(1.0f, true);
    frames(30);
    EXPECT_LT(view->getInnerContainerPosition().y, -400) << "attenuated runs ahead of linear early on";
    touchBegan(200, 200);
    EXPECT_FALSE(view->isAutoScrolling()) << "a touch stops it";
    const float stopped = view->getInnerContainerPosition().y;
    touchEnded(200, 200);
    // Longer than the rest of the scroll would have taken, so a scroll that resumed after the
    // touch would show.
    frames(60);
    EXPECT_EQ(view->getInnerContainerPosition().y, stopped);

    m_events.clear();
    view->scrollToPercentVertical(0, 0.0f, false);
    EXPECT_EQ(view->getInnerContainerPosition().y, -600) << "no time: at once";
    EXPECT_EQ(m_events.back(), Event::AUTOSCROLL_ENDED);
}

} // namespace
