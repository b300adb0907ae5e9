/*
 * Loses a battle by playing it and follows each way on from the defeat screen, checking the
 * requests sent, the cached ids, the scene reached and the trace. Reviving leads to a question
 * about using a recovery item. An accepted continue resumes the same wave, a refused one leads to
 * buying an item with premium currency, and declining returns to the defeat screen. Giving up
 * reports the result and opens the quest map. The server's answers are steered by faults, which
 * must be set before the tap that sends the request.
 */
#include "BattleSceneStage.h"

#include "battle/scene/QuestBattleItemUseConfirmLayer.h"
#include "battle/scene/QuestBattleItemUseConfirmScene.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayer.h"
#include "battle/scene/QuestBattleRecoveryConfirmScene.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayer.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseScene.h"
#include "platform/effects/Player.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Trace.h"
#include "quest/QuestMapScene.h"
#include "tools/gameserver/Fault.h"
#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using velkaris::QuestBattleItemUseConfirmScene;
using velkaris::QuestBattleRecoveryConfirmScene;
using velkaris::QuestBattleVonuCoinPurchaseScene;
using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// These paths serve two uses: getRecords reads what the game has sent to one, and setFault changes
// how the server answers there.
const char* const kConfirmPath = "newquest/recovery_item_confirm";
const char* const kContinuePath = "newquest/recovery_battle";
const char* const kPurchasePath = "newquest/vonu_coin_purchase";
const char* const kGiveUpPath = "newquest/result_setting";
const char* const kUploadPath = "s2log/quest/battle/set_data";

using screentest::textOf;

// Counts the audio calls since the last clearCalls that contain the name anywhere. A prefix such
// as "voice/quest_start_" therefore matches each numbered variant of that voice.
int played(const std::string& name)
{
    int count = 0;
    for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
        count += call.find(name) != std::string::npos ? 1 : 0;
    }
    return count;
}

// A battle lost for real: the player's side falls in the enemies' turn and
// the wave ends in 29, then the defeat screen asks for the recovery items.
class QuestBattleContinueTest : public BattleSceneStage {
protected:
    // Returns null, with the failure recorded, if the player's move or the defeat screen does not
    // come. If just the dialog is missing, the failure is recorded too but the scene is still
    // returned.
    QuestBattleRecoveryConfirmScene* loseTheBattle()
    {
        makeUsualBattle();
        QuestNormalBattleScene* screen = openBattle();
        if (screen == nullptr || !runUntilState(QuestWaveModel::SELF_MOVE)) {
            ADD_FAILURE() << "no player's move";
            return nullptr;
        }
        // The enemies carry their wounds; the player's cards all fall.
        screen->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(200)->attacked(700);
        // Enemy 200 now has 1000 - 700 = 300 points left, the value the resumed battle must still
        // show.
        for (QuestCardSprite* card : screen->getQuestCardSelfModel()->getQuestCardSpriteList()) {
            card->instantDeath();
        }
        // Ending the player's operations hands the battle back to its own flow, so the loss comes
        // from running the phases and not from setting a state.
        screen->getQuestCardSelfModel()->endOperateAll();
        if (!pumpUntil([] { return screenOf<QuestBattleRecoveryConfirmScene>() != nullptr; }, 30.0)) {
            ADD_FAILURE() << "no defeat screen";
            return nullptr;
        }
        EXPECT_EQ(wave(1)->getWaveBattleState(), QuestWaveModel::QUEST_LOST);
        QuestBattleRecoveryConfirmScene* defeat = screenOf<QuestBattleRecoveryConfirmScene>();
        // The scene is there before its dialog, and the tests tap the dialog's buttons, so the
        // helper waits for it as well.
        if (!pumpUntil([defeat] { return defeat->getRecoveryConfirmLayer() != nullptr; })) {
            ADD_FAILURE() << "no defeat dialog";
        }
        return defeat;
    }

    // Revive from the defeat dialog, then spend the item on the item-use
    // screen's question; the continue's answer is the stand-in's.
    QuestBattleItemUseConfirmScene* reviveUpToTheQuestion(QuestBattleRecoveryConfirmScene* defeat)
    {
        screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button1");
        // Gives the change of scene time to finish before the running screen is looked up. The
        // null test below must come first, because the lambda uses the pointer.
        screentest::runFor(0.3);
        QuestBattleItemUseConfirmScene* itemUse = screenOf<QuestBattleItemUseConfirmScene>();
        if (itemUse == nullptr || !pumpUntil([itemUse] { return itemUse->getDialog() != nullptr; })) {
            ADD_FAILURE() << "no item-use question";
            return nullptr;
        }
        return itemUse;
    }

    // Declines the item on the item-use question: the defeat screen again,
    // its dialog shown.
    QuestBattleRecoveryConfirmScene* declineTheItem(QuestBattleItemUseConfirmScene* itemUse)
    {
        // On this question "button1" uses the item and "button2" declines it.
        screentest::tapWidget(itemUse->getDialog(), "button2");
        screentest::runFor(0.3);
        QuestBattleRecoveryConfirmScene* back = screenOf<QuestBattleRecoveryConfirmScene>();
        if (back == nullptr || !pumpUntil([back] { return back->getRecoveryConfirmLayer() != nullptr; })) {
            ADD_FAILURE() << "no defeat dialog after the declined item";
            return nullptr;
        }
        return back;
    }

    // Gives null as long as the loading layer or its question is missing, so it can be polled
    // right after the tap. On the question itself "button1" tries again and "button2" refuses.
    static velkaris::VelkarisDialogTwoBtnLayer* reconnectQuestion(velkaris::VelkarisLoadingLayer* loading)
    {
        return loading != nullptr ? loading->getDialogTwoBtnLayer() : nullptr;
    }

    // Builds the fault from text such as "500" or "503". These two end differently: "500" brings
    // the two-button reconnect question, "503" a one-button notice. A text that does not parse is
    // recorded as a failure, and the default fault is returned.
    static gameserver::Fault fault(const std::string& text)
    {
        gameserver::Fault parsed;
        std::string error;
        EXPECT_TRUE(gameserver::Fault::parse(text, &parsed, &error)) << error;
        return parsed;
    }
};

TEST_F(QuestBattleContinueTest, ARecoveryItemResumesTheBattleAtTheNextPlayerTurn)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(textOf(defeat->getRecoveryConfirmLayer(), "item_num"), "147個（自分用3個）");
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getRecoveryId(), "abcdefg");
    // Read before the revive, to be compared once the battle is back on the screen.
    const double mainCalls = scriptNumber("MAIN_CALLS");
    eng::AudioEngine::getInstance()->clearCalls();

    QuestBattleItemUseConfirmScene* itemUse = reviveUpToTheQuestion(defeat);
    ASSERT_NE(itemUse, nullptr);
    EXPECT_EQ(played("se/reborn01"), 1);
    // The count stays 1 here and is 0 once a battle has ended, as the give-up tests check. The
    // resumed screen takes up this very wave, so it has to survive the detour through the other
    // scenes.
    EXPECT_EQ(m_battle->getMaxWaveNo(), 1) << "reviving frees nothing";
    EXPECT_EQ(textOf(itemUse->getDialog(), "label"), "本当に消費してよろしいですか？");
    screentest::tapWidget(itemUse->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return battleScreen() != nullptr; }));
    // Exactly one continue must have gone out, carrying the id that was in the cache before the
    // revive.
    const std::vector<gameserver::RequestRecord> continues = server().getRecords(kContinuePath);
    ASSERT_EQ(continues.size(), 1u);
    EXPECT_EQ(continues[0].getField("json_data"), "{\"battle_id\":\"b-77\",\"recovery_id\":\"abcdefg\"}");
    // The id is used up by the request. The purchase test shows that a refused continue clears it
    // as well, so a second attempt needs a new one.
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getRecoveryId(), "");

    QuestNormalBattleScene* resumed = battleScreen();
    EXPECT_TRUE(resumed->isResume());
    EXPECT_FALSE(resumed->isTutorial());
    EXPECT_EQ(resumed->getWaveModel(), wave(1));
    EXPECT_EQ(scriptNumber("MAIN_CALLS"), mainCalls) << "the scripts are not started again";
    // Own cards come back fresh, the enemies keep their wounds.
    for (QuestCardSprite* card : resumed->getQuestCardSelfModel()->getQuestCardSpriteList()) {
        EXPECT_FALSE(card->isDead());
        EXPECT_EQ(card->getCurHpValue(), 1000);
    }
    EXPECT_EQ(resumed->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(200)->getCurHpValue(), 300);
    EXPECT_EQ(resumed->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(201)->getCurHpValue(), 1000);
    EXPECT_GE(played("voice/quest_start_"), 1);

    // The battle goes on with the player's next turn instead of the defeat
    // (the wave does not start over with its banner).
    screentest::frame();
    // One frame after the resume the wave has left QUEST_LOST and stands in SELF_VAR_EFFECT_END.
    // Running on from there reaches the player's move with the turn count at 2, turn 1 being the
    // one in which the battle was lost.
    EXPECT_EQ(wave(1)->getWaveBattleState(), QuestWaveModel::SELF_VAR_EFFECT_END);
    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    EXPECT_EQ(battleScreen(), resumed);
    EXPECT_EQ(wave(1)->getSelfTurnCnt(), 2);
    // Drags card 100 onto the node with tag 26 and expects the card on mass 26, which shows that
    // the resumed screen takes input and is not just drawn.
    QuestCardSprite* card = resumed->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    const eng::Vec2 target = resumed->getChildByTag(26)->getPosition();
    eng::InputDriver::getInstance()->touchBegan(1, card->getPositionX(), card->getPositionY());
    eng::InputDriver::getInstance()->touchMoved(1, target.x, target.y);
    eng::InputDriver::getInstance()->touchEnded(1, target.x, target.y);
    EXPECT_EQ(card->getCurrentMassNo(), 26);
}

TEST_F(QuestBattleContinueTest, PremiumCurrencyBuysTheItemThatResumesTheBattle)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    QuestBattleItemUseConfirmScene* itemUse = reviveUpToTheQuestion(defeat);
    ASSERT_NE(itemUse, nullptr);
    // No item left: the server refuses the continue.
    server().setFault(kContinuePath, gameserver::Fault::resultType("0"));
    // The refusal has to be in place before this tap, since the tap sends the continue.
    screentest::tapWidget(itemUse->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleVonuCoinPurchaseScene>() != nullptr; }));
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getRecoveryId(), "") << "cleared whatever the answer";
    QuestBattleVonuCoinPurchaseScene* coins = screenOf<QuestBattleVonuCoinPurchaseScene>();
    ASSERT_TRUE(pumpUntil([coins] { return coins->getDialog() != nullptr; }));
    // The balance of 500 covers the price of 50, so the screen asks a question. The next test has
    // too little and gets a notice instead.
    EXPECT_EQ(textOf(coins->getDialog(), "label"), "50ヴォヌコインで購入してよろしいですか？ (所持：500)");
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getVonuCoinId(), "vc0001");
    // Lifts the refusal now, so that the continue sent later with the bought item is accepted.
    server().clearFaults();
    screentest::tapWidget(coins->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleItemUseConfirmScene>() != nullptr; }));
    const std::vector<gameserver::RequestRecord> purchases = server().getRecords(kPurchasePath);
    // One purchase, sent with the coin id cached when the question came up. That id is cleared
    // afterwards, just as the recovery id is.
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].getField("json_data"), "{\"battle_id\":\"b-77\",\"vonu_coin_id\":\"vc0001\"}");
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getVonuCoinId(), "");
    // The bought item is spent on the item-use screen again.
    QuestBattleItemUseConfirmScene* again = screenOf<QuestBattleItemUseConfirmScene>();
    ASSERT_TRUE(pumpUntil([again] { return again->getDialog() != nullptr; }));
    // Three screens concerned with the item have opened by now: the defeat screen, the item-use
    // screen and the item-use screen again after the purchase.
    EXPECT_EQ(server().getRecords(kConfirmPath).size(), 3u) << "a fresh recovery id";
    screentest::tapWidget(again->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return battleScreen() != nullptr; }));
    EXPECT_TRUE(battleScreen()->isResume());
    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    EXPECT_EQ(battleScreen()->getWaveModel(), wave(1));

    // The trace: each answer in order, and the lost wave going on with the
    // player's next turn.
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("continue"),
              (std::vector<std::string>{"revive", "use a recovery item", "no recovery item taken: premium currency next",
                                        "buy a recovery item with premium currency", "recovery item bought",
                                        "use a recovery item", "the battle goes on in wave 1"}));
    // Only the last two entries are compared. They must be neighbours: nothing about a newly
    // started wave may stand between the loss and the player's turn 2.
    const std::vector<std::string> battle = eng::Trace::getInstance()->getTexts("battle");
    ASSERT_GE(battle.size(), 2u);
    EXPECT_EQ(battle[battle.size() - 2], "wave 1 of 1 lost");
    EXPECT_EQ(battle.back(), "player phase, turn 2");
}

TEST_F(QuestBattleContinueTest, AShortBalanceEndsTheBattleOnMyPage)
{
    // The player holds 4 coins and the item costs 5, so the balance is one short. The document is
    // replaced before the battle starts and is thus in place when the coin screen asks for it.
    replaceDocuments({{"api/newquest/vonu_coin_confirm.json",
                       "{\"vonu_coin_cnt\": \"4\", \"vonu_coin_id\": \"vc0002\", \"vonu_coin_use_cnt\": \"5\"}"}});
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    QuestBattleItemUseConfirmScene* itemUse = reviveUpToTheQuestion(defeat);
    ASSERT_NE(itemUse, nullptr);
    server().setFault(kContinuePath, gameserver::Fault::resultType("0"));
    screentest::tapWidget(itemUse->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleVonuCoinPurchaseScene>() != nullptr; }));
    QuestBattleVonuCoinPurchaseScene* coins = screenOf<QuestBattleVonuCoinPurchaseScene>();
    ASSERT_TRUE(pumpUntil([coins] { return coins->getNotice() != nullptr; }));
    // The question and the notice exclude each other: with too few coins there is nothing to
    // confirm, and the coin id from the answer is not cached either.
    EXPECT_EQ(coins->getDialog(), nullptr);
    EXPECT_EQ(textOf(coins->getNotice(), "label"), "ヴォヌコインが足りません。\nバトルを終了します。");
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getVonuCoinId(), "") << "not stored";
    screentest::tapWidget(coins->getNotice(), "button1");
    screentest::runFor(0.3);
    // Leaving for My Page shows in four places, here as after a refused reconnect on the item
    // screen: one web view call, the bottom scene running, no Lua state and no waves left in the
    // model.
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), m_bottom);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0);
    // The tests of this class that end the battle make this call. The two that resume it and the
    // one that stops at the declined item do not.
    battleReleasedByTheGame();
}

TEST_F(QuestBattleContinueTest, DecliningTheItemGoesBackToTheDefeatScreen)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    QuestBattleItemUseConfirmScene* itemUse = reviveUpToTheQuestion(defeat);
    ASSERT_NE(itemUse, nullptr);
    QuestBattleRecoveryConfirmScene* back = declineTheItem(itemUse);
    ASSERT_NE(back, nullptr);
    // The defeat screen must come back with the same model and input, so that a later revive or
    // give-up acts on the battle that was lost.
    EXPECT_EQ(back->getBattleModel(), m_battle);
    EXPECT_EQ(back->getBattleInput(), m_input);
}

TEST_F(QuestBattleContinueTest, ARefusedReconnectOnTheItemScreenEndsTheBattleOnMyPage)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    QuestBattleItemUseConfirmScene* itemUse = reviveUpToTheQuestion(defeat);
    ASSERT_NE(itemUse, nullptr);
    // Unlike a result type of "0", which leads on to the coin purchase, this fault makes the
    // loading layer ask whether to reconnect.
    server().setFault(kContinuePath, fault("500"));
    screentest::tapWidget(itemUse->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([itemUse] { return reconnectQuestion(itemUse->getLoadingLayer()) != nullptr; }));
    screentest::tapWidget(reconnectQuestion(itemUse->getLoadingLayer()), "button2");
    screentest::runFor(0.3);
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), m_bottom);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    // Refusing the reconnect ends the battle although the continue never succeeded: the waves go,
    // as they do after a give-up.
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0);
    battleReleasedByTheGame();
}

TEST_F(QuestBattleContinueTest, GivingUpReportsTheLostQuestAndLetsTheBattleGo)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    eng::AudioEngine::getInstance()->clearCalls();
    // One press only, however many come.
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button2");
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button2");
    // The voice is one of three, so the three counts are added. A sum of 1 means that one was
    // played, and that the second press did not play another.
    EXPECT_EQ(played("voice/quest_failed_1") + played("voice/quest_failed_2") + played("voice/quest_failed_3"), 1);
    fx::Player* effect = nullptr;
    // Takes the first child that is an effect player; the defeat scene holds it directly.
    for (eng::Node* child : defeat->getChildren()) {
        effect = effect != nullptr ? effect : dynamic_cast<fx::Player*>(child);
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "battle_result_quest_failed/quest_failed");
    EXPECT_EQ(effect->getLocalZOrder(), 58);
    // The limit of 15 is longer than the 5 in the test without the effect, which has no animation
    // to sit through.
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords(kGiveUpPath).empty(); }, 15.0));
    ASSERT_TRUE(pumpUntil([] { return screenOf<velkaris::QuestMapScene>() != nullptr; }));
    const std::vector<gameserver::RequestRecord> giveUps = server().getRecords(kGiveUpPath);
    ASSERT_EQ(giveUps.size(), 1u);
    // Wave 1 was fought and lost and is sent as "0". The battle has just this one wave, and the
    // other five fields carry "2".
    EXPECT_EQ(giveUps[0].getField("json_data"),
              "{\"battle_id\":\"b-77\",\"quest_result\":\"0\",\"wave1_result\":\"0\",\"wave2_result\":\"2\","
              "\"wave3_result\":\"2\",\"wave4_result\":\"2\",\"wave5_result\":\"2\",\"wave6_result\":\"2\"}");
    EXPECT_TRUE(server().getRecords(kUploadPath).empty()) << "the first give-up uploads nothing";
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    // The unused recovery id must not stay behind for a later battle.
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getRecoveryId(), "");
    battleReleasedByTheGame();
}

TEST_F(QuestBattleContinueTest, WithoutTheFailureEffectTheGiveUpIsStillReported)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    // From here on the resources lack the "battle_wave" effect.
    const std::string copy = writablePath() + "resources/";
    // Works on a copy in the writable directory, so that removing the effect leaves the source
    // resources whole. The battle is lost first, with all effects still present.
    std::filesystem::copy(testsupport::sourcePath("Resources"), copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(copy + "effects/ssbp/battle_wave");
    eng::FileUtils::getInstance()->setResourceRoot(copy);
    // Effects already loaded would still be found in memory, so the cache is emptied once the root
    // points at the copy.
    fx::ResourceManager::getInstance()->removeAllData();
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button2");
    for (eng::Node* child : defeat->getChildren()) {
        EXPECT_EQ(dynamic_cast<fx::Player*>(child), nullptr);
    }
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords(kGiveUpPath).empty(); }, 5.0));
    // The full resources are needed again for the quest map and for the tests after this one, so
    // the root goes back as soon as the report has arrived.
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    ASSERT_TRUE(pumpUntil([] { return screenOf<velkaris::QuestMapScene>() != nullptr; }));
    battleReleasedByTheGame();
}

TEST_F(QuestBattleContinueTest, ARefusedGiveUpAsksAgainAndTheRetryUploadsTheRecords)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    // On this path a refused result leads to the reconnect question. The same fault on the
    // continue path leads to the coin purchase.
    server().setFault(kGiveUpPath, gameserver::Fault::resultType("0"));
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button2");
    ASSERT_TRUE(pumpUntil([defeat] { return reconnectQuestion(defeat->getLoadingLayer()) != nullptr; }, 15.0));
    EXPECT_TRUE(logged("QuestBattleRecoveryConfirmScene::onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager "
                       "resultType is not 1"));
    // As long as the report is not accepted the waves are kept, because the retry still has to
    // send their results.
    EXPECT_EQ(m_battle->getMaxWaveNo(), 1);
    server().clearFaults();
    screentest::tapWidget(reconnectQuestion(defeat->getLoadingLayer()), "button1");
    // Counts both reports, the refused one and the retry. The upload belongs to the retry: after a
    // first report that succeeds there is none.
    ASSERT_TRUE(pumpUntil([this] { return server().getRecords(kGiveUpPath).size() == 2; }));
    ASSERT_TRUE(pumpUntil([this] { return server().getRecords(kUploadPath).size() == 1; })) << "the retry uploads";
    ASSERT_TRUE(pumpUntil([] { return screenOf<velkaris::QuestMapScene>() != nullptr; }));
    // The retry must report the same outcome as the first attempt, field for field.
    EXPECT_EQ(server().getRecords(kGiveUpPath)[1].getField("json_data"),
              server().getRecords(kGiveUpPath)[0].getField("json_data"));
    battleReleasedByTheGame();
    // The next screen takes over before the upload ends: nobody hears it.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    screentest::frame();
    screentest::frame();
    // Waiting for the client lets the upload end inside this test, after the scene that started it
    // was replaced. A callback into that scene would show up here.
    ASSERT_TRUE(waitForClient());
}

TEST_F(QuestBattleContinueTest, ARefusedReconnectOnTheDefeatScreenEndsOnMyPage)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    server().setFault(kGiveUpPath, fault("503"));
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button2");
    ASSERT_TRUE(pumpUntil([defeat] { return defeat->getLoadingLayer()->getDialogOneBtnLayer() != nullptr; }, 15.0));
    // Maintenance: the one-button notice; the defeat screen adds nothing.
    server().clearFaults();
    server().setFault(kGiveUpPath, fault("500"));
    // The notice has a single button and offers no retry, so the request is started again
    // directly, this time against the "500" that brings the question.
    defeat->onReconnectStart(QuestBattleRecoveryConfirmScene::kGiveUpRequestType);
    ASSERT_TRUE(pumpUntil([defeat] { return reconnectQuestion(defeat->getLoadingLayer()) != nullptr; }));
    screentest::tapWidget(reconnectQuestion(defeat->getLoadingLayer()), "button2");
    screentest::runFor(0.3);
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), m_bottom);
    // The report never got through, yet refusing the reconnect lets the waves go all the same.
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0);
    battleReleasedByTheGame();
}

// Declining the item and then giving up: both answers in the trace, in
// order, and the battle ends.
TEST_F(QuestBattleContinueTest, TheTraceHoldsADeclinedItemAndTheGiveUp)
{
    QuestBattleRecoveryConfirmScene* defeat = loseTheBattle();
    ASSERT_NE(defeat, nullptr);
    QuestBattleItemUseConfirmScene* itemUse = reviveUpToTheQuestion(defeat);
    ASSERT_NE(itemUse, nullptr);
    QuestBattleRecoveryConfirmScene* back = declineTheItem(itemUse);
    ASSERT_NE(back, nullptr);
    // The tap goes to the dialog of the screen that came back, not to that of the first defeat
    // screen.
    screentest::tapWidget(back->getRecoveryConfirmLayer(), "button2");
    ASSERT_TRUE(pumpUntil([this] { return m_battle->getMaxWaveNo() == 0; }, 15.0)) << "the give-up ends the battle";
    battleReleasedByTheGame();
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("continue"),
              (std::vector<std::string>{"revive", "use no recovery item", "give up"}));
}

} // namespace
