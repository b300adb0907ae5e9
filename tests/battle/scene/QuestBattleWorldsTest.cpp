/*
 * Plays whole quest battles by tapping the game's own screens and checks what follows: a defeat
 * with a continue by item or by coins, the give-up, a failing skill script, and scripts that hold
 * on to a card. Each test sets up a world, opens its battle and lets playUntil or pumpUntil run
 * the game until the next screen is there to be tapped. The defeat tests share loseTheFirstFight,
 * which hands back the defeat scene and the enemies' HP; consumeAndWin compares that HP with the
 * resumed screen. Test scripts run on the battle's own Lua state, and the server's records show
 * which requests were sent.
 */
#include "RuleSetBattleStage.h"

#include "battle/scene/QuestBattleItemUseConfirmLayer.h"
#include "battle/scene/QuestBattleItemUseConfirmScene.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayer.h"
#include "battle/scene/QuestBattleRecoveryConfirmScene.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayer.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseScene.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "battle/script/LuaBattleManager.h"
#include "story/StoryScene.h"
#include "tools/gameserver/Fault.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using velkaris::QuestBattleItemUseConfirmScene;
using velkaris::QuestBattleRecoveryConfirmScene;
using velkaris::QuestBattleVonuCoinPurchaseScene;
using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// Besides naming the records to count, this path is where the coin test places its fault, so it
// has to stay the path of the game's continue request.
const char* const kContinuePath = "newquest/recovery_battle";
const char* const kGiveUpPath = "newquest/result_setting";
const char* const kUploadPath = "s2log/quest/battle/set_data";

using screentest::textOf;

// HP of each enemy of the screen, by sprite id.
std::map<int, int> enemyHp(QuestNormalBattleScene* screen)
{
    // The map holds plain numbers, so it can still be compared once the screen it was read from
    // has been replaced. Two cards with one sprite id would share an entry, the later one winning.
    std::map<int, int> hp;
    for (QuestCardSprite* card : screen->getQuestCardEnemyModel()->getQuestCardSpriteList()) {
        hp[card->getSpriteId()] = card->getCurHpValue();
    }
    return hp;
}

// Quest 1 of a world, friend included, played with touches as the battle
// road plays it.
class QuestBattleWorldsTest : public RuleSetBattleStage {
protected:
    // Plays each player turn until done() holds; false when the battle
    // stops somewhere else first (no battle screen, or too many turns).
    bool playUntil(const std::function<bool()>& done, int maxTurns = 30)
    {
        int turns = 0;
        // At 0.1 s a pass, 6000 passes are 600 s of waiting besides the turns themselves. Running
        // out adds no failure of its own: the caller gets false and has to assert the result.
        for (int guard = 0; guard < 6000; ++guard) {
            // Asked before the screen is looked at, because conditions such as the defeat scene's
            // come true only when the battle screen has made way for another.
            if (done()) {
                return true;
            }
            QuestNormalBattleScene* screen = battleScreen();
            if (screen == nullptr) {
                runFor(0.1);
                continue;
            }
            QuestWaveModel* current = m_battle->getCurrentQuestWaveModel();
            // SELF_MOVE marks the player's turn; the second condition keeps a turn that has
            // already been operated from being played and counted again.
            if (current->getWaveBattleState() == QuestWaveModel::SELF_MOVE &&
                !screen->getQuestCardSelfModel()->isOperateAll()) {
                // The count goes up before it is compared, so with the default of 30 the thirtieth
                // turn is still played and the thirty-first ends the loop unplayed.
                if (++turns > maxTurns) {
                    ADD_FAILURE() << "still fighting after " << maxTurns << " turns";
                    return false;
                }
                playTurn(screen);
            }
            runFor(0.1);
        }
        return done();
    }

    // The defeat world's battle, played until its defeat dialog; the
    // enemies' HP as they stood when the party fell.
    QuestBattleRecoveryConfirmScene* loseTheFirstFight(std::map<int, int>* woundedEnemies,
                                                       const std::string& script = "")
    {
        setUpQuest("defeat", true);
        // A fatal assertion in setUpQuest returns from setUpQuest alone, so it has to be noticed
        // here. ASSERT macros need a void function and this one returns a pointer; it therefore
        // reports with ADD_FAILURE and nullptr, and callers must check the pointer before they use
        // it.
        if (HasFatalFailure()) {
            return nullptr;
        }
        QuestNormalBattleScene* screen = openBattle();
        if (screen == nullptr) {
            ADD_FAILURE() << "no battle screen";
            return nullptr;
        }
        // The script goes in once the battle is open, so it can wrap functions already loaded, and
        // before the first turn, so it sees the first enemy move.
        if (!script.empty()) {
            runScript(script);
        }
        std::map<int, int> full = enemyHp(screen);
        std::map<int, int> lastSeen;
        // playUntil asks this on every pass, so lastSeen is refreshed while the first screen is up
        // and then keeps the last HP read before the defeat scene took over. The screen is only
        // read while it is still the running one.
        const bool lost = playUntil([screen, &lastSeen] {
            if (battleScreen() == screen) {
                lastSeen = enemyHp(screen);
            }
            return screenOf<QuestBattleRecoveryConfirmScene>() != nullptr;
        });
        if (!lost) {
            ADD_FAILURE() << "the defeat world's battle was not lost (state "
                          << m_battle->getCurrentQuestWaveModel()->getWaveBattleState() << ")";
            return nullptr;
        }
        EXPECT_EQ(wave(1)->getWaveBattleState(), QuestWaveModel::QUEST_LOST);
        EXPECT_EQ(wave(1)->getSelfTurnCnt(), 1) << "lost in the enemies' first turn";
        EXPECT_EQ(wave(1)->getEnemyTurnCnt(), 1);
        int wounds = 0;
        for (const auto& enemy : lastSeen) {
            EXPECT_GT(enemy.second, 0) << "enemy " << enemy.first << " still stands after one player turn";
            // Adds up the HP lost since the battle opened: enemies going from 1000 to 700 and from
            // 1000 to 1000 give 300 + 0 = 300, so one wounded enemy is enough for the check below.
            wounds += full[enemy.first] - enemy.second;
        }
        EXPECT_GT(wounds, 0) << "the player's first turn hurt the enemies";
        *woundedEnemies = lastSeen;
        QuestBattleRecoveryConfirmScene* defeat = screenOf<QuestBattleRecoveryConfirmScene>();
        // The scene may be up before its layer exists. Waiting here lets the callers tap the
        // layer's buttons at once.
        if (!pumpUntil([defeat] { return defeat->getRecoveryConfirmLayer() != nullptr; })) {
            ADD_FAILURE() << "no defeat dialog";
            return nullptr;
        }
        EXPECT_EQ(textOf(defeat->getRecoveryConfirmLayer(), "item_num"), "147個（自分用3個）");
        return defeat;
    }

    // A script run on the battle's state as it stands.
    static void runScript(const std::string& code)
    {
        // Globals set here stay in the state, which is how a script can replace a function now and
        // leave results for scriptText to read later.
        lua_State* L = velkaris::LuaConnectionManager::getInstance()->getLuaState();
        ASSERT_NE(L, nullptr);
        // luaL_dostring gives 0 on success; after an error the message lies on top of the stack,
        // where the failure text picks it up.
        ASSERT_EQ(luaL_dostring(L, code.c_str()), 0) << lua_tostring(L, -1);
    }

    // Evaluates a Lua expression and gives its value as text. tostring also covers numbers and
    // nil, so an entry that is not there reads "nil", while an empty string stands for a missing
    // state or a failed expression.
    static std::string scriptText(const std::string& expression)
    {
        lua_State* L = velkaris::LuaConnectionManager::getInstance()->getLuaState();
        if (L == nullptr || luaL_dostring(L, ("return tostring(" + expression + ")").c_str()) != 0) {
            return "";
        }
        // Copied before the pop, since Lua may collect the string once it has left the stack.
        const std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }

    // From the item-use question: consume, then the battle resumes with the
    // enemies as they were and is played to the win.
    void consumeAndWin(QuestBattleItemUseConfirmScene* itemUse, const std::map<int, int>& woundedEnemies)
    {
        ASSERT_TRUE(pumpUntil([itemUse] { return itemUse->getDialog() != nullptr; }));
        screentest::tapWidget(itemUse->getDialog(), "button1");
        ASSERT_TRUE(pumpUntil([] { return battleScreen() != nullptr; }));
        QuestNormalBattleScene* resumed = battleScreen();
        EXPECT_TRUE(resumed->isResume());
        // Has to be compared before playUntil goes on, as the next turn changes the HP.
        EXPECT_EQ(enemyHp(resumed), woundedEnemies) << "the enemies come back as they were";
        for (QuestCardSprite* card : resumed->getQuestCardSelfModel()->getQuestCardSpriteList()) {
            EXPECT_FALSE(card->isDead());
        }
        ASSERT_TRUE(playUntil([] { return screenOf<velkaris::StoryScene>() != nullptr; }))
            << "the battle is won after the continue";
        EXPECT_EQ(m_battle->getWaveResult(1), 1);
        EXPECT_EQ(m_battle->getWaveResult(2), 1);
        // The wave keeps its count across the continue: one turn before the defeat and at least
        // one after it make 2 or more.
        EXPECT_GE(wave(1)->getSelfTurnCnt(), 2);
    }
};

TEST_F(QuestBattleWorldsTest, TheDefeatWorldLosesTheFirstFightAndARecoveryItemWinsIt)
{
    std::map<int, int> wounded;
    QuestBattleRecoveryConfirmScene* defeat = loseTheFirstFight(&wounded);
    ASSERT_NE(defeat, nullptr);
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleItemUseConfirmScene>() != nullptr; }));
    consumeAndWin(screenOf<QuestBattleItemUseConfirmScene>(), wounded);
    // One request in all: the item was accepted at the first try and the rest of the battle asked
    // for no second continue.
    ASSERT_EQ(server().getRecords(kContinuePath).size(), 1u);
}

// The premium-currency continue: the server refuses the item once (as a
// road asks it to with a fault), the coins buy one, and it is spent.
TEST_F(QuestBattleWorldsTest, TheDefeatWorldsPremiumCurrencyBuysTheItemThatWinsIt)
{
    std::map<int, int> wounded;
    QuestBattleRecoveryConfirmScene* defeat = loseTheFirstFight(&wounded);
    ASSERT_NE(defeat, nullptr);
    // Set before the tap and limited to one use, so the first continue request is refused and the
    // one after the purchase gets the normal answer.
    gameserver::Fault refused = gameserver::Fault::resultType("0");
    refused.setTimes(1);
    server().setFault(kContinuePath, refused);
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleItemUseConfirmScene>() != nullptr; }));
    QuestBattleItemUseConfirmScene* itemUse = screenOf<QuestBattleItemUseConfirmScene>();
    ASSERT_TRUE(pumpUntil([itemUse] { return itemUse->getDialog() != nullptr; }));
    screentest::tapWidget(itemUse->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleVonuCoinPurchaseScene>() != nullptr; }));
    QuestBattleVonuCoinPurchaseScene* coins = screenOf<QuestBattleVonuCoinPurchaseScene>();
    ASSERT_TRUE(pumpUntil([coins] { return coins->getDialog() != nullptr; }));
    EXPECT_EQ(coins->getNotice(), nullptr) << "the balance covers the price";
    screentest::tapWidget(coins->getDialog(), "button1");
    // The purchase leads back to the item question, and the scene is looked up anew because
    // itemUse points to the one shown before the coins.
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleItemUseConfirmScene>() != nullptr; }));
    consumeAndWin(screenOf<QuestBattleItemUseConfirmScene>(), wounded);
    // A refused request is recorded as well: one refused and one accepted make 2, with a single
    // purchase between them.
    ASSERT_EQ(server().getRecords(kContinuePath).size(), 2u);
    EXPECT_EQ(server().getRecords("newquest/vonu_coin_purchase").size(), 1u);
}

TEST_F(QuestBattleWorldsTest, TheDefeatWorldAnswersTheGiveUp)
{
    std::map<int, int> wounded;
    QuestBattleRecoveryConfirmScene* defeat = loseTheFirstFight(&wounded);
    ASSERT_NE(defeat, nullptr);
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button2");
    // The model counts no waves once the game has let the battle go, so the exchange with the
    // server is over when the records are read.
    ASSERT_TRUE(pumpUntil([this] { return m_battle->getMaxWaveNo() == 0; }, 15.0))
        << "the give-up was answered with result 1 and the battle let go";
    const std::vector<gameserver::RequestRecord> giveUps = server().getRecords(kGiveUpPath);
    ASSERT_EQ(giveUps.size(), 1u);
    EXPECT_EQ(giveUps[0].getStatus(), 200);
    // The status only tells that the request was answered; the loss itself is in the posted JSON,
    // as the string "0".
    EXPECT_NE(giveUps[0].getField("json_data").find("\"quest_result\":\"0\""), std::string::npos);
    battleReleasedByTheGame();
}

// What a rule set may do: keep a card it was given (here: at the first
// enemy move) and read it in a later wave, or after the defeat screen and
// the continue, once the collector has let the earlier screen go. The battle keeps every card it handed to the scripts until the
// state closes, so the card read is the one kept, as it last stood.
const char* const kKeepsACard = "local move = createAiLogEnemyMove\n"
                                "SEEN = {}\n"
                                "function createAiLogEnemyMove(manager, summary)\n"
                                "  -- An earlier wave's layer, when nothing holds it, goes now.\n"
                                "  collectgarbage()\n"
                                "  collectgarbage()\n"
                                "  local wave = GlobalRef.wave()\n"
                                "  if KEPT == nil then\n"
                                "    KEPT = wave:getQuestCard%sModel():getQuestCardSpriteList()[0]\n"
                                "  end\n"
                                "  SEEN[#SEEN + 1] = wave:getWaveNo() .. ' ' .. KEPT:getCardName() .. ' ' .. "
                                "KEPT:getCurHpValue()\n"
                                "  return move(manager, summary)\n"
                                "end\n";

// Fills the template's one %s, so "Enemy" makes the script call getQuestCardEnemyModel and "Self"
// getQuestCardSelfModel; any other percent sign in the template would have to be doubled. The
// script must fit the 1024 bytes, as snprintf cuts off the rest and Lua would get a broken chunk.
// The wrapper keeps the first card it meets, appends "wave name HP" to SEEN at each enemy move and
// returns what the wrapped function returns, so the battle plays on as before. It collects twice
// because Lua frees an object with a finalizer only in the cycle after the one that finalizes it.
std::string keepsACardOf(const char* side)
{
    char code[1024];
    std::snprintf(code, sizeof(code), kKeepsACard, side);
    return code;
}

TEST_F(QuestBattleWorldsTest, AScriptReadsACardItKeptPastItsWavesScreen)
{
    ASSERT_NO_FATAL_FAILURE(setUpQuest("battle", true));
    QuestNormalBattleScene* first = openBattle();
    ASSERT_NE(first, nullptr);
    // Copied as text now, because later on the first screen is only compared by its pointer and
    // not read again.
    const std::string name = first->getQuestCardEnemyModel()->getQuestCardSpriteList().at(0)->getCardName();
    ASSERT_NO_FATAL_FAILURE(runScript(keepsACardOf("Enemy")));
    // Read at an enemy move of the second wave: the first wave's enemy, felled.
    ASSERT_TRUE(playUntil([] { return scriptText("SEEN[#SEEN]").rfind("2 ", 0) == 0; }));
    EXPECT_NE(battleScreen(), first);
    EXPECT_EQ(scriptText("SEEN[#SEEN]"), "2 " + name + " 0");
    // rfind with position 0 gives 0 only if the entry starts with the text. Wave and name are thus
    // fixed while the HP is left open, as it depends on the player's first turn.
    EXPECT_EQ(scriptText("SEEN[1]").rfind("1 " + name + " ", 0), 0u) << scriptText("SEEN[1]");
}

TEST_F(QuestBattleWorldsTest, AScriptReadsACardItKeptPastTheDefeatScreen)
{
    std::map<int, int> wounded;
    QuestBattleRecoveryConfirmScene* defeat = loseTheFirstFight(&wounded, keepsACardOf("Self"));
    ASSERT_NE(defeat, nullptr);
    // SEEN outlives the defeat, so its length is noted before the continue; a different length
    // then means that the resumed battle has logged an enemy move.
    const std::string seenBefore = scriptText("#SEEN");
    screentest::tapWidget(defeat->getRecoveryConfirmLayer(), "button1");
    ASSERT_TRUE(pumpUntil([] { return screenOf<QuestBattleItemUseConfirmScene>() != nullptr; }));
    QuestBattleItemUseConfirmScene* itemUse = screenOf<QuestBattleItemUseConfirmScene>();
    ASSERT_TRUE(pumpUntil([itemUse] { return itemUse->getDialog() != nullptr; }));
    screentest::tapWidget(itemUse->getDialog(), "button1");
    ASSERT_TRUE(pumpUntil([] { return battleScreen() != nullptr; }));
    // The card kept before the defeat is none of the resumed screen's: it
    // reads as it fell.
    ASSERT_TRUE(playUntil([&seenBefore] { return scriptText("#SEEN") != seenBefore; }));
    const std::string last = scriptText("SEEN[#SEEN]");
    // The HP is cut off at the last space because a card name may contain spaces: "1 Some Name 0"
    // gives " 0". With no space at all substr would throw, so that case ends the test first.
    ASSERT_NE(last.rfind(' '), std::string::npos) << last;
    EXPECT_EQ(last.substr(last.rfind(' ')), " 0") << last;
}

TEST_F(QuestBattleWorldsTest, TheScriptErrorWorldsSkillScriptStopsTheBattleAtItsFirstUse)
{
    ASSERT_NO_FATAL_FAILURE(setUpQuest("script-error", true));
    ASSERT_NE(openBattle(), nullptr);
    ASSERT_TRUE(playUntil([this] {
        return m_battle->getCurrentQuestWaveModel()->getWaveBattleState() == QuestWaveModel::SCRIPT_ERROR;
    }));
    EXPECT_EQ(wave(1)->getSelfTurnCnt(), 1) << "at the player's first attack";
    EXPECT_NE(velkaris::LuaBattleManager::getInstance()->getLuaErrorMessage().find("BrokenBlade"),
              std::string::npos)
        << velkaris::LuaBattleManager::getInstance()->getLuaErrorMessage();
    velkaris::SkillClassErrorDialogLayer* dialog = nullptr;
    // The error state can be set before the dialog is attached, so the screen's direct children
    // are searched again on each try. Without a battle screen the list is empty, and the first
    // match is kept.
    ASSERT_TRUE(pumpUntil([&dialog] {
        for (eng::Node* child : battleScreen() != nullptr ? battleScreen()->getChildren() : std::vector<eng::Node*>()) {
            dialog = dialog != nullptr ? dialog : dynamic_cast<velkaris::SkillClassErrorDialogLayer*>(child);
        }
        return dialog != nullptr;
    }));
    screentest::tapWidget(dialog, "button1");
    // The upload follows the tap with some delay; the battle is treated as released only after the
    // server has a record of it.
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords(kUploadPath).empty(); }, 15.0))
        << "the records are uploaded";
    battleReleasedByTheGame();
}

} // namespace
