/*
 * Drives three developer pages with hand-made touches and checks where their nodes end up, what
 * they log and which page runs afterwards. Each test opens its page through openPage, which swaps
 * the scene in and runs one frame, then sends presses, drags and taps in world points of the
 * 640x1136 design. Positions build up from drag to drag, so the order of steps inside a test
 * matters. Where a tap should lead to another page, a frame is run before the running page is
 * read.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "debug/DebugKanvostudio1Scene.h"
#include "debug/DebugMap1Scene.h"
#include "debug/DebugQuestMap1Scene.h"
#include "debug/DebugScene.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/ui/Widget.h"

#include <sstream>
#include <string>

namespace {

using velkaris::DebugKanvostudio1Scene;
using velkaris::DebugMap1Scene;
using velkaris::DebugQuestMap1Scene;

// One drag from a point to another in a single step.
void dragOnce(const eng::Vec2& from, const eng::Vec2& to)
{
    // The three calls share touch id 0, and the lift closes the touch so that the next drag
    // measures its step from a new press. The points go straight to the input driver, so a target
    // may lie off the screen: 320 - 900 gives x = -580.
    debugtest::press(from);
    debugtest::drag(to);
    debugtest::lift(to);
}

class DebugScrollScenesTest : public DebugServerFixture {};

// The map may move only while it still covers the screen: x stays between 640 - 1280 = -640 and 0,
// y between 1136 - 1280 = -144 and 0.
TEST_F(DebugScrollScenesTest, TheTileMapScrollsWithinItsBounds)
{
    DebugMap1Scene* page = debugtest::openPage<DebugMap1Scene>(DebugMap1Scene::createScene());
    ASSERT_NE(page, nullptr);
    eng::Node* map = page->getChildByTag(DebugMap1Scene::kMapTag);
    ASSERT_NE(map, nullptr);
    // 40 tiles of 32 points each way; the limits expected below follow from this size.
    ASSERT_EQ(map->getContentSize(), eng::Size(1280.0f, 1280.0f));
    const eng::Vec2 middle(320.0f, 600.0f);
    // Each row starts where the one before it left the map, so rows can't be reordered alone.
    // After "a little down" y is -100; another -500 would give -600, which is held at -144, and
    // the last row moves x from -640 to -440 with y unchanged.
    const struct {
        const char* name;
        eng::Vec2 step;
        eng::Vec2 after;
    } cases[] = {
        {"right and up from the start", eng::Vec2(100.0f, 100.0f), eng::Vec2(0.0f, 0.0f)},
        {"far to the left", eng::Vec2(-900.0f, 0.0f), eng::Vec2(-640.0f, 0.0f)},
        {"a little down", eng::Vec2(0.0f, -100.0f), eng::Vec2(-640.0f, -100.0f)},
        {"far down", eng::Vec2(0.0f, -500.0f), eng::Vec2(-640.0f, -144.0f)},
        {"back to the right", eng::Vec2(200.0f, 0.0f), eng::Vec2(-440.0f, -144.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dragOnce(middle, middle + c.step);
        EXPECT_EQ(map->getPosition(), c.after);
    }
    // The map first reaches y = -144 in the fourth drag, so this text can't come from the earlier
    // ones.
    EXPECT_TRUE(screentest::logged("beforeMapPositionY=-144.000000"));
    EXPECT_TRUE(screentest::logged("touch moved"));
    EXPECT_TRUE(screentest::logged("touch ended"));
}

TEST_F(DebugScrollScenesTest, OnlyTheStillButtonOfTheMapLeadsBack)
{
    DebugMap1Scene* page = debugtest::openPage<DebugMap1Scene>(DebugMap1Scene::createScene());
    ASSERT_NE(page, nullptr);
    eng::Node* map = page->getChildByTag(DebugMap1Scene::kMapTag);
    eng::Node* moving =
        map->getChildByTag(DebugMap1Scene::kMovingMenuTag)->getChildByTag(DebugMap1Scene::kMovingButtonTag);
    ASSERT_NE(moving, nullptr);
    const eng::Vec2 start = moving->getPosition();
    // The loop is sampled at 1 s, 200 points to the right, and again at 3 s in all, back at its
    // start. The second check allows 0.01 because the position is summed up in floats over many
    // frames.
    screentest::runFor(1.0);
    EXPECT_FLOAT_EQ(moving->getPositionX() - start.x, 200.0f) << "the loop's first step";
    screentest::runFor(2.0);
    EXPECT_NEAR(moving->getPositionX(), start.x, 0.01f) << "back where it began every 3 s";
    EXPECT_NEAR(moving->getPositionY(), start.y, 0.01f);

    // centreOf is read at the moment of the tap, since the button keeps moving. The miss is
    // logged, and the frame after it gives a scene change the chance to happen before the page is
    // compared.
    screentest::tap(debugtest::centreOf(moving));
    EXPECT_TRUE(screentest::logged("はずれですよ。残念！！"));
    screentest::frame();
    EXPECT_EQ(debugtest::runningPage<DebugMap1Scene>(), page);

    // Tile rows count from the top while node y counts from the bottom, hence 40 - 25 - 1 = 14
    // rows below: (576, 448). The map has not been dragged here, so that spot is on the screen.
    eng::Node* still =
        map->getChildByTag(DebugMap1Scene::kStillMenuTag)->getChildByTag(DebugMap1Scene::kStillButtonTag);
    ASSERT_NE(still, nullptr);
    // Tile (18, 25) of the 40-high map of 32-point tiles.
    EXPECT_EQ(still->getPosition(), eng::Vec2(18.0f * 32.0f, (40.0f - 25.0f - 1.0f) * 32.0f));
    screentest::tap(debugtest::centreOf(still));
    screentest::frame();
    EXPECT_NE(debugtest::runningPage<velkaris::DebugScene>(), nullptr);
}

TEST_F(DebugScrollScenesTest, ATouchOnTheGroundTileIsLoggedAndAMapWithoutItIsStillDragged)
{
    DebugMap1Scene* page = debugtest::openPage<DebugMap1Scene>(DebugMap1Scene::createScene());
    ASSERT_NE(page, nullptr);
    // The centre of tile (0, 13): its lower edge is (40 - 13 - 1) * 32 = 832, the y in the log,
    // and half a tile more gives 848.
    debugtest::press(eng::Vec2(16.0f, 848.0f));
    debugtest::lift(eng::Vec2(16.0f, 848.0f));
    EXPECT_TRUE(screentest::logged("aaa.size x,y=0.000000,832.000000"));
    EXPECT_TRUE(screentest::logged("touchされたよ"));
    eng::Director::getInstance()->reset();

    // The same map with no tile at (0, 13), found first in the writable folder.
    std::ostringstream tiles;
    // Writes 1600 comma-separated tile numbers, top row first, with no comma after the last. In
    // the TMX format 0 means an empty cell, and 1 is the first tile of the set declared with
    // firstgid 1.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            tiles << (x == 0 && y == 13 ? "0" : "1") << (x == 39 && y == 39 ? "" : ",");
        }
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(writablePath() + "map"));
    ASSERT_TRUE(files->writeStringToFile(
        "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"40\" height=\"40\" tilewidth=\"32\" "
        "tileheight=\"32\">\n <tileset firstgid=\"1\" name=\"desert\" tilewidth=\"32\" tileheight=\"32\" "
        "tilecount=\"8\" columns=\"4\">\n  <image source=\"desert_tiles.png\" width=\"128\" height=\"64\"/>\n "
        "</tileset>\n <layer name=\"Ground\" width=\"40\" height=\"40\">\n  <data encoding=\"csv\">" +
            tiles.str() + "</data>\n </layer>\n</map>\n",
        writablePath() + "map/desert.tmx"));
    // The first half has logged both texts looked for below, so they must go before the page
    // without the tile is tried.
    eng::Log::getInstance()->clear();
    page = debugtest::openPage<DebugMap1Scene>(DebugMap1Scene::createScene());
    ASSERT_NE(page, nullptr);
    // Starts on the now empty cell and goes 100 points left, which is within the -640 limit, so
    // the map follows in full.
    dragOnce(eng::Vec2(16.0f, 848.0f), eng::Vec2(-84.0f, 848.0f));
    EXPECT_FALSE(screentest::logged("aaa.size"));
    EXPECT_FALSE(screentest::logged("touchされたよ"));
    EXPECT_FLOAT_EQ(page->getChildByTag(DebugMap1Scene::kMapTag)->getPositionX(), -100.0f);
}

TEST_F(DebugScrollScenesTest, APictureSmallerThanTheScreenSticksToOneSideOrTheOther)
{
    DebugQuestMap1Scene* page =
        debugtest::openPage<DebugQuestMap1Scene>(DebugQuestMap1Scene::createScene());
    ASSERT_NE(page, nullptr);
    eng::Node* picture = page->getChildByTag(DebugQuestMap1Scene::kBackgroundTag);
    ASSERT_EQ(picture->getContentSize(), eng::Size(64.0f, 96.0f));
    // With a 64x96 picture the far limits turn positive: 640 - 64 = 576 and 1136 - 96 = 1040. They
    // lie beyond the near limit 0, so a step of +10 ends at 0 and a step of -10 ends at 576 and
    // 1040.
    const eng::Vec2 middle(320.0f, 600.0f);
    dragOnce(middle, middle + eng::Vec2(10.0f, 10.0f));
    EXPECT_EQ(picture->getPosition(), eng::Vec2(0.0f, 0.0f));
    // The first test wins: any step that does not go past 0 lands on the far side.
    dragOnce(middle, middle + eng::Vec2(-10.0f, -10.0f));
    EXPECT_EQ(picture->getPosition(), eng::Vec2(576.0f, 1040.0f));

    eng::Node* button = picture->getChildByTag(DebugQuestMap1Scene::kMenuTag);
    ASSERT_NE(button, nullptr);
    // 20 % and 30 % of the picture's own size, not of the screen: (12.8, 28.8).
    EXPECT_EQ(button->getPosition(), eng::Vec2(64.0f * 20.0f / 100.0f, 96.0f * 30.0f / 100.0f));
    page->clickNext0(nullptr);
    screentest::frame();
    EXPECT_NE(debugtest::runningPage<velkaris::DebugScene>(), nullptr);
}

TEST_F(DebugScrollScenesTest, TheLayoutTakesNoTouchesAndTheNextButtonStillWorks)
{
    DebugKanvostudio1Scene* page =
        debugtest::openPage<DebugKanvostudio1Scene>(DebugKanvostudio1Scene::createScene());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTouchMode(), eng::TouchDispatchMode::ALL_AT_ONCE);
    auto* layout = dynamic_cast<ui::Widget*>(page->getChildByTag(DebugKanvostudio1Scene::kLayoutTag));
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->isTouchEnabled());
    EXPECT_FLOAT_EQ(layout->getScale(), 0.3f);
    EXPECT_TRUE(page->isInitKanvostudioActionRelease());

    // The handler is called by hand with no sender, once for each phase. The log is checked for
    // the began and ended phases; the moved one has no expectation.
    page->onClickNext(nullptr, ui::Widget::TouchEventType::BEGAN);
    page->onClickNext(nullptr, ui::Widget::TouchEventType::MOVED);
    page->onClickNext(nullptr, ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(screentest::logged("button : onClickNext:Began(130)"));
    EXPECT_TRUE(screentest::logged("button : onClickNext::Ended(135)"));

    // A tap at 50 % of 640 and 10 % of 1136 now reaches the button by its place on the screen,
    // with the layout still on the page.
    screentest::tap(eng::Vec2(320.0f, 113.6f));
    screentest::frame();
    EXPECT_NE(debugtest::runningPage<velkaris::DebugScene>(), nullptr);
}

} // namespace
