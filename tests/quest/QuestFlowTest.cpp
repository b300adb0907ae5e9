#include "QuestScreenFixture.h"

#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/ListView.h"
#include "quest/QuestBattleUserResultScene.h"
#include "quest/QuestBattlePrepareScene.h"
#include "quest/QuestDeckScene.h"
#include "quest/QuestFriendScene.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestNormalWinResultScene.h"
#include "quest/QuestSelectScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestBattleUserResultScene;
using velkaris::QuestDeckScene;
using velkaris::QuestFriendScene;
using velkaris::QuestMapScene;
using velkaris::QuestNormalWinResultScene;
using velkaris::QuestSelectScene;

class QuestFlowTest : public QuestScreenFixture {
protected:
    // The first child of the screen that is a render texture: the cut-out's copy.
    static bool drawsTheCutOut(eng::Node* screen)
    {
        for (eng::Node* child : screen->getChildren()) {
            if (dynamic_cast<eng::RenderTexture*>(child) != nullptr) {
                return child->getLocalZOrder() == 20;
            }
        }
        return false;
    }
};

// From the home screen's quest button to the battle preparation, on the
// stand-in's own documents: the map, spot 1, its first quest, the first
// friend, the first deck and the start; each screen after the map shows
// the map's cut-out.
TEST_F(QuestFlowTest, TheHomeScreenReachesTheBattlePreparationThroughTheQuestScreens)
{
    QuestSelectScene* quests = openTheFirstSpot();
    ASSERT_NE(quests, nullptr);
    EXPECT_TRUE(drawsTheCutOut(quests));
    ASSERT_TRUE(pumpUntil([quests] { return quests->getQuestListView() != nullptr; }));
    ASSERT_FALSE(quests->getQuestListView()->getItems().empty());
    runFor(0.5);
    tap(centreOf(quests->getQuestListView()->getItem(0)));

    QuestFriendScene* friends = waitForScreen<QuestFriendScene>();
    ASSERT_NE(friends, nullptr);
    EXPECT_TRUE(drawsTheCutOut(friends));
    EXPECT_EQ(friends->getQuestId(), 1);
    ASSERT_TRUE(pumpUntil([friends] { return friends->isOperation(); }));
    runFor(0.5);
    tap(centreOf(friends->getStatusListView()->getItem(0)));

    QuestDeckScene* decks = waitForScreen<QuestDeckScene>();
    ASSERT_NE(decks, nullptr);
    EXPECT_TRUE(drawsTheCutOut(decks));
    ASSERT_TRUE(pumpUntil([decks] { return decks->isOperation(); }));
    ui::Widget* start = deckStartButton(decks);
    ASSERT_NE(start, nullptr);
    tap(centreOf(start));
    runFor(2.4);
    velkaris::QuestBattlePrepareScene* prepare = running<velkaris::QuestBattlePrepareScene>();
    ASSERT_NE(prepare, nullptr) << "the battle start opens the preparation";
    EXPECT_EQ(prepare->getDeckId(), "250");
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 2u) << "the quest screens replaced each other";
    // Left before its chain runs: the battle it would build is the road
    // test's.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    frame();
}

// After a won battle: the result, both pages tapped through, the skill
// chain page and on to the quest map.
TEST_F(QuestFlowTest, AWonBattleGoesThroughBothResultPages)
{
    const WonBattle battle = wonBattle("B7", 1, "7", false, {1, 1});
    replaceWith(QuestBattleUserResultScene::createScene(&m_webView, battle.input, battle.model));
    QuestBattleUserResultScene* first = running<QuestBattleUserResultScene>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(pumpUntil([first] { return first->isNextEnabled(); }));
    // The mission-clear pictures of the answer are on the device.
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "images/mission_clear/ticket_80.png"));
    for (int i = 0; i < 20 && running<QuestBattleUserResultScene>() == first; ++i) {
        tap(eng::Vec2(320.0f, 300.0f));
        runFor(0.2);
    }
    QuestNormalWinResultScene* items = running<QuestNormalWinResultScene>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getItemCount(), 3);
    ASSERT_TRUE(pumpUntil([items] { return items->isReady(); }));
    for (int i = 0; i < 5 && running<QuestNormalWinResultScene>() == items; ++i) {
        runFor(0.6);
        tap(eng::Vec2(320.0f, 40.0f));
        frame();
    }
    velkaris::QuestBattleExeSkillChainScene* chains = running<velkaris::QuestBattleExeSkillChainScene>();
    ASSERT_NE(chains, nullptr);
    ASSERT_TRUE(pumpUntil([chains] { return chains->isReady(); }));
    runFor(0.2);
    tap(eng::Vec2(320.0f, 600.0f));
    QuestMapScene* map = waitForScreen<QuestMapScene>();
    ASSERT_NE(map, nullptr) << "the skill chain page leads on to the quest map";
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 2u);
}

} // namespace
