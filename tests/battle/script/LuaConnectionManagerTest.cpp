/*
 * Checks how LuaConnectionManager opens a Lua state, runs the battle scripts in a fixed order,
 * reports failures and closes the state. The tests write small scripts into a folder, load them
 * with openAndLoad() and read Lua globals to learn what ran. A load runs the fixed scripts, then
 * the skill scripts the caller names, then the entry scripts. The first failure ends it and its
 * name is the result, while an empty string means success. A missing file counts as run, so a test
 * has to write only the scripts it is about.
 */
#include "BattleScriptFixture.h"

#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/script/BattleLogKeeper.h"
#include "battle/script/LuaConnectionManager.h"
#include "platform/script/LuaEngine.h"
#include "platform/script/ScriptEngineManager.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::LuaConnectionManager;

// The fixed scripts below "lua/src/", in their order.
const std::vector<std::string> kFixed = {
    "constants", "GlobalRef", "TargetDto", "TargetDtoSummary", "dto", "SkillClassManager",
    "TutorialSkillClassManager", "BodyBlowManager", "DamageManager", "BaseSkill", "SkillFactory", "BaseNarration",
    "skill/NormalAttack", "skill/DefaultSkill", "skill/Trash1001", "skill/Trash1002", "skill/test/AttackBuf",
    "skill/test/AttackDeBuf", "skill/test/DefenceBuf", "skill/test/DefenceDeBuf", "skill/test/ShortDistanceDefenceBuf",
    "skill/test/LongDistanceDefenceBuf", "skill/test/FlightDefenceBuf", "skill/test/OneRecovery",
    "skill/test/TestAttack", "skill/test/BurnAttack", "skill/test/PoisonAttack", "skill/test/PalsyAttack",
    "skill/test/SilentAttack", "skill/test/SleepAttack", "skill/test/InstantDeath", "skill/test/ConfusionAttack",
    "skill/test/ExplodingHeatAttack", "skill/test/FreezingAttack", "skill/test/TemptationAttack",
    "skill/test/CharmAttack", "skill/test/OtoriAttack", "skill/TurnSkill008", "skill/TurnSkill009",
    "skill/TurnSkill010", "skill/TurnSkill011", "skill/TurnSkill012", "skill/TurnSkill013", "skill/TurnSkill014",
    "skill/TurnSkill015", "skill/TurnSkill021", "skill/TurnSkill026", "skill/TurnSkill027", "skill/TurnSkill110",
    "skill/TurnSkill127", "skill/TurnSkill135", "skill/TurnSkill140", "skill/TurnSkill141", "skill/TurnSkill142",
    "skill/TurnSkill143", "skill/TurnSkill144", "skill/TurnSkill147", "skill/TurnSkill148", "skill/TurnSkill151",
    "skill/TurnSkill153", "skill/TurnSkill155", "skill/TurnSkill158", "skill/TurnSkill163", "skill/TurnSkill174",
    "skill/TurnSkill203", "skill/TurnSkill2077", "skill/TurnSkill226", "skill/TurnSkill312", "skill/TurnSkill3001",
    "skill/TurnSkill5000", "skill/TurnSkill5001", "skill/TurnSkill5002", "skill/BeforeSkill173",
    "skill/TurnSkill155", "skill/TurnSkill2087",
};

// The entry scripts below "lua/src/", in their order; they run after the skill scripts.
const std::vector<std::string> kEntries = {
    "action", "action_tutorial", "narration", "main", "move", "move_tutorial", "QuestChainModel", "turn_behind",
    "var_effect_end",
};

// Gives the part after the last slash: "skill/test/OneRecovery" becomes "OneRecovery". Without a
// slash rfind returns npos, and npos + 1 wraps round to 0, so the whole name comes back.
std::string shortName(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// The scripts leave their trace in a Lua global, so the log has to be read while the state is
// still open.
class LuaConnectionManagerTest : public BattleScriptFixture {
protected:
    // Every script of the tree appends its name to LOAD_LOG; fixed script 12
    // is a file without extension, beside a decoy that has one.
    void writeLoggingTree(const std::vector<std::string>& skills)
    {
        for (const std::string& name : kFixed) {
            const std::string path = "lua/src/" + name + (name == "BaseNarration" ? "" : ".lua");
            // TurnSkill155 stands twice in kFixed, so its file is written twice with the same
            // text. It is one file that the load runs two times.
            writeScript(path, logging(shortName(name)));
        }
        writeScript("lua/src/BaseNarration.lua", logging("decoy"));
        for (const std::string& name : skills) {
            writeScript("lua/src/skill/" + name + ".lua", logging(name));
        }
        for (const std::string& name : kEntries) {
            writeScript("lua/src/" + name + ".lua", logging(name));
        }
    }

    static std::string logging(const std::string& name)
    {
        // "or {}" lets whichever script runs first create the list, so the log also works when the
        // load stops early.
        return "LOAD_LOG = LOAD_LOG or {}\nLOAD_LOG[#LOAD_LOG + 1] = \"" + name + "\"\n";
    }

    static std::vector<std::string> loadLog()
    {
        std::vector<std::string> names;
        // Without a list, "LOAD_LOG and #LOAD_LOG or 0" yields 0, so std::stoi gets a number even
        // if no script ran.
        const int count = std::stoi(eval("LOAD_LOG and #LOAD_LOG or 0"));
        for (int i = 1; i <= count; ++i) {
            names.push_back(eval("LOAD_LOG[" + std::to_string(i) + "]"));
        }
        return names;
    }
};

TEST_F(LuaConnectionManagerTest, RunsTheFixedTheSkillAndTheEntryScriptsInOrder)
{
    // The second name contains dots and is used as a file name just as it is; the dots do not turn
    // into folders.
    writeLoggingTree({"TurnSkill999", "logics.battle.actions.BeforeSkill005"});
    EXPECT_EQ(openAndLoad({"TurnSkill999", "logics.battle.actions.BeforeSkill005", "TurnSkill999", ""}), "");

    std::vector<std::string> expected;
    for (const std::string& name : kFixed) {
        expected.push_back(shortName(name));
    }
    // Repeats run again; an empty name looks for "lua/src/skill/.lua",
    // which is missing and so counts as run.
    for (const char* name : {"TurnSkill999", "logics.battle.actions.BeforeSkill005", "TurnSkill999"}) {
        expected.push_back(name);
    }
    expected.insert(expected.end(), kEntries.begin(), kEntries.end());
    EXPECT_EQ(loadLog(), expected);
    // Number 74 ran TurnSkill155 a second time; the decoy never ran.
    EXPECT_EQ(expected[60], "TurnSkill155");
    // Indexes count from 0, so 73 is script number 74 and 60 is number 61.
    EXPECT_EQ(expected[73], "TurnSkill155");
}

TEST_F(LuaConnectionManagerTest, FixedScript12IsLookedForWithoutExtension)
{
    writeScript("lua/src/BaseNarration.lua", "RAN = 'decoy'\n");
    EXPECT_EQ(openAndLoad(), "") << "only a file named exactly lua/src/BaseNarration would run";
    // The result of the load would not tell, since a missing script counts as run. The unset
    // global shows that the file with the extension was passed over.
    EXPECT_EQ(eval("RAN"), "nil");
}

TEST_F(LuaConnectionManagerTest, AFailureStopsTheLoadAndNamesTheScript)
{
    // broken is the path that gets a syntax error, and expected is the name the load must return,
    // without folders. lastRun is the script just before it in the order: for the first skill
    // script that is TurnSkill2087, the last of the fixed ones.
    struct Case {
        const char* broken;
        std::vector<std::string> skills;
        const char* expected;
        const char* lastRun;
    };
    const Case cases[] = {
        {"lua/src/GlobalRef.lua", {"TurnSkill999"}, "GlobalRef", "constants"},
        {"lua/src/skill/TurnSkill999.lua", {"TurnSkill999", "Other"}, "TurnSkill999", "TurnSkill2087"},
        {"lua/src/var_effect_end.lua", {}, "var_effect_end", "turn_behind"},
        {"lua/src/skill/test/OtoriAttack.lua", {}, "OtoriAttack", "CharmAttack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        writeLoggingTree({"TurnSkill999", "Other"});
        // Has to follow writeLoggingTree(), which would otherwise put a working script back over
        // the broken one.
        copyFixture("syntax_error.lua", c.broken);
        EXPECT_EQ(openAndLoad(c.skills), c.expected);
        const std::vector<std::string> ran = loadLog();
        // back() on an empty vector is undefined, so the test stops here if nothing ran.
        ASSERT_FALSE(ran.empty());
        EXPECT_EQ(ran.back(), c.lastRun) << "nothing after the failing script ran";
        writeScript(c.broken, logging("repaired"));
    }
}

TEST_F(LuaConnectionManagerTest, ASkillClassThatNamesAnotherFileIsRefusedByItsName)
{
    // Both files really exist. A missing file would count as run, so only with these in place do
    // the checks show that the name itself is refused: "../secret" below lua/src/skill/ would lead
    // to this very file.
    writeScript("lua/src/secret.lua", "SECRET_RAN = true\n");
    writeScript("lua/src/skill/x/y.lua", "SECRET_RAN = true\n");
    for (const char* name : {"../secret", "x/y", "x\\y", "..", "a..b"}) {
        SCOPED_TRACE(name);
        // A refused name stops the load like a broken script, but it is returned whole, with its
        // slashes. Two dots in a row are enough for a refusal, as "a..b" shows.
        EXPECT_EQ(openAndLoad({"TurnSkill001", name, "TurnSkill002"}), name);
        EXPECT_EQ(eval("SECRET_RAN"), "nil");
    }
    // A single dot is part of the stand-in's own class names.
    writeScript("lua/src/skill/logics.battle.actions.BeforeSkill006.lua", "SKILL_RAN = true\n");
    EXPECT_EQ(openAndLoad({"logics.battle.actions.BeforeSkill006"}), "");
    EXPECT_EQ(eval("SKILL_RAN"), "true");
}

TEST_F(LuaConnectionManagerTest, FailuresAreLoggedWithBothStatusesAndTheMessageOneLineLate)
{
    struct Case {
        const char* fixture;
        const char* logLine;
    };
    const Case cases[] = {
        {"error_on_line_3.lua", "Luaファイルの読み込みに失敗しました:0:2:[string \"...\"]:4: x"},
        {"syntax_error.lua", "Luaファイルの読み込みに失敗しました:3:0:[string \"...\"]:3:"},
        {"error_object_table.lua", "Luaファイルの読み込みに失敗しました:0:2:(error object is a table value)"},
        {"top_level_yield.lua", "Luaファイルの読み込みに失敗しました:0:1:"},
    };
    // The yield has to be the last case, as the checks after the loop look at the state it leaves
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        copyFixture(c.fixture, "lua/src/dto.lua");
        // Empties the log, so a line from an earlier case cannot satisfy this one.
        eng::Log::getInstance()->clear();
        EXPECT_EQ(openAndLoad(), "dto");
        EXPECT_TRUE(logged(c.logLine));
    }
    // The yield stopped its chunk halfway.
    EXPECT_EQ(eval("REACHED"), "1");
    EXPECT_FALSE(LuaConnectionManager::getInstance()->loadLua(std::string("lua/src/constants.lua")))
        << "a suspended main thread runs no further script";
}

TEST_F(LuaConnectionManagerTest, APrecompiledChunkDoesNotLoad)
{
    // A separate state makes the bytecode, since the battle state is not needed for it and is
    // opened only below.
    lua_State* compiler = luaL_newstate();
    luaL_openlibs(compiler);
    ASSERT_EQ(luaL_dostring(compiler, "return string.dump(function() BYTECODE_RAN = true end)"), 0);
    std::size_t length = 0;
    const char* bytes = lua_tolstring(compiler, -1, &length);
    // Bytecode contains zero bytes, so the string is built with its length. The bytes belong to
    // the compiler state and have to be written out before lua_close() frees them.
    writeScript("lua/src/main.lua", std::string(bytes, length));
    lua_close(compiler);

    // Lua knows a binary chunk by its first byte. The line break put before the text takes that
    // place, so the bytes are read as source and do not compile.
    EXPECT_EQ(openAndLoad(), "main");
    EXPECT_EQ(eval("BYTECODE_RAN"), "nil");
}

TEST_F(LuaConnectionManagerTest, TheTextHandedToTheCompilerStartsEachLineWithALineBreak)
{
    struct Case {
        const char* content;
        const char* text;
    };
    // A line break goes before each line and the one at the end of the file is dropped, so "a\nb"
    // and "a\nb\n" give the same text. A carriage return stays. An empty file has no lines and
    // gives nothing, while "\n" is one empty line and gives one break.
    const Case cases[] = {
        {"a\nb", "\na\nb"}, {"a\nb\n", "\na\nb"}, {"a\r\nb", "\na\r\nb"}, {"", ""}, {"\n", "\n"},
    };
    LuaConnectionManager* manager = LuaConnectionManager::getInstance();
    for (const Case& c : cases) {
        writeScript("text.lua", c.content);
        EXPECT_EQ(manager->getScriptFileVectorData(m_folder.writable() + "text.lua"), c.text) << c.content;
    }
    // A missing file reads just like an empty one, which fits the rule that a missing script
    // counts as run.
    EXPECT_EQ(manager->getScriptFileVectorData(m_folder.writable() + "missing.lua"), "");
}

TEST_F(LuaConnectionManagerTest, TheStateIsASandbox)
{
    ASSERT_EQ(openAndLoad(), "");
    EXPECT_EQ(eng::ScriptEngineManager::getInstance()->getScriptEngine(), eng::LuaEngine::getInstance());
    // os itself stays a table, so os.execute reads as nil and does not raise an error for indexing
    // nil.
    for (const char* absent : {"io", "package", "require", "debug", "ffi", "jit", "dofile", "loadfile", "os.execute",
                               "os.remove", "os.getenv", "tolua"}) {
        EXPECT_EQ(eval(absent), "nil") << absent;
    }
    for (const char* present : {"os.time", "os.clock", "os.date", "math.floor", "string.format", "table.insert"}) {
        EXPECT_EQ(eval("type(" + std::string(present) + ")"), "function") << present;
    }
    EXPECT_EQ(eval("type(velkaris.QuestCardSprite)"), "table");
    EXPECT_EQ(eval("type(vector_int_)"), "table");
}

TEST_F(LuaConnectionManagerTest, InitClosesAStateStillOpenAndCloseCanBeCalledTwice)
{
    LuaConnectionManager* manager = LuaConnectionManager::getInstance();
    ASSERT_EQ(openAndLoad(), "");
    // One global marks this state, and the script's summary gives the log keeper something to
    // hold.
    ASSERT_EQ(run("OLD_STATE = true; kept = velkaris.TargetCharacterLogSummary:create()"), "");
    EXPECT_EQ(velkaris::BattleLogKeeper::getInstance()->getKeptCount(), 1u);

    // A battle left without close: the next one starts afresh.
    manager->init();
    ASSERT_NE(state(), nullptr);
    // The missing mark proves that this is a new state. Comparing pointers would not, as a new
    // state may get the address of the old one.
    EXPECT_EQ(eval("OLD_STATE"), "nil");
    EXPECT_EQ(velkaris::BattleLogKeeper::getInstance()->getKeptCount(), 0u) << "the old battle's logs are freed";

    manager->close();
    EXPECT_EQ(manager->getLuaState(), nullptr);
    manager->close();
    EXPECT_EQ(manager->getLuaState(), nullptr);
    // Given a string, loadLua runs one script and returns a bool. Given a list of skill names, it
    // runs the whole order and returns the name of the script that failed.
    EXPECT_FALSE(manager->loadLua(std::string("lua/src/main.lua")));
    EXPECT_EQ(manager->loadLua(std::vector<std::string>{}), "constants") << "no state: the first script fails";
}

} // namespace
