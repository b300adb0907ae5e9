/*
 * Calls the Lua entry functions of the battle scripts through LuaBattleManager and checks three
 * things: what the script was given, what came back, and what is kept after a failure. The set-up
 * puts a recording script in place of main.lua, so the text of the latest call can be read from
 * the end of the Lua list CALLS. Tests that need a failure replace a global Lua function, make the
 * call from C++, then read the null or false result together with getLuaErrorMessage(). That text
 * is kept outside the Lua state, so it can still be read after the state is closed.
 */
#include "BattleScriptFixture.h"

#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/script/LuaBattleManager.h"
#include "platform/engine/nodes/Layer.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using velkaris::LuaBattleManager;

// Loads the recording script anew for a test, while the manager is reached through getInstance()
// and does not belong to the fixture.
class LuaBattleManagerTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        // Must come before openAndLoad(), which runs the file. "main" is one of the entry scripts
        // of the load, so nothing else has to name it.
        copyFixture("recording_entries.lua", "lua/src/main.lua");
        // An empty string means that the load succeeded; otherwise it is the name of the script
        // that failed. A fatal failure here keeps the test body from running without its scripts.
        ASSERT_EQ(openAndLoad(), "");
    }

    static LuaBattleManager* manager() { return LuaBattleManager::getInstance(); }
    // #CALLS is the index of the last element, because Lua lists count from 1. With nothing
    // recorded it reads CALLS[0], which is nil.
    static std::string lastCall() { return eval("CALLS[#CALLS]"); }
};

TEST_F(LuaBattleManagerTest, EveryEntryGetsItsArgumentsAndItsSummaryBackFilled)
{
    // run makes one call and tells whether the summary holds what the script put into it. seen is
    // the text the script must have recorded: the function's name, the types of the objects and
    // the values of the numbers. call only labels a failure.
    struct Case {
        const char* call;
        std::function<bool()> run;
        const char* seen;
    };
    // C++ and Lua names need not agree: debugMain() reaches the global debugmain, and test()
    // reaches test1.
    const Case cases[] = {
        {"createAiLogEnemyMove",
         [] {
             auto* moves = manager()->createAiLogEnemyMove();
             // The null check comes first, so a failed call ends as a plain false and not as a
             // crash. Indexes count from 0: the one move is number 0, and getNextPos(1) is the
             // second of its ten positions.
             return moves != nullptr && moves->getEnemyMoveLogListCount() == 1
                    && moves->getEnemyMoveLog(0)->getNextPosListCount() == 10
                    && moves->getEnemyMoveLog(0)->getNextPos(1) == 22;
         },
         "createAiLogEnemyMove(LuaBattleManager,EnemyMoveLogSummary)"},
        {"createAiLogEnemyMoveTutorial",
         [] {
             auto* moves = manager()->createAiLogEnemyMoveTutorial();
             return moves != nullptr && moves->getEnemyMoveLog(0)->getSpriteId() == 202;
         },
         "createAiLogEnemyMoveTutorial(LuaBattleManager,EnemyMoveLogSummary)"},
        {"createAiLogSelfAction(1, true): flags are the integers 1 and 0",
         [] {
             // A script has to compare the flag with 1. In Lua the number 0 counts as true, so a
             // bare "if flag" would also hold for false.
             auto* actions = manager()->createAiLogSelfAction(1, true);
             return actions != nullptr && actions->getActionCharacterLogListCount() == 1;
         },
         "createAiLogSelfAction(LuaBattleManager,ActionCharacterLogSummary,number:1,number:1)"},
        {"createAiLogSelfAction(2, false)",
         [] { return manager()->createAiLogSelfAction(2, false) != nullptr; },
         "createAiLogSelfAction(LuaBattleManager,ActionCharacterLogSummary,number:2,number:0)"},
        {"createAiLogSelfActionTutorial",
         [] { return manager()->createAiLogSelfActionTutorial() != nullptr; },
         "createAiLogSelfActionTutorial(LuaBattleManager,ActionCharacterLogSummary)"},
        {"createAiLogEnemyAction(1, true, false)",
         [] {
             // Two different flags show that their order is kept: true, false arrives as 1, 0.
             auto* actions = manager()->createAiLogEnemyAction(1, true, false);
             return actions != nullptr && actions->getActionCharacterLog(0)->getSpriteId() == 101;
         },
         "createAiLogEnemyAction(LuaBattleManager,ActionCharacterLogSummary,number:1,number:1,number:0)"},
        {"createTurnBehindAiLogSelfAction",
         [] {
             // From here on the create functions hand over the summary alone, without the manager
             // as first argument.
             auto* effects = manager()->createTurnBehindAiLogSelfAction();
             return effects != nullptr && effects->getTurnBehindLog(0)
                                                  ->getTurnBehindCharacterLogSummary()
                                                  ->getTurnBehindCharacterLog(0)
                                                  ->getDamageValue()
                                              == 100;
         },
         "createTurnBehindAiLogSelfAction(TurnBehindLogSummary)"},
        {"createTurnBehindAiLogEnemyAction",
         [] { return manager()->createTurnBehindAiLogEnemyAction() != nullptr; },
         "createTurnBehindAiLogEnemyAction(TurnBehindLogSummary)"},
        {"createVarEffectEndAiLogSelfAction",
         [] {
             // The name sits three levels down, so this also shows that nested summaries filled by
             // the script are still attached when the call returns.
             auto* cards = manager()->createVarEffectEndAiLogSelfAction();
             return cards != nullptr && cards->getVarEffectEndCharacterLog(0)
                                                ->getVarEffectEndSkillLogSummary()
                                                ->getVarEffectEndSkillLog(0)
                                                ->getSkillSsbsAnimeName()
                                            == "battle_buff";
         },
         "createVarEffectEndAiLogSelfAction(VarEffectEndCharacterLogSummary)"},
        {"createVarEffectEndAiLogEnemyAction",
         [] { return manager()->createVarEffectEndAiLogEnemyAction() != nullptr; },
         "createVarEffectEndAiLogEnemyAction(VarEffectEndCharacterLogSummary)"},
        {"createNarrationLogSelfAction",
         [] {
             auto* lines = manager()->createNarrationLogSelfAction();
             return lines != nullptr && lines->getLineNarrationLog(0)->getLineMessage() == "self";
         },
         "createNarrationLogSelfAction(LineNarrationLogSummary)"},
        {"createNarrationLogEnemyAction",
         [] {
             auto* lines = manager()->createNarrationLogEnemyAction();
             // 2.5 has an exact binary form, so comparing with == is sound even after the way from
             // a Lua number to a float.
             return lines != nullptr && lines->getLineNarrationLog(0)->getDisplayTime() == 2.5f;
         },
         "createNarrationLogEnemyAction(LineNarrationLogSummary)"},
        {"debugMain", [] { return manager()->debugMain(); }, "debugmain()"},
        {"test", [] { return manager()->test(); }, "test1(QuestMassNormalModel)"},
    };
    // The height is compared after each case, so a leftover value is pinned on the call that left
    // it. lastCall() runs in between and has to leave the stack level as well.
    const int top = lua_gettop(state());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_TRUE(c.run());
        EXPECT_EQ(lastCall(), c.seen);
        EXPECT_EQ(manager()->getLuaErrorMessage(), "");
        EXPECT_EQ(lua_gettop(state()), top) << "a call leaves the stack as it found it";
    }
}

TEST_F(LuaBattleManagerTest, MainGetsTheLayerTheBattleAndAGridEvenInTheFirstWave)
{
    eng::Layer* layer = eng::Layer::create();
    velkaris::QuestBattleModel* battle = velkaris::QuestBattleModel::create();
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->getQuestMassModel(), nullptr) << "no grid before the first wave's screen sets one";
    EXPECT_TRUE(manager()->main(layer, battle, battle->getQuestMassModel()));
    // The third argument was null in C++, yet the script sees a QuestMassNormalModel: main()
    // supplies a grid when it is given none.
    EXPECT_EQ(lastCall(), "main(Layer,QuestBattleModel,QuestMassNormalModel)");
    EXPECT_EQ(eval("MAIN_SAW_CARD"), "199") << "the grid the scripts got works on the board";
    EXPECT_EQ(manager()->getLayer(), layer);
    EXPECT_EQ(manager()->getQuestBattleModel(), battle);
    // A caller can therefore get null here after a successful main(), although the scripts did
    // have a grid to work on.
    EXPECT_EQ(manager()->getQuestMassNormalModel(), nullptr) << "what the scene gave is what is kept";

    // A local object that the scripts can still reach as LAST_GRID. The state is closed below,
    // before the grid goes out of scope.
    velkaris::QuestMassNormalModel grid;
    EXPECT_TRUE(manager()->main(layer, battle, &grid));
    EXPECT_EQ(eval("LAST_GRID:getSpriteIdWithMassNo(35)"), "0");
    EXPECT_EQ(manager()->getQuestMassNormalModel(), &grid);
    // The layer stays alive while the state holds it; closing the state lets go.
    velkaris::LuaConnectionManager::getInstance()->close();
    // Comes after the close, when the state no longer holds the layer, so what is left in the pool
    // is released within this test.
    eng::AutoreleasePool::getInstance()->clear();
}

TEST_F(LuaBattleManagerTest, AScriptErrorGivesNullAndAnErrorTextThatOutlivesTheState)
{
    // Setting the global to nil takes the function away, so the manager ends up calling nil. Lua
    // reports that as a runtime error, status 2.
    ASSERT_EQ(run("createAiLogEnemyAction = nil"), "");
    EXPECT_EQ(manager()->createAiLogEnemyAction(1, false, false), nullptr);
    // The kept text has a blank between the colon and the status, the log line below has none.
    // Both forms are fixed here.
    EXPECT_EQ(manager()->getLuaErrorMessage(), "Lua Execute Error createAiLogEnemyAction: 2 attempt to call a nil value");
    EXPECT_TRUE(logged("Lua Execute Error createAiLogEnemyAction:2 attempt to call a nil value"));
    // The next call starts clean.
    EXPECT_NE(manager()->createAiLogEnemyMove(), nullptr);
    // A call that succeeds empties the text, so a message left by an earlier failure does not
    // linger.
    EXPECT_EQ(manager()->getLuaErrorMessage(), "");

    // script redefines one global function so that it fails, call reaches it through the manager,
    // and text is how the kept message must begin.
    struct Case {
        const char* script;
        std::function<bool()> call;
        const char* text;
    };
    // Level 0 in error() keeps Lua from adding a position, so the text is predictable. The per
    // cent sign shows that the message is passed on as data: in a printf format "% o" would be
    // read as a conversion. Error objects that are not strings are described by their type.
    // debugMain() reports under the name main. In the last case "f() + 1" is no tail call, so the
    // recursion uses up the Lua stack.
    const Case cases[] = {
        {"function main() error('50% off', 0) end",
         [] { return manager()->main(nullptr, nullptr, nullptr); }, "Lua Execute Error main: 2 50% off"},
        {"function createTurnBehindAiLogSelfAction() error({}) end",
         [] { return manager()->createTurnBehindAiLogSelfAction() != nullptr; },
         "Lua Execute Error createTurnBehindAiLogSelfAction: 2 (error object is a table value)"},
        {"function createNarrationLogEnemyAction() error() end",
         [] { return manager()->createNarrationLogEnemyAction() != nullptr; },
         "Lua Execute Error createNarrationLogEnemyAction: 2 (error object is a nil value)"},
        {"function debugmain() error('dbg', 0) end", [] { return manager()->debugMain(); },
         "Lua Execute Error main: 2 dbg"},
        {"function createVarEffectEndAiLogEnemyAction() local function f() return f() + 1 end f() end",
         [] { return manager()->createVarEffectEndAiLogEnemyAction() != nullptr; },
         "Lua Execute Error createVarEffectEndAiLogEnemyAction: 2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(run(c.script), "");
        EXPECT_FALSE(c.call());
        // rfind with position 0 can match only at the very start, which makes it a "begins with"
        // test. The overflow case needs this, as its text goes on with details from Lua.
        EXPECT_EQ(manager()->getLuaErrorMessage().rfind(c.text, 0), 0u) << manager()->getLuaErrorMessage();
    }
    // test() leaves the text as it is.
    ASSERT_EQ(run("function test1() error('t', 0) end"), "");
    // The failure is logged under "test", but the kept text is still the one from the last case of
    // the loop.
    EXPECT_FALSE(manager()->test());
    EXPECT_TRUE(logged("Lua Execute Error test:2 t"));
    EXPECT_EQ(manager()->getLuaErrorMessage().rfind("Lua Execute Error createVarEffectEndAiLogEnemyAction:", 0), 0u);

    // The battle screen closes the state first, then reads the text.
    const std::string last = manager()->getLuaErrorMessage();
    velkaris::LuaConnectionManager::getInstance()->close();
    // last is a copy made before the close, so the text from before is compared with the text from
    // after it.
    EXPECT_EQ(manager()->getLuaErrorMessage(), last);
    // Without a state every call fails, and says so.
    EXPECT_EQ(manager()->createAiLogSelfAction(1, false), nullptr);
    // No Lua code ran, so there is no Lua status to report; -1 lies outside Lua's own codes, which
    // are not negative.
    EXPECT_EQ(manager()->getLuaErrorMessage(),
              "Lua Execute Error createAiLogSelfAction: -1 the battle script state is closed");
    EXPECT_FALSE(manager()->main(nullptr, nullptr, nullptr));
}

TEST_F(LuaBattleManagerTest, AGlobalTableThatFailsItsLookupsIsAScriptErrorNotTheEndOfTheProcess)
{
    // Lua consults __index only for a key that is absent, hence the nil first. Looking up the
    // function then raises an error itself, so the lookup has to happen inside the protected call;
    // outside it, Lua would go to its panic handler and end the process.
    ASSERT_EQ(run("createAiLogEnemyMove = nil\n"
                  "setmetatable(_G, { __index = function(_, name) error('no ' .. name, 0) end })"),
              "");
    EXPECT_EQ(manager()->createAiLogEnemyMove(), nullptr);
    EXPECT_EQ(manager()->getLuaErrorMessage(), "Lua Execute Error createAiLogEnemyMove: 2 no createAiLogEnemyMove");
}

TEST_F(LuaBattleManagerTest, TheManagerHandedToTheScriptsIsNeverTheirsToDelete)
{
    ASSERT_EQ(run("function createAiLogEnemyMove(manager, summary)\n"
                  "  DELETE_ERROR = select(2, pcall(function() manager:delete() end))\n"
                  "  OWN = velkaris.LuaBattleManager:new()\n"
                  "  OWN:delete()\n"
                  "  velkaris.LuaBattleManager()\n"
                  "  manager:delete()\n"
                  "end"),
              "");
    EXPECT_EQ(manager()->createAiLogEnemyMove(), nullptr);
    const std::string refusal =
        "error in function 'delete': the object is not the script's own (only what 'new' made may be deleted)";
    EXPECT_EQ(eval("DELETE_ERROR"), "test:2: " + refusal);
    EXPECT_EQ(manager()->getLuaErrorMessage(), "Lua Execute Error createAiLogEnemyMove: 2 test:6: " + refusal);
    // Two passes, because an object with a finalizer is finalized in one collection and its memory
    // is freed in a later one.
    EXPECT_EQ(run("collectgarbage() collectgarbage()"), "");
    // Still the one manager, and it still works.
    ASSERT_EQ(run("function createAiLogEnemyMove(manager, summary) SAME = manager end"), "");
    EXPECT_NE(manager()->createAiLogEnemyMove(), nullptr);
    // The metatable is still the bound class, so the refused deletes and the collection did not
    // spoil the script's view of the manager.
    EXPECT_EQ(eval("getmetatable(SAME) == velkaris.LuaBattleManager"), "true");
}

TEST_F(LuaBattleManagerTest, ServesTheWaveModelAsItsScriptBridge)
{
    // Held by its base type, so the call below goes the way the wave model takes, through the
    // interface and not through LuaBattleManager.
    velkaris::QuestBattleScriptBridge* bridge = LuaBattleManager::getInstance();
    velkaris::QuestBattleScriptBridge::setInstance(bridge);
    EXPECT_NE(velkaris::QuestBattleScriptBridge::getInstance()->createAiLogEnemyAction(1, false, true), nullptr);
    // The flags are the reverse of the earlier case: false, true arrives as 0, 1.
    EXPECT_EQ(lastCall(), "createAiLogEnemyAction(LuaBattleManager,ActionCharacterLogSummary,number:1,number:0,number:1)");
    // The bridge is a static setting, so it is taken back here and does not reach into later
    // tests.
    velkaris::QuestBattleScriptBridge::setInstance(nullptr);
}

} // namespace
