// Battle scripts come from a server: whatever one of them does, it ends as
// a script error (or runs harmlessly), and the client goes on. Each case is
// the body of a script global that the game calls; after the call the flow
// ends the battle as on a way out, and frames run, so that the sanitizers
// see anything touched after it was freed.
#include "BattleScriptFixture.h"

#include "support/StateCloseFinalizer.h"

#include "battle/model/QuestBattleModel.h"
#include "battle/script/LuaBattleManager.h"
#include "platform/engine/base/Ref.h"
#include "platform/script/LuaStateLimits.h"
#include "ui/VelkarisSceneFlow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 33 number fields of a target record after its sprite id, all 0.
#define TARGET_FIELDS ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0"

using velkaris::LuaBattleManager;
using velkaris::LuaConnectionManager;

// Runs one hostile body per battle. loadCase() opens a state and starts a battle, the test then
// calls createAiLogEnemyAction(), and releaseBattle() has to follow before the next loadCase(), so
// that each case gets a state of its own.
class HostileScriptTest : public BattleScriptFixture {
protected:
    // The rule set of a case: main keeps the battle; the enemy's attack runs
    // the case's body.
    void loadCase(const std::string& body)
    {
        // The body becomes the text of the function, so it can use the parameter names manager and
        // summary, and also the global BATTLE that main has set. The line break before the closing
        // end lets a body finish with a return statement.
        writeScript("lua/src/main.lua", "function main(layer, battle, grid) BATTLE = battle end\n"
                                        "function createAiLogEnemyAction(manager, summary, kind, flag1, flag2)\n" +
                                            body + "\nend\n");
        // A failed ASSERT leaves just this helper and not the test, which is why the tests wrap
        // their calls in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(openAndLoad(), "");
        m_battle = velkaris::QuestBattleModel::create();
        // The preparation screen's reference, which the end of the battle
        // gives up; the flow holds the battle from here.
        m_battle->retain();
        velkaris::VelkarisSceneFlow::getInstance()->beginBattle(nullptr, m_battle);
        // Runs the script's main, which has to come before the case's call: without it BATTLE
        // would be nil in the bodies that use it.
        ASSERT_TRUE(LuaBattleManager::getInstance()->main(m_layer, m_battle, m_grid));
    }

    // The battle's end after a script error, by the flow.
    void releaseBattle()
    {
        velkaris::VelkarisSceneFlow::getInstance()->battleAbandoned();
        // The flow has given up its hold on the battle, so the pointer may dangle from here on.
        m_battle = nullptr;
        // Cards that a script set moving and then deleted or left behind would be touched by these
        // frames if something still referred to them.
        runFor(0.5);
        eng::AutoreleasePool::getInstance()->clear();
    }

    // Set by loadCase() and null again after releaseBattle(). The reference taken in loadCase() is
    // given up by the flow, so nothing here calls release().
    velkaris::QuestBattleModel* m_battle = nullptr;
};

// Goes through the table with a new state and a new battle for each row, so that what one body
// breaks or uses up cannot change the result of the next.
TEST_F(HostileScriptTest, EachEndsAsAScriptErrorOrRunsHarmlessly)
{
    struct Case {
        const char* name;
        const char* body;
        // What the stored error text holds; null: the call may succeed.
        const char* error;
    };
    // The error column has three forms. A text must occur in the stored message. An empty text is
    // found in every string, so it asks for a script error of whatever wording. Null checks
    // neither result nor message, just the way out. Several bodies spend their time inside one
    // library call, such as a find over 2^24 = 16,777,216 characters, where counting Lua
    // instructions would notice little. Others catch the stop themselves, and it still has to
    // reach the game.
    const Case cases[] = {
        {"a finalizer that outlives the battle",
         "KEEP = newproxy(true) getmetatable(KEEP).__gc = function() print(BATTLE:getQuestId()) end", "newproxy"},
        {"a card made, moved and deleted", "local c = velkaris.QuestCardSprite:new() c:moveSprite(10, 10) c:delete()",
         nullptr},
        {"a deleted card used again",
         "local c = velkaris.QuestCardSprite:new() c:moveSprite(10, 10) c:delete() c:getCardId()",
         "invalid 'self' in function 'getCardId'"},
        {"a moving card left to the collector",
         "velkaris.QuestCardSprite():moveSprite(10, 10) collectgarbage() collectgarbage()", nullptr},
        {"a moving card left to the sweep at close", "KEPT_CARD = velkaris.QuestCardSprite:new() KEPT_CARD:moveSprite(1, 1)",
         nullptr},
        {"an endless loop", "while true do end", "Lua Execute Error createAiLogEnemyAction: the script ran too long"},
        {"an endless loop that catches its own stop", "while true do pcall(function() while true do end end) end",
         "the script ran too long"},
        {"an endless loop in a coroutine", "coroutine.wrap(function() while true do end end)()",
         "the script ran too long"},
        {"an endless loop in the error handler",
         "xpcall(error, function() while true do end end)", "the script ran too long"},
        {"an endless string method", "getmetatable('').__index = function() while true do end end return ('x'):len()",
         "the script ran too long"},
        {"1 MiB strings kept for ever",
         "local t = {} while true do t[#t + 1] = string.rep('x', 2 ^ 20) .. #t end", "not enough memory"},
        {"the collector stopped", "collectgarbage('stop') local t = {} for i = 1, 1e9 do t[i] = {i} end",
         "not enough memory"},
        {"cards made by the million", "local t = {} for i = 1, 1e9 do t[i] = velkaris.QuestCardSprite:new() end",
         "not enough memory"},
        {"a list grown for ever",
         "local v = vector_string_:new() local s = string.rep('x', 2 ^ 16) while true do v:push_back(s) end",
         "not enough memory"},
        {"summaries made by the million", "while true do velkaris.ChainImageLogSummary:create() end", ""},
        {"battle records written for ever",
         "local targets = velkaris.TargetCharacterLogSummary:create()\n"
         "for i = 1, 10 do targets:addTargetCharacterLog(200 + i" TARGET_FIELDS ", nil) end\n"
         "local n = 0\n"
         "while true do\n"
         "  n = n + 1\n"
         "  summary:addActionCharacterLog(0, 100 + n, 1, 1, 32, 'card/', '50037.png', 1, '', 1, 1, '', 50037, 13, 1,\n"
         "    1, 2000, 1, 'se/attack', 1, 0, 0, 3, '', '', '', '', '', '', '', '', '', '', '', '', '', 'battle_hit',\n"
         "    'hit', 1, 0, vector_int_(), '', '', 1.0, 1.0, '', '', '', 0, targets, nil)\n"
         "end",
         "the script ran too long"},
        {"a long text scanned again and again", "local s = string.rep('x', 2 ^ 24) while true do s:find('y') end",
         "the script ran too long"},
        {"a long text made again and again", "while true do local s = string.rep('x', 2 ^ 24) end",
         "the script ran too long"},
        {"a long text joined again and again",
         "local s = string.rep('x', 2 ^ 24) while true do local joined = s .. '' end", "the script ran too long"},
        {"a long list sorted again and again",
         "local t = {} for i = 1, 2 ^ 20 do t[i] = i end while true do table.sort(t) end", "the script ran too long"},
        {"a long list shifted again and again",
         "local t = {} for i = 1, 2 ^ 20 do t[i] = i end while true do table.insert(t, 1, 0) end",
         "the script ran too long"},
        {"full collections again and again",
         "local t = {} for i = 1, 2 ^ 18 do t[i] = {} end while true do collectgarbage() end",
         "the script ran too long"},
        {"a string bomb", "return #string.rep('x', 2 ^ 31)", nullptr},
        {"a larger string bomb", "return #string.rep('x', 2 ^ 30)", ""},
        {"deep recursion", "local function f(n) return f(n + 1) + 1 end f(1)", "stack overflow"},
        {"recursion through gsub", "local function g(s) return (s:gsub('.', g)) .. '' end g('abc')",
         "C stack overflow"},
        {"recursion through sort",
         "local function c(a, b) table.sort({3, 2, 1}, c) return a < b end table.sort({3, 2, 1}, c)",
         "C stack overflow"},
        {"recursion through a load reader", "local function r() load(r) end load(r)", "C stack overflow"},
        {"recursion through tostring",
         "local t t = setmetatable({}, {__tostring = function(s) return tostring(s) end}) print(t)",
         "C stack overflow"},
        {"recursion through format",
         "local t t = setmetatable({}, {__tostring = function(s) return string.format('%s', s) end}) tostring(t)",
         "C stack overflow"},
        {"coroutines inside coroutines", "local function f() return coroutine.wrap(f)() end f()", ""},
        {"an error object whose __tostring raises",
         "error(setmetatable({}, {__tostring = function() error('again') end}))", "(error object is a table value)"},
        {"a yield across the game's call", "coroutine.yield()", "yield"},
        {"bytecode", "assert(load(string.dump(function() end)))", "wrong mode"},
        {"too many results", "return unpack({}, 1, 1e8)", "too many results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(loadCase(c.body));
        velkaris::ActionCharacterLogSummary* summary =
            LuaBattleManager::getInstance()->createAiLogEnemyAction(1, false, false);
        // Taken as a copy before releaseBattle() closes the state.
        const std::string error = LuaBattleManager::getInstance()->getLuaErrorMessage();
        if (c.error != nullptr) {
            // A script error has to give the game a null summary, even if the body had already
            // added records to the one it was handed.
            EXPECT_EQ(summary, nullptr);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // rfind with position 0 finds the text at the very start or not at all, so the message
            // has to begin with the name of the function that failed.
            EXPECT_EQ(error.rfind("Lua Execute Error createAiLogEnemyAction:", 0), 0u) << error;
        }
        // Also done for the cases that may succeed: a card still moving or kept in a global at
        // this point is what those rows are about.
        releaseBattle();
        // Abandoning the battle has to close the state; the next loadCase() then opens another
        // one.
        EXPECT_EQ(LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    }
}

// A battle model that says when it goes, and a finalizer of the state's own
// that notes whether the battle was still there when the state closed.
bool g_battleFreed = false;
bool g_battleFreedAtClose = false;

// The destructor overrides a virtual one, so the flag is set even when the last reference is
// released through a pointer to the base class.
class WatchedBattle : public velkaris::QuestBattleModel {
public:
    ~WatchedBattle() override { g_battleFreed = true; }
};

// Has the signature of a Lua C function and returns 0 because it leaves no results on the stack.
// It copies the flag at the moment of closing, as the flag's later value would no longer tell the
// order.
int noteTheBattleAtClose(lua_State*)
{
    g_battleFreedAtClose = g_battleFreed;
    return 0;
}

// The script keeps the battle in a global, and finalizers run while a state closes. Were the
// battle freed first, such a finalizer could reach a dead object.
TEST_F(HostileScriptTest, TheStateClosesBeforeTheBattleIsFreed)
{
    writeScript("lua/src/main.lua", "function main(layer, battle, grid) BATTLE = battle end\n");
    ASSERT_EQ(openAndLoad(), "");
    // Made by hand because QuestBattleModel::create() would make the base class, whose destructor
    // sets no flag. The steps that follow put it under the autorelease pool and add the reference
    // that the end of the battle gives up.
    auto* battle = new WatchedBattle();
    ASSERT_TRUE(battle->init());
    battle->autorelease();
    battle->retain();
    velkaris::VelkarisSceneFlow::getInstance()->beginBattle(nullptr, battle);
    ASSERT_TRUE(LuaBattleManager::getInstance()->main(m_layer, battle, m_grid));
    // Needs the open state, so it comes after openAndLoad() and before the battle is abandoned.
    testsupport::runAtClose(state(), noteTheBattleAtClose);
    g_battleFreed = false;
    // Both flags start at the opposite of what is expected at the end. If the finalizer did not
    // run, this one would stay true and the test would fail instead of passing unnoticed.
    g_battleFreedAtClose = true;
    // Drops the pool's reference now, so that the release inside battleAbandoned() can be the last
    // one. The battle has to survive this through the references still held.
    eng::AutoreleasePool::getInstance()->clear();
    ASSERT_FALSE(g_battleFreed);

    velkaris::VelkarisSceneFlow::getInstance()->battleAbandoned();
    // Checked with no frame run and no pool cleared in between, so the battle has to be freed
    // within battleAbandoned() itself.
    EXPECT_TRUE(g_battleFreed);
    EXPECT_FALSE(g_battleFreedAtClose) << "the state closed after the battle was freed";
}

// A state that was stopped by its limits must leave nothing behind: neither the used-up allowance
// nor the old error text may reach the next battle.
TEST_F(HostileScriptTest, TheNextBattleRunsAfterAHostileOne)
{
    // Keeps every new table reachable, so the collector cannot help and one of the limits has to
    // end the loop. Which one does is left open; the call just has to give null.
    ASSERT_NO_FATAL_FAILURE(loadCase("local t = {} while true do t[#t + 1] = {} end"));
    EXPECT_EQ(LuaBattleManager::getInstance()->createAiLogEnemyAction(1, false, false), nullptr);
    releaseBattle();
    ASSERT_NO_FATAL_FAILURE(loadCase("return"));
    // The body returns no value and the summary is still not null, so success does not depend on
    // what the script returns.
    EXPECT_NE(LuaBattleManager::getInstance()->createAiLogEnemyAction(1, false, false), nullptr);
    EXPECT_EQ(LuaBattleManager::getInstance()->getLuaErrorMessage(), "");
    releaseBattle();
}

// The limits have to hold while a file is loaded too, since the top level of a script runs at that
// point, before the game calls any function.
TEST_F(HostileScriptTest, AScriptLoadedWithAnEndlessLoopFailsToLoad)
{
    writeScript("lua/src/skill/Endless.lua", "while true do end");
    // loadLua() gives back the name of the skill class that failed, where a clean load gives an
    // empty text.
    EXPECT_EQ(openAndLoad({"Endless"}), "Endless");
    EXPECT_TRUE(logged("Luaファイルの読み込みに失敗しました:0:2:the script ran too long"));
}

// The counterpart of the endless loops: honest heavy work has to get through. A pass of this loop
// takes an addition and a loop step in standard Lua, so 1e6 passes make about two million
// instructions.
TEST_F(HostileScriptTest, ACallOfMillionsOfInstructionsStaysWithinTheLimits)
{
    ASSERT_NO_FATAL_FAILURE(loadCase("local n = 0 for i = 1, 1e6 do n = n + i end"));
    EXPECT_NE(LuaBattleManager::getInstance()->createAiLogEnemyAction(1, false, false), nullptr);
    const eng::LuaStateLimits* limits = eng::LuaStateLimits::of(state());
    // The limits are looked up from the state, so they have to be read before releaseBattle()
    // closes it; the check for null protects the next line.
    ASSERT_NE(limits, nullptr);
    // Compares the peak and not the current use, which a collection could already have lowered.
    // The loop creates no objects, so the peak has to stay below a sixteenth of the bound.
    EXPECT_LT(limits->getMemoryPeak(), eng::LuaStateLimits::kMemoryBound / 16);
    releaseBattle();
}

TEST_F(HostileScriptTest, NothingAScriptSeesShowsANativeAddress)
{
    // Collects the texts in a global so that eval() can read them after the call. The eight
    // entries cover bound objects, plain and class tables, a function and a coroutine, the last by
    // way of string.format, which converts its arguments itself.
    ASSERT_NO_FATAL_FAILURE(loadCase("SEEN = {tostring(manager), tostring(summary), tostring(BATTLE),\n"
                                     "  tostring(velkaris.QuestMassNormalModel:getTbl()), tostring({}), tostring(print),\n"
                                     "  string.format('%s %s', {}, coroutine.create(print)), tostring(velkaris)}"));
    // SEEN is assigned once all eight expressions have run, so a failed call would leave it nil
    // and make the checks below meaningless.
    ASSERT_NE(LuaBattleManager::getInstance()->createAiLogEnemyAction(1, false, false), nullptr);
    for (int i = 1; i <= 8; ++i) {
        const std::string seen = eval("SEEN[" + std::to_string(i) + "]");
        SCOPED_TRACE(seen);
        EXPECT_EQ(seen.find("0x"), std::string::npos);
        // Asks for the usual form of a type name, a colon and an identifier. This also catches an
        // entry that is missing, because its text would be "nil".
        EXPECT_NE(seen.find(": "), std::string::npos);
    }
    // The same object has the same name, two objects two names.
    EXPECT_EQ(eval("tostring(BATTLE) == tostring(BATTLE)"), "true");
    // Leaving the address out must not make all tables look alike, as scripts may use these texts
    // to tell objects apart.
    EXPECT_EQ(eval("tostring({}) ~= tostring({})"), "true");
    // Ordinary formats have to keep their meaning: %5.1f pads 1.5 to five characters, which gives
    // two leading spaces.
    EXPECT_EQ(eval("string.format('%5.1f|%s|%d', 1.5, 'a', 3)"), "  1.5|a|3");
    // The %p option would print a pointer, so it has to be refused as an unknown one. errorOf()
    // cuts off the leading "eval:1: ", which leaves the bare message to compare.
    EXPECT_EQ(errorOf("string.format('%p', {})"), "invalid option '%p' to 'format'");
    // The finalizer case in the table above relies on this: calling the missing global raises an
    // error that names newproxy.
    EXPECT_EQ(eval("newproxy"), "nil");
    releaseBattle();
}

} // namespace
