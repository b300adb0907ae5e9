/*
 * Checks a menu inside a scroll view, where one touch may be a tap on an item or the start of a
 * drag. An item fires only if the finger stayed within 5 units of where it went down; otherwise
 * the view scrolls. Items scrolled out of the view must let touches through to whatever lies
 * behind. Touches go through the input driver, so they take the dispatcher's normal path to the
 * menu and the view.
 */
#include "common/ui/CommonBaseScrollMenu.h"
#include "common/ui/CommonBaseScrollMenuView.h"

#include "CommonBaseLayerTestScene.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/MenuItem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using corvane::CommonBaseScrollMenu;
using corvane::CommonBaseScrollMenuView;
using eng::Vec2;

// A 640 x 400 view at y 300 over a menu of two 200 x 80 items: one inside
// the view, one scrolled below it.
class CommonBaseScrollMenuTest : public CommonBaseLayerTestScene {
protected:
    void SetUp() override
    {
        CommonBaseLayerTestScene::SetUp();
        m_shown = item(Vec2(0.0f, 300.0f), &m_shownFired);
        m_hidden = item(Vec2(0.0f, 0.0f), &m_hiddenFired);
        // The order matters: each item's place in this list becomes its z order.
        m_menu = CommonBaseScrollMenu::createWithArray({m_shown, m_hidden});
        m_view = CommonBaseScrollMenuView::create(m_menu);
        m_view->setContentSize(eng::Size(640.0f, 400.0f));
        m_view->setPosition(Vec2(0.0f, 300.0f));
        scene()->addChild(m_view);
        // Lets a frame pass with the view in the scene before any touch is sent.
        frame();
    }

    // The callback keeps the bare pointer, so the counter must outlive the item; the fixture's
    // members do.
    static eng::MenuItem* item(const Vec2& position, int* fired)
    {
        eng::MenuItem* made = eng::MenuItem::create([fired](eng::Ref*) { ++*fired; });
        made->setContentSize(eng::Size(200.0f, 80.0f));
        made->setPosition(position);
        return made;
    }
    // (100, 40) is the middle of a 200 x 80 item. The conversion includes the current scroll
    // offset, so the point has to be asked for again after scrolling.
    static Vec2 centreOf(const eng::MenuItem* target) { return target->convertToWorldSpace(Vec2(100.0f, 40.0f)); }
    static void down(const Vec2& p) { eng::InputDriver::getInstance()->touchBegan(0, p.x, p.y); }
    static void move(const Vec2& p) { eng::InputDriver::getInstance()->touchMoved(0, p.x, p.y); }
    static void up(const Vec2& p) { eng::InputDriver::getInstance()->touchEnded(0, p.x, p.y); }

    CommonBaseScrollMenu* m_menu = nullptr;
    CommonBaseScrollMenuView* m_view = nullptr;
    eng::MenuItem* m_shown = nullptr;
    eng::MenuItem* m_hidden = nullptr;
    int m_shownFired = 0;
    int m_hiddenFired = 0;
};

struct TravelCase {
    const char* name;
    // Points the finger passes, relative to where it went down; it lifts at
    // the last.
    std::vector<Vec2> path;
    bool fires;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// TravelCase. Failures then show the case name instead of raw bytes.
void PrintTo(const TravelCase& c, std::ostream* out) { *out << c.name; }

class CommonBaseScrollMenuTravelTest : public CommonBaseScrollMenuTest,
                                       public ::testing::WithParamInterface<TravelCase> {};

TEST_P(CommonBaseScrollMenuTravelTest, ItemFiresOnlyWhenTheFingerStayedNear)
{
    const Vec2 start = centreOf(m_shown);
    down(start);
    for (const Vec2& offset : GetParam().path) {
        move(start + offset);
    }
    // Lifts where the last move ended. The path must not be empty, as back() needs an element.
    up(start + GetParam().path.back());
    EXPECT_EQ(m_shownFired, GetParam().fires ? 1 : 0);
    EXPECT_FALSE(m_shown->isSelected());
    // The menu must be ready for a new touch whether the item fired or the finger strayed.
    EXPECT_EQ(m_menu->getState(), eng::Menu::State::WAITING);
}

// The limit is the straight distance from the start, 5 included: (3, 4) is 5 away and fires
// although the finger travelled 3 + 4 = 7. Small steps do not help, since 4 and then 4 more is 8
// away. Once the limit has been passed, coming back to the start does not bring the tap back.
INSTANTIATE_TEST_SUITE_P(
    Travels, CommonBaseScrollMenuTravelTest,
    ::testing::Values(TravelCase{"still", {Vec2(0.0f, 0.0f)}, true},
                      TravelCase{"5.0 units", {Vec2(3.0f, 0.0f), Vec2(3.0f, 4.0f)}, true},
                      TravelCase{"5.01 units", {Vec2(5.01f, 0.0f)}, false},
                      TravelCase{"away and back", {Vec2(40.0f, 0.0f), Vec2(0.0f, 0.0f)}, false},
                      TravelCase{"a 5-unit step at a time", {Vec2(4.0f, 0.0f), Vec2(8.0f, 0.0f)}, false}));

TEST_F(CommonBaseScrollMenuTest, WindowSizedMenuSetsTheScrollableArea)
{
    // The menu takes the 640 x 1136 design size and not the view's 640 x 400; the difference is
    // what can be scrolled.
    EXPECT_EQ(m_menu->getContentSize(), eng::Size(640.0f, 1136.0f));
    EXPECT_EQ(m_menu->getPosition(), Vec2(320.0f, 568.0f));
    EXPECT_EQ(m_view->getInnerContainerSize(), eng::Size(640.0f, 1136.0f));
    EXPECT_EQ(m_view->getInnerContainer()->getChildByName("menu"), m_menu);
    EXPECT_EQ(m_menu->getLocalZOrder(), 1);
    EXPECT_EQ(m_shown->getLocalZOrder(), 0);
    EXPECT_EQ(m_hidden->getLocalZOrder(), 1);
    // Without a menu there is nothing to scroll, so no view is made.
    EXPECT_EQ(CommonBaseScrollMenuView::create(nullptr), nullptr);
}

TEST_F(CommonBaseScrollMenuTest, DragThatStartsOnAnItemScrollsTheView)
{
    const float before = m_view->getInnerContainer()->getPositionY();
    const Vec2 start = centreOf(m_shown);
    down(start);
    move(start + Vec2(0.0f, 100.0f));
    up(start + Vec2(0.0f, 100.0f));
    // The content follows the finger by the full 100 units, including the part travelled before
    // the touch was known to be a drag.
    EXPECT_EQ(m_view->getInnerContainer()->getPositionY(), before + 100.0f);
    EXPECT_EQ(m_shownFired, 0);

    // The next touch starts as a tap again.
    eng::InputDriver::getInstance()->tap(centreOf(m_shown).x, centreOf(m_shown).y);
    // The cancelled tap above must not be remembered; the centre is computed anew because the item
    // has moved with the content.
    EXPECT_EQ(m_shownFired, 1);
}

TEST_F(CommonBaseScrollMenuTest, ItemOutsideTheViewTakesNoTouch)
{
    // Something behind the view.
    eng::Node* behind = eng::Node::create();
    // The lower z order places the node behind the view, so its listener is asked only after the
    // view and the menu have passed on a touch.
    scene()->addChild(behind, -1);
    int behindReached = 0;
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&behindReached](eng::Touch*, eng::Event*) {
        ++behindReached;
        // Claims the touch, so the listener would be counted once for each tap that reaches it.
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);

    const Vec2 hidden = centreOf(m_hidden);
    // The view's lower edge is at y 300, so this confirms that the item really starts outside it.
    ASSERT_LT(hidden.y, 300.0f);
    eng::InputDriver::getInstance()->tap(hidden.x, hidden.y);
    EXPECT_EQ(m_hiddenFired, 0);
    EXPECT_EQ(behindReached, 1);

    // Scrolled into the view it fires.
    m_view->jumpToPercentVertical(50.0f);
    const Vec2 shown = centreOf(m_hidden);
    ASSERT_GT(shown.y, 300.0f);
    eng::InputDriver::getInstance()->tap(shown.x, shown.y);
    EXPECT_EQ(m_hiddenFired, 1);
    // Still 1: this time the menu took the touch and nothing passed through.
    EXPECT_EQ(behindReached, 1);
}

} // namespace
