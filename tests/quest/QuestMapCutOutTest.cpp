#include "QuestScreenFixture.h"

#include "platform/engine/base/Ref.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/Helper.h"
#include "quest/QuestFriendScene.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestSelectScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::QuestMapScene;
using velkaris::QuestSelectScene;

class QuestMapCutOutTest : public QuestScreenFixture {
protected:
    QuestMapScene* openMap()
    {
        push(QuestMapScene::createScene(&m_webView, false, false, {}));
        EXPECT_TRUE(pumpUntil([this] { return requests("newquest/mission_progress") >= 1; }));
        EXPECT_TRUE(settle());
        frame();
        return running<QuestMapScene>();
    }
    // Taps the marker's spot (1) and waits for its quest list.
    static QuestSelectScene* openSpot(QuestMapScene* map)
    {
        tapWidget(ui::Helper::getChildWidgetByName(map->getMapImage(), "mission001"), "button");
        return waitForScreen<QuestSelectScene>();
    }
    static int countOf(const std::string& text, const std::string& part)
    {
        int found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    }
};

// No opening yet: the quest list draws the whole map picture.
TEST_F(QuestMapCutOutTest, BeforeAnyOpeningThereIsNoCutOut)
{
    EXPECT_EQ(QuestMapScene::getCutMapRectTexture(eng::Size(640.0f, 1136.0f)), nullptr);
    replaceWith(QuestSelectScene::createScene(&m_webView, 1, 1, -40.0f, 90.0f, true));
    QuestSelectScene* list = running<QuestSelectScene>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getBackground(), nullptr);
    EXPECT_EQ(list->getBackground()->getPosition(), eng::Vec2(-40.0f, 90.0f));
}

// The cut-out takes the larger of the visible and the frame size on each
// axis, and is shifted by half the difference only where the visible size
// is the larger; the following screens' copies are scaled up by visible
// over frame on such an axis. Five blur passes of the map file go into it.
TEST_F(QuestMapCutOutTest, TheCutOutFollowsTheLargerOfTheVisibleAndTheFrameSize)
{
    const struct {
        eng::Size frame;
        eng::Size cut;
        eng::Vec2 copyScale;
    } cases[] = {
        {eng::Size(1080.0f, 1920.0f), eng::Size(1080.0f, 1920.0f), eng::Vec2(1.0f, 1.0f)},
        {eng::Size(640.0f, 1136.0f), eng::Size(640.0f, 1136.0f), eng::Vec2(1.0f, 1.0f)},
        {eng::Size(320.0f, 568.0f), eng::Size(640.0f, 1136.0f), eng::Vec2(2.0f, 2.0f)},
        {eng::Size(1280.0f, 568.0f), eng::Size(1280.0f, 1136.0f), eng::Vec2(1.0f, 2.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        eng::Director::getInstance()->setFrameSize(c.frame.width, c.frame.height);
        QuestMapScene* map = openMap();
        ASSERT_NE(map, nullptr);
        tapWidget(ui::Helper::getChildWidgetByName(map->getMapImage(), "mission001"), "button");
        auto* copy = dynamic_cast<eng::RenderTexture*>(map->getChildByTag(QuestMapScene::kCutMapCopyTag));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getLocalZOrder(), -1);
        EXPECT_EQ(copy->getWidth(), static_cast<int>(c.cut.width));
        EXPECT_EQ(copy->getHeight(), static_cast<int>(c.cut.height));
        EXPECT_EQ(copy->getScaleX(), c.copyScale.x);
        EXPECT_EQ(copy->getScaleY(), c.copyScale.y);
        // The copy holds the cut-out, which holds its clear and five passes.
        const std::string drawn = copy->getDrawListText();
        EXPECT_EQ(countOf(drawn, "clear 0 0 0 0"), 1) << drawn;
        EXPECT_EQ(countOf(drawn, "draws=6"), 1) << drawn;

        QuestSelectScene* list = waitForScreen<QuestSelectScene>();
        ASSERT_NE(list, nullptr);
        // The list draws a copy of the visible size instead of the map picture.
        EXPECT_EQ(list->getBackground(), nullptr);
        eng::RenderTexture* background = QuestMapScene::getCutMapRectTexture(eng::Size(640.0f, 1136.0f));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getWidth(), 640);
        EXPECT_EQ(background->getScaleX(), c.copyScale.x);
        EXPECT_EQ(background->getScaleY(), c.copyScale.y);
        eng::Director::getInstance()->popScene();
        ASSERT_TRUE(settle());
        frame();
        server().clearRecords();
    }
}

// While an opening is under way, a second tap on the spot and the walk's
// own opening change nothing: one quest list, one request.
TEST_F(QuestMapCutOutTest, AnOpeningUnderWayRefusesAnother)
{
    QuestMapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ui::Widget* first = ui::Helper::getChildWidgetByName(map->getMapImage(), "mission001");
    tapWidget(first, "button");
    eng::Node* copy = map->getChildByTag(QuestMapScene::kCutMapCopyTag);
    ASSERT_NE(copy, nullptr);
    frame();
    tapWidget(first, "button");
    map->moveToQuestScene(1);
    EXPECT_EQ(map->getChildByTag(QuestMapScene::kCutMapCopyTag), copy);
    // The menu moves away and the marker hops meanwhile.
    EXPECT_GT(map->getMapPointSprite()->getNumberOfRunningActions(), 0);
    ASSERT_NE(waitForScreen<QuestSelectScene>(), nullptr);
    runFor(0.5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("newquest/progress"), 1u);
}

// Each opening gives back the cut-out of the one before: a walk through the
// map and back any number of times keeps as many objects alive.
TEST_F(QuestMapCutOutTest, ANewOpeningLetsThePreviousCutOutGo)
{
    int live[3] = {};
    for (int round = 0; round < 3; ++round) {
        QuestMapScene* map = openMap();
        ASSERT_NE(map, nullptr);
        QuestSelectScene* list = openSpot(map);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(settle());
        frame();
        eng::Director::getInstance()->popScene();
        runFor(0.1);
        ASSERT_TRUE(settle());
        frame();
        ASSERT_TRUE(isBackOnWebView());
        live[round] = eng::Ref::getLiveCount();
        server().clearRecords();
    }
    EXPECT_EQ(live[1], live[0]);
    EXPECT_EQ(live[2], live[1]);
}

} // namespace
