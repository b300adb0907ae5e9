/*
 * Checks the Lua test harness from its path and text helpers up to the holder that keeps a script
 * state between calls. LuaRun and the holder report how a script ended by writing to the engine
 * log, so linesWith picks lines out of that log and the tests count them. Where earlier lines
 * would disturb a count, the log is cleared first. The binding test uses a Lua stack of its own
 * and reads the error text of each script instead.
 */
#include "DebugStage.h"

#include "debug/LuaRun.h"
#include "debug/Singleton.h"
#include "debug/luaTestClass_glue.h"
#include "debug/sampleClass.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaStack.h"

#include <lua.hpp>

#include <ctime>
#include <string>
#include <vector>

namespace {

// Matches a fragment anywhere in the line and keeps the log's order. A search for the success text
// therefore also finds the lines that have a star in front of it.
std::vector<std::string> linesWith(const std::string& fragment)
{
    std::vector<std::string> lines;
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        if (line.find(fragment) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

class LuaHarnessTest : public debugtest::DebugStageTest {};

TEST_F(LuaHarnessTest, PathsAndTextsAreMadeAsTheHarnessNeedsThem)
{
    EXPECT_EQ(study::strsprintf2("%s", ""), "");
    EXPECT_EQ(study::strsprintf2("%d-%s", 3, "x"), "3-x");
    const std::string path = study::LuaEffectPath2("test01");
    EXPECT_EQ(path, testsupport::sourcePath("Resources/debug/LuaFile/test01/src/main.lua"));
    // Compared before the missing script is asked for, so that the list holds exactly the line of
    // the one path made so far.
    EXPECT_EQ(linesWith("fullPath"), std::vector<std::string>{"■■■■■　fullPath : " + path});
    // A script that is not there gives an empty path, not a path to a file that does not exist.
    EXPECT_EQ(study::LuaEffectPath2("nothing"), "");

    study::sampleClass sample("b");
    EXPECT_EQ(sample.val, 0);
    // addName puts the new name on both sides of the old one: "b" with "a" becomes "aba".
    sample.addName("a");
    EXPECT_EQ(sample.m_className, "aba");
    sample.sum(2, 3);
    EXPECT_EQ(sample.val, 5);

    // One second is CLOCKS_PER_SEC ticks, and the margin of two percent allows 0.02 s either way.
    const std::clock_t before = study::getNowTimes();
    screentest::runFor(1.0);
    EXPECT_NEAR(static_cast<double>(study::getNowTimes() - before), static_cast<double>(CLOCKS_PER_SEC),
                CLOCKS_PER_SEC * 0.02)
        << "the virtual clock's time";
}

TEST_F(LuaHarnessTest, EachScriptEndsInOneLineAndAScriptThatDoesNotLoadIsNotRun)
{
    // The line is what the log line must start with, and the message is a fragment found anywhere
    // in it; an empty message matches every line. The first number is Lua's status of the load and
    // the second that of the run: "broken" stops at the load with 3, while "fails" loads with 0
    // and then ends its run with 2.
    const struct {
        const char* name;
        const char* line;
        const char* message;
    } cases[] = {
        {"test01", "みっしょんこんぷりーと", ""},
        {"broken", "読み込み失敗ぷ～:3:0:", "')' expected near '<eof>'"},
        {"fails", "読み込み失敗ぷ～:0:2:", ":2: main chunk failed"},
        {"nothing", "読み込み失敗ぷ～:6:0:cannot open", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its own lines only.
        eng::Log::getInstance()->clear();
        study::LuaRun(nullptr, c.name);
        const std::vector<std::string> ends = linesWith("ぷ～");
        const std::vector<std::string> done = linesWith("みっしょんこんぷりーと");
        // The failure text and the success text together must appear once, so a script that both
        // fails and reports success is caught too.
        ASSERT_EQ(ends.size() + done.size(), 1u);
        const std::string line = ends.empty() ? done.front() : ends.front();
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
        EXPECT_NE(line.find(c.message), std::string::npos) << line;
        // After a failed load, the error text lies on the Lua stack where the chunk would be.
        // Calling it would produce this message, so its absence shows that nothing was run.
        EXPECT_EQ(line.find("attempt to call a string value"), std::string::npos) << "the load's own message";
    }
}

TEST_F(LuaHarnessTest, TheTestClassIsBoundWithItsEntriesAndArgumentChecks)
{
    eng::LuaStack* stack = eng::LuaStack::create();
    ASSERT_NE(stack, nullptr);
    lua_State* L = stack->getLuaState();
    EXPECT_EQ(study::tolua_luaTestClass_glue_open(L), 1);
    ASSERT_TRUE(eng::LuaBindingSeal::seal(L));
    // Gives an empty text for a script that ran to its end and the last error otherwise, so a
    // failed comparison shows the Lua message itself.
    const auto run = [stack](const std::string& code) {
        return stack->executeString(code.c_str()) == 0 ? std::string() : stack->getLastError();
    };
    // The value 7.9 reads back as 7 because the field holds a whole number. Objects made with new
    // belong to the script, which deletes them itself, while those from new_local are left to the
    // garbage collector.
    EXPECT_EQ(run("local s = sampleClass:new('x')\n"
                  "assert(s.m_className == 'x' and s.val == 0)\n"
                  "s:sum(2, 3)\n"
                  "assert(s.val == 5)\n"
                  "s:addName('a')\n"
                  "assert(s.m_className == 'axa')\n"
                  "s.val = 7.9\n"
                  "assert(s.val == 7)\n"
                  "local unnamed = sampleClass:new()\n"
                  "assert(unnamed.m_className == '')\n"
                  "unnamed:delete()\n"
                  "s:delete()"),
              "");
    EXPECT_NE(run("local s = sampleClass:new_local('v')\ns.val = 's'").find("invalid type in variable assignment."),
              std::string::npos);
    EXPECT_NE(run("local s = sampleClass('c')\ns:sum('two', 3)").find("error in function 'sum'"), std::string::npos);
    // A deleted object reads as none: deleting or calling it again is an error, not a freed object.
    EXPECT_NE(run("local s = sampleClass:new_local('d')\ns:delete()\ns:delete()")
                  .find("invalid 'self' in function 'delete'"),
              std::string::npos);
    EXPECT_NE(run("local s = sampleClass:new('e')\ns:delete()\ns:addName('x')")
                  .find("invalid 'self' in function 'addName'"),
              std::string::npos);
    // Collects what the scripts above left behind. Among it is a new_local object that its script
    // had already deleted, which must not be freed a second time.
    EXPECT_EQ(run("collectgarbage()\ncollectgarbage()"), "");
    EXPECT_EQ(run("local s = sampleClass:new_local('f')\nassert(s.val == 0)"), "")
        << "a new object at a reused address";
}

TEST_F(LuaHarnessTest, TheHolderCallsMainAndMain2WithTheLayer)
{
    eng::Layer* layer = eng::Layer::create();
    // The holder lives as long as the process, so another test may have created it already. The
    // state before the first create can only be checked when that has not happened.
    if (!study::Singleton::isCreated()) {
        study::Singleton::showImage(layer);
        EXPECT_EQ(layer->getTag(), -1) << "nothing before the first create";
        EXPECT_TRUE(linesWith("みっしょんこんぷりーと").empty());
    }
    EXPECT_EQ(study::Singleton::getInstance(), study::Singleton::getInstance());
    study::Singleton::create(layer);
    EXPECT_TRUE(study::Singleton::isCreated());
    // The script's main sets the tag 101 and main2 sets 202, so the tag tells which of the two ran
    // last.
    EXPECT_EQ(layer->getTag(), 101);
    EXPECT_EQ(layer->getName(), "aba") << "addName of the bound class";
    EXPECT_EQ(linesWith("★みっしょんこんぷりーと").size(), 1u);
    study::Singleton::showImage(layer);
    EXPECT_EQ(layer->getTag(), 202);
    // The log is not cleared in between, so the line of main2 adds to that of main.
    EXPECT_EQ(linesWith("★みっしょんこんぷりーと").size(), 2u);

    // A script that does not load: one line, and main2 then fails in the new
    // state. The shipped one comes first: only the writable folder is searched.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({writablePath()});
    ASSERT_TRUE(files->createDirectory(writablePath() + "LuaFile/test01/src"));
    // The parameter list is left open, so the file exists and is found but cannot be loaded.
    ASSERT_TRUE(files->writeStringToFile("function main(\n", writablePath() + "LuaFile/test01/src/main.lua"));
    eng::Log::getInstance()->clear();
    study::Singleton::create(layer);
    ASSERT_EQ(linesWith("読み込み失敗ぷ～:").size(), 1u);
    study::Singleton::showImage(layer);
    // The main2 of the first script must be gone: if the old state were still in use, this call
    // would succeed.
    EXPECT_EQ(linesWith("エラーでござる:2 ").size(), 1u);
    // Leaves no holder with its script state to later tests of the same process.
    study::Singleton::getInstance()->clear();
    study::Singleton::destroyInstance();
}

} // namespace
