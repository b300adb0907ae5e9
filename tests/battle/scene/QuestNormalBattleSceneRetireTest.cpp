/*
 * Retires from a battle through its menu and follows what comes of it: a failure effect, a black
 * cover, then the give-up request and the record upload side by side. The answer to the give-up
 * decides whether the battle ends or the player is asked to reconnect. Server faults set before
 * the retire steer that answer, and the requests the test server recorded show what was sent and
 * how often. Further tests cover the menu itself, the positions, counters and buttons the battle
 * model works with on the screen, and the trace lines.
 */
#include "BattleSceneStage.h"

#include "app/TitleScene.h"
#include "battle/scene/QuestBattleMenuDialogLayer.h"
#include "common/app/CommonAppManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"
#include "quest/QuestSelectScene.h"
#include "tools/gameserver/Fault.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSprite.h"

#include <picojson.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// A won battle reports to this path as well; the "quest_result" in its data tells the two apart,
// "0" for a give-up and "1" for a win.
const char* const kGiveUpPath = "newquest/result_setting";
const char* const kUploadPath = "s2log/quest/battle/set_data";

// Reads a fault from its text form, such as "500" or "delay:1500". A text that does not parse
// fails the test with the parser's message, and a default fault is returned.
gameserver::Fault fault(const std::string& text)
{
    gameserver::Fault parsed;
    std::string error;
    EXPECT_TRUE(gameserver::Fault::parse(text, &parsed, &error)) << error;
    return parsed;
}

// Adds to the battle stage the steps these tests share: opening a battle up to the player's first
// move, retiring, and finding the layers the screen puts up on the way.
class QuestNormalBattleSceneRetireTest : public BattleSceneStage {
protected:
    // Returns null if the screen did not open. If the first move is not reached, the test is
    // marked as failed but the screen is still returned, so a caller's null check does not stop
    // it.
    QuestNormalBattleScene* openAtFirstMove(bool tutorial = false)
    {
        if (tutorial) {
            makeBattle({{31, 5100}}, {}, {{{3, 6001}}}, true);
        } else {
            makeUsualBattle();
        }
        QuestNormalBattleScene* screen = openBattle(false, tutorial);
        if (screen != nullptr && !untilMove(1)) {
            ADD_FAILURE() << "the wave never reached the player's move";
        }
        return screen;
    }

    // Finds the first direct child of the given type, or null. Layers nested deeper are not found,
    // and the screen itself must not be null.
    template <class Layer>
    static Layer* layerOf(const eng::Node* screen)
    {
        for (eng::Node* child : screen->getChildren()) {
            if (auto* layer = dynamic_cast<Layer*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }

    // Menu, "button1", then the answer to "リタイアしますか？".
    static void retire(QuestNormalBattleScene* screen, const char* answer)
    {
        // The answer is a button's name: "button1" confirms the retire, "button2" cancels it.
        screentest::tapWidget(screen, "btn_menu");
        // An ASSERT in here leaves this helper only; the calling test goes on with its next line.
        ASSERT_NE(screen->getMenuDialogLayer(), nullptr);
        screentest::tapWidget(screen->getMenuDialogLayer(), "button1");
        // The question is a child of the screen and not of the menu dialog, so it is looked for
        // there.
        auto* question = layerOf<velkaris::VelkarisDialogTwoBtnLayer>(screen);
        ASSERT_NE(question, nullptr);
        auto* text = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(question, "label"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "リタイアしますか？");
        screentest::tapWidget(question, answer);
        screentest::runFor(0.2);
    }

    // The quest list a retire leads to; null while another screen runs.
    static velkaris::QuestSelectScene* questList() { return screenOf<velkaris::QuestSelectScene>(); }
    // The black cover: the sprite at z 59.
    static eng::Node* coverOf(const eng::Node* screen)
    {
        // Both the order and the type are checked. At 59 the cover lies over the failure effect
        // (58) and under the dialogs and the loading layer (60).
        for (eng::Node* child : screen->getChildren()) {
            if (child->getLocalZOrder() == 59 && dynamic_cast<velkaris::VelkarisSprite*>(child) != nullptr) {
                return child;
            }
        }
        return nullptr;
    }

    // The reconnect question of the screen's loading layer.
    static velkaris::VelkarisDialogTwoBtnLayer* reconnectQuestion(QuestNormalBattleScene* screen)
    {
        velkaris::VelkarisLoadingLayer* loading = screen->getLoadingLayer();
        return loading != nullptr ? loading->getDialogTwoBtnLayer() : nullptr;
    }

    // Waits for at least this many requests, so a test that needs an exact number has to compare
    // the size afterwards. The path is captured by reference, which holds because the wait ends
    // before this returns.
    bool untilRequests(const std::string& path, std::size_t count, double seconds = 15.0)
    {
        return pumpUntil([this, &path, count] { return server().getRecords(path).size() >= count; }, seconds);
    }
};

TEST_F(QuestNormalBattleSceneRetireTest, TheMenuShowsTheQuestAndTheWaveAndCancelChangesNothing)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    screentest::tapWidget(screen, "btn_menu");
    velkaris::QuestBattleMenuDialogLayer* menu = screen->getMenuDialogLayer();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 60);
    auto text = [menu](const char* name) {
        auto* label = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(menu, name));
        return label != nullptr ? label->getString() : "<none>";
    };
    EXPECT_EQ(text("name"), "森の入口");
    EXPECT_EQ(text("wave"), "WAVE 1/1");
    EXPECT_EQ(text("number"), "");
    // A second press while it is up opens no other.
    screen->onClickMenu(nullptr, ui::Widget::TouchEventType::ENDED);
    // Still the same dialog object, so the second press did not replace it.
    EXPECT_EQ(screen->getMenuDialogLayer(), menu);
    screentest::tapWidget(menu, "button1");
    auto* question = layerOf<velkaris::VelkarisDialogTwoBtnLayer>(screen);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getLocalZOrder(), 60);
    screentest::tapWidget(question, "button2");
    screentest::runFor(0.3);
    // No loading layer means that no request was begun by the cancelled question.
    EXPECT_EQ(screen->getLoadingLayer(), nullptr);
    EXPECT_EQ(screen->getWaveModel()->getWaveBattleState(), QuestWaveModel::SELF_MOVE);
    EXPECT_EQ(battleScreen(), screen);

    // With every card done for the turn the menu does nothing; a quest the
    // master lacks gives an empty name.
    screentest::runFor(0.3);
    // The id is changed in the shared input while the battle runs; the menu opened next is
    // expected to look the quest up anew.
    m_input->setQuestId(42);
    screentest::tapWidget(screen, "btn_menu");
    screentest::runFor(0.3);
    velkaris::QuestBattleMenuDialogLayer* nameless = screen->getMenuDialogLayer();
    // A different object from the first dialog: the menu is built again for every opening that
    // succeeds.
    ASSERT_NE(nameless, menu);
    auto* name = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(nameless, "name"));
    EXPECT_EQ(name->getString(), "");
    screentest::tapWidget(nameless, "close");
    screentest::runFor(0.3);
    // Ends the turn for all own cards, the condition under which the menu must stay shut.
    screen->getQuestCardSelfModel()->endOperateAll();
    screen->onClickMenu(nullptr, ui::Widget::TouchEventType::BEGAN);
    screen->onClickMenu(nullptr, ui::Widget::TouchEventType::ENDED);
    // The getter keeps returning the last dialog even after it was closed, so getting the same one
    // back means that no new one was made.
    EXPECT_EQ(screen->getMenuDialogLayer(), nameless);
}

TEST_F(QuestNormalBattleSceneRetireTest, RetireReportsTheGiveUpUploadsTheRecordsAndEndsTheBattle)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    // Everything checked below follows from this one confirmed question; no further input is
    // given.
    retire(screen, "button1");
    velkaris::VelkarisLoadingLayer* loading = screen->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getRequestType(), 2);
    EXPECT_EQ(loading->getLocalZOrder(), 60);
    fx::Player* effect = layerOf<fx::Player>(screen);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "battle_result_quest_failed/quest_failed");
    EXPECT_EQ(effect->getLocalZOrder(), 58);
    // The effect plays (3 s), then the cover waits 1.5 s and fades in 0.5 s.
    screentest::runFor(3.2);
    // The request is due after 3 + 1.5 + 0.5 = 5 seconds, so at 3.2 seconds nothing may have been
    // sent.
    EXPECT_TRUE(server().getRecords(kGiveUpPath).empty());
    eng::Node* cover = coverOf(screen);
    ASSERT_NE(cover, nullptr);
    // The cover is there as soon as the effect is over but stays fully transparent during its
    // wait, which lasts until about 4.5 seconds.
    EXPECT_EQ(cover->getOpacity(), 0);
    // Kept to be asked: the answer may replace the screen at once.
    cover->retain();
    ASSERT_TRUE(untilRequests(kGiveUpPath, 1));
    // Fully black by the time the give-up arrives, so the request is not sent before the fade has
    // ended.
    EXPECT_EQ(cover->getOpacity(), 255);
    cover->release();
    ASSERT_TRUE(untilRequests(kUploadPath, 1)) << "the records go up at the same time";
    const std::string json = server().getRecords(kGiveUpPath)[0].getField("json_data");
    // The wave given up counts as "0", and the waves this battle does not have, 2 to 6, as "2".
    EXPECT_EQ(json, "{\"battle_id\":\"b-77\",\"quest_result\":\"0\",\"wave1_result\":\"0\",\"wave2_result\":\"2\","
                    "\"wave3_result\":\"2\",\"wave4_result\":\"2\",\"wave5_result\":\"2\",\"wave6_result\":\"2\"}");
    // The quest list opens on the answer and not on the sending, so it needs a wait of its own.
    ASSERT_TRUE(pumpUntil([] { return questList() != nullptr; }));
    EXPECT_TRUE(logged("QuestNormalBattleScene: to the quest list (map 1, mission 4)"));
    EXPECT_EQ(questList()->getMapId(), 1);
    EXPECT_EQ(questList()->getMissionId(), 4);
    EXPECT_EQ(questList()->getSpot(), eng::Vec2(0.0f, 0.0f));
    EXPECT_FALSE(questList()->isReturning());
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0) << "the battle's models let go";
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    battleReleasedByTheGame();
}

TEST_F(QuestNormalBattleSceneRetireTest, ARecordUploadEndingAfterTheScreenWentReachesNobody)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    // Holds back the upload's answer alone; the give-up is answered at once and can lead on to the
    // quest list in the meantime.
    server().setFault(kUploadPath, fault("delay:1500"));
    retire(screen, "button1");
    ASSERT_TRUE(untilRequests(kGiveUpPath, 1, 20.0));
    ASSERT_TRUE(pumpUntil([] { return questList() != nullptr; }));
    battleReleasedByTheGame();
    // The next screen takes over while the upload is still on its way.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    // Frames have to run for the replacement to take place and the old screen to go.
    screentest::frame();
    screentest::frame();
    EXPECT_EQ(battleScreen(), nullptr);
    // The delayed upload ends in here. Only after that does a missing log line prove that the
    // screen was not told.
    ASSERT_TRUE(waitForClient());
    EXPECT_FALSE(logged("QuestNormalBattleScene: battle records uploaded (1)"));
}

TEST_F(QuestNormalBattleSceneRetireTest, AGiveUpTheServerRefusesAsksAgainInsteadOfABlackScreen)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    // The server does answer, but with a result that refuses the give-up, unlike the plain HTTP
    // error used further down.
    server().setFault(kGiveUpPath, gameserver::Fault::resultType("0"));
    retire(screen, "button1");
    ASSERT_TRUE(untilRequests(kGiveUpPath, 1, 20.0));
    ASSERT_TRUE(pumpUntil([screen] { return reconnectQuestion(screen) != nullptr; }));
    EXPECT_TRUE(screen->getLoadingLayer()->isVisible());
    // The battle keeps its wave until a give-up is accepted, since the retry needs the battle's
    // data.
    EXPECT_EQ(m_battle->getMaxWaveNo(), 1) << "nothing ended yet";
    // "はい" sends the give-up again, and only it.
    server().clearFaults();
    screentest::tapWidget(reconnectQuestion(screen), "button1");
    ASSERT_TRUE(untilRequests(kGiveUpPath, 2));
    ASSERT_TRUE(waitForClient());
    // The upload succeeded the first time, so the count stays at 1 while the give-up's went up to
    // 2.
    EXPECT_EQ(server().getRecords(kUploadPath).size(), 1u);
    EXPECT_NE(questList(), nullptr);
    battleReleasedByTheGame();
}

// Runs the same refusal for an ordinary battle (false) and for the tutorial (true), which lead to
// different screens.
class QuestNormalBattleSceneRetireRefusedTest : public QuestNormalBattleSceneRetireTest,
                                                public ::testing::WithParamInterface<bool> {};

TEST_P(QuestNormalBattleSceneRetireRefusedTest, AFailedGiveUpRefusedAgainLeavesForTheQuestListOrTheTitle)
{
    const bool tutorial = GetParam();
    QuestNormalBattleScene* screen = openAtFirstMove(tutorial);
    ASSERT_NE(screen, nullptr);
    server().setFault(kGiveUpPath, fault("500"));
    if (tutorial) {
        // The tutorial hides the menu button: the menu's answer all the same.
        screen->onClickButton1_QuestBattleMenuDialogLayer();
        // Takes the place of retire() for the tutorial: the question still comes up and is
        // confirmed the same way.
        screentest::tapWidget(layerOf<velkaris::VelkarisDialogTwoBtnLayer>(screen), "button1");
        screentest::runFor(0.2);
    } else {
        retire(screen, "button1");
    }
    ASSERT_TRUE(pumpUntil([screen] { return reconnectQuestion(screen) != nullptr; }, 20.0));
    // "button2" declines the reconnect, which ends the battle without the server's consent.
    screentest::tapWidget(reconnectQuestion(screen), "button2");
    screentest::runFor(0.3);
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0) << "the battle ends";
    battleReleasedByTheGame();
    if (tutorial) {
        EXPECT_NE(screenOf<velkaris::TitleScene>(), nullptr);
    } else {
        EXPECT_NE(questList(), nullptr);
    }
    // Still the one failed attempt: declining must not send the give-up again.
    EXPECT_EQ(server().getRecords(kGiveUpPath).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Battles, QuestNormalBattleSceneRetireRefusedTest, ::testing::Values(false, true));

TEST_F(QuestNormalBattleSceneRetireTest, WithoutTheFailureEffectTheGiveUpIsStillSent)
{
    // A copy of the resources without the "battle_wave" effect.
    const std::string copy = writablePath() + "resources/";
    // The effect is removed from a copy in the writable directory, so the real resources stay
    // whole for other tests.
    std::filesystem::copy(testsupport::sourcePath("Resources"), copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(copy + "effects/ssbp/battle_wave");
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    // Switched after the battle has opened, so the screen itself was built from the full
    // resources.
    eng::FileUtils::getInstance()->setResourceRoot(copy);
    // Effect data already loaded has to be dropped, or the effect could still be played from
    // memory.
    fx::ResourceManager::getInstance()->removeAllData();
    retire(screen, "button1");
    EXPECT_EQ(layerOf<fx::Player>(screen), nullptr);
    ASSERT_NE(coverOf(screen), nullptr) << "the cover at once";
    // Five seconds are enough here: with no effect to wait for, the cover's 1.5 + 0.5 seconds are
    // all that comes before the request.
    ASSERT_TRUE(untilRequests(kGiveUpPath, 1, 5.0));
    // The real root is put back before the quest list loads, and so that later tests do not read
    // from the copy.
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    ASSERT_TRUE(pumpUntil([] { return questList() != nullptr; }));
    battleReleasedByTheGame();
}

TEST_F(QuestNormalBattleSceneRetireTest, TheScreenOperationsOfTheBattleModel)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    const bool iPhone4 = corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4";
    // 1136 * 0.935 is 1062.16, so the icons sit at about 1066.16, or 1070.16 on the "iPhone4"
    // resolution.
    const float y = 1136.0f * 0.935f + (iPhone4 ? 8.0f : 4.0f);
    EXPECT_EQ(screen->getAttackSortIconCnt(), 6);
    EXPECT_EQ(screen->getAttackSortIconLocation(0), eng::Vec2(25.6f, y));
    // Places are counted from 1, and 0 is treated like 1. Each place is 50 further right: the
    // third is at 25.6 + 2 * 50 = 125.6.
    EXPECT_EQ(screen->getAttackSortIconLocation(1), eng::Vec2(25.6f, y));
    EXPECT_EQ(screen->getAttackSortIconLocation(3), eng::Vec2(125.6f, y));
    // Five steps of 50. The difference of two floats may be rounded, so it is compared with a
    // tolerance.
    EXPECT_FLOAT_EQ(screen->getAttackSortIconLocation(6).x - screen->getAttackSortIconLocation(1).x, 250.0f);
    EXPECT_EQ(screen->getHideAttackSortLocation(), eng::Vec2(-240.0f, y));
    // The icon is found by a child name that ends in the card's sprite id.
    EXPECT_EQ(screen->getAttackSortSprite(100), screen->getChildByName("labelSpriteAttackIcon100"));
    EXPECT_EQ(screen->getQuestCardSprite(101), screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(101));
    // One call serves both sides: 101 is found among the own cards, 201 among the enemies, and an
    // unknown id gives null.
    EXPECT_EQ(screen->getQuestCardSprite(201), screen->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(201));
    EXPECT_EQ(screen->getQuestCardSprite(999), nullptr);

    // Drops: the counters of the kinds; the gold shown is the model's total.
    eng::Node* layout = screen->getChildByTag(QuestNormalBattleScene::kLayoutRootTag);
    // The result of the cast is used unchecked, so the path has to name an existing text.
    auto text = [layout](const std::string& path) {
        return dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(layout, path))->getString();
    };
    screen->onDropItem(3, 4);
    screen->onDropItem(2, 5);
    screen->onDropItem(1, 6);
    // Kind 7 has no counter; the three texts below show only the counts given for kinds 3, 2 and
    // 1.
    screen->onDropItem(7, 9);
    EXPECT_EQ(text("treasure_gold/num"), "4");
    EXPECT_EQ(text("treasure_silver/num"), "5");
    EXPECT_EQ(text("treasure_normal/num"), "6");
    m_battle->addDropGold(120);
    // The 5 passed here does not appear: the text shows the 120 already added to the model, so the
    // model must be updated before this call.
    screen->onDropGold(5);
    EXPECT_EQ(text("pokke/num"), "120");
    ui::Widget* goldBox = ui::Helper::seekWidgetByPath(layout, "treasure_gold/box");
    // A widget's position is relative to its parent, so it is the parent that converts it to world
    // space.
    EXPECT_EQ(screen->getDropItemIconLocation(3), goldBox->getParent()->convertToWorldSpace(goldBox->getPosition()));
    // A kind without a box falls back to the position of the layout's root.
    EXPECT_EQ(screen->getDropItemIconLocation(9), layout->getParent()->convertToWorldSpace(layout->getPosition()));

    // The two buttons slide away and back.
    ui::Widget* menu = screen->getMenuButton();
    const eng::Vec2 menuHome = menu->getPosition();
    screen->hideHeaderMenuButton();
    screentest::runFor(0.25);
    EXPECT_FALSE(menu->isVisible());
    // The slide goes 250 to the left from home, and the button is hidden at its end. The home
    // position was read before the slide, as the way back has to end exactly there.
    EXPECT_EQ(menu->getPosition(), menuHome + eng::Vec2(-250.0f, 0.0f));
    screen->showHeaderMenuButton();
    screentest::runFor(0.25);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getPosition(), menuHome);
}

// The trace holds the retire once it is answered, with its wave and turn,
// and counts the records its upload sends.
TEST_F(QuestNormalBattleSceneRetireTest, TheTraceHoldsTheRetireAndCountsTheRecordsSent)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    // Cancelled first, in the same battle, to show that the trace line comes from the confirmed
    // answer and not from opening the question.
    retire(screen, "button2");
    EXPECT_TRUE(eng::Trace::getInstance()->getTexts("continue").empty()) << "a cancelled retire is no answer";
    retire(screen, "button1");
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("continue"), std::vector<std::string>{"retire in wave 1, turn 1"});
    ASSERT_TRUE(untilRequests(kUploadPath, 1, 20.0));
    const std::string sent = server().getRecords(kUploadPath)[0].getField("mp");
    picojson::value records;
    // picojson::parse returns an error text, which is empty on success. An empty field means no
    // records and is not parsed.
    ASSERT_TRUE(sent.empty() || picojson::parse(records, sent).empty()) << sent;
    const std::size_t count = sent.empty() ? 0 : records.get<picojson::array>().size();
    // The expected line follows the number actually sent: 0 gives "no battle record to send", 1
    // the singular, and 3 would give "3 battle records sent".
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("records"),
              std::vector<std::string>{count == 0   ? std::string("no battle record to send")
                                       : count == 1 ? std::string("1 battle record sent")
                                                    : std::to_string(count) + " battle records sent"});
    // Waits for the model to let its waves go, so the test does not finish in the middle of the
    // retire.
    ASSERT_TRUE(pumpUntil([this] { return m_battle->getMaxWaveNo() == 0; })) << "the battle ends";
    battleReleasedByTheGame();
}

} // namespace
