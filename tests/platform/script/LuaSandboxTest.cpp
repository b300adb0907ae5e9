/*
 * Pins down what a script can reach and observe in a new state: the globals left open, how chunks
 * may be loaded, where time comes from, where print writes and which random numbers come. Many
 * checks hand a Lua expression to the base class and compare its value as text, so a table of
 * expressions and expected strings covers many cases. The clock and the log are shared by the
 * whole process, so tests set or clear them before use and the fixture puts the clock back
 * afterwards.
 */
#include "ScriptTestStack.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/scheduling/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LuaSandboxTest : public ScriptTestStack {
protected:
    void TearDown() override
    {
        eng::Clock::getInstance()->reset();
        eng::Clock::getInstance()->setEpochStart(kDefaultEpochStart);
        ScriptTestStack::TearDown();
    }

    static constexpr int64_t kDefaultEpochStart = 1798761600; // 2027-01-01T00:00:00Z
};

TEST_F(LuaSandboxTest, OnlyWhatBattleScriptsNeedIsOpen)
{
    const std::vector<std::string> absent = {
        "io", "ffi", "jit", "debug", "package", "require", "module", "dofile", "loadfile", "tolua", "newproxy",
        "os.execute", "os.remove", "os.rename", "os.getenv", "os.exit", "os.tmpname", "os.setlocale",
    };
    for (const std::string& name : absent) {
        EXPECT_EQ(eval("type(" + name + ")"), "nil") << name;
    }
    const std::vector<std::string> present = {
        "print", "pairs", "pcall", "xpcall", "error", "setmetatable", "collectgarbage", "load", "loadstring",
        "coroutine.yield", "table.insert", "string.format", "math.floor", "bit.band",
        "os.time", "os.clock", "os.date",
    };
    for (const std::string& name : present) {
        EXPECT_EQ(eval("type(" + name + ")"), "function") << name;
    }
    // Nothing can be asked for by name either.
    EXPECT_NE(run("local ffi = require('ffi')"), "");
}

TEST_F(LuaSandboxTest, BytecodeChunksAreRefusedAndTextLoads)
{
    ASSERT_EQ(run("dumped = string.dump(function() return 42 end)"), "");
    const std::string refused = "attempt to load chunk with wrong mode";
    // A refused load returns nil and then the reason, and select(2, ...) keeps the reason. The
    // mode argument cannot allow bytecode: 'b' is refused with the same text.
    const struct {
        const char* expression;
        std::string expected;
    } cases[] = {
        {"select(2, loadstring(dumped))", refused},
        {"select(2, load(dumped))", refused},
        {"select(2, load(dumped, 'x', 'b'))", refused},
        {"select(2, loadstring('\\27LJ\\2'))", refused},
        {"select(2, loadstring('\\27Lua\\81'))", refused},
        // Handed over in pieces, the first one only the marker byte.
        {"select(2, load(coroutine.wrap(function() coroutine.yield('\\27') coroutine.yield(dumped:sub(2)) end)))",
         refused},
        // A header line in front does not smuggle it in.
        {"select(2, loadstring('#!\\n' .. dumped))", "cannot load malformed bytecode"},
        {"loadstring('return 40 + 2')()", "42"},
        {"load('return ...')(7)", "7"},
        {"load(coroutine.wrap(function() coroutine.yield('return ') coroutine.yield('8') end))()", "8"},
        {"load('return x', 'env', 't', {x = 9})()", "9"},
        {"select(2, loadstring('x = ', '=chunk'))", "chunk:1: unexpected symbol near '<eof>'"},
    };
    for (const auto& probe : cases) {
        EXPECT_EQ(eval(probe.expression), probe.expected) << probe.expression;
    }

    // The stack's own loading refuses it as well.
    lua_getglobal(L, "dumped");
    // Bytecode can contain zero bytes, so the length comes from Lua; a string made from the
    // pointer alone would stop at the first one.
    const std::string bytecode(lua_tostring(L, -1), lua_objlen(L, -1));
    lua_pop(L, 1);
    const int top = lua_gettop(L);
    // The refusal must leave the stack as high as it was; the message is found through
    // getLastError() and not on the stack.
    EXPECT_EQ(m_stack->loadBuffer(bytecode.data(), bytecode.size(), "=dumped"), LUA_ERRSYNTAX);
    EXPECT_EQ(m_stack->getLastError(), refused);
    EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(LuaSandboxTest, TimeAndDatesReadTheVirtualClockInUtc)
{
    eng::Clock* clock = eng::Clock::getInstance();
    clock->reset();
    clock->setEpochStart(kDefaultEpochStart);
    clock->advance(90.5);
    // The epoch start plus 90.5 seconds gives 1798761690: os.time() drops the fraction, os.clock()
    // keeps it. A table without an hour means noon, 43200 seconds after midnight, and month 13 of
    // 2026 rolls over to January 2027. Numbers too large for a date give nil, while a bad
    // specifier or a missing day raises an error, caught here by pcall.
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"os.time()", "1798761690"},
        {"os.clock()", "90.5"},
        {"os.date('!%Y-%m-%d %H:%M:%S')", "2027-01-01 00:01:30"},
        {"os.date('%Y-%m-%d %H:%M:%S')", "2027-01-01 00:01:30"},
        {"os.date('%d/%m %%', 0)", "01/01 %"},
        {"os.date('*t').min", "1"},
        {"os.date('*t').wday", "6"},
        {"os.date('*t').isdst", "false"},
        {"os.time({year = 2027, month = 1, day = 1, hour = 0})", "1798761600"},
        {"os.time({year = 2027, month = 1, day = 1})", "1798804800"},
        {"os.time({year = 2026, month = 13, day = 1, hour = 0})", "1798761600"},
        {"os.time(os.date('*t', 1234567890))", "1234567890"},
        {"os.date('%Y', 1e300)", "nil"},
        {"os.date('%Y', 0/0)", "nil"},
        {"select(2, pcall(os.date, '%Q'))", "invalid conversion specifier '%Q'"},
        {"select(2, pcall(os.date, '%'))", "invalid conversion specifier '% '"},
        {"select(2, pcall(os.time, {year = 2027}))", "field 'day' missing in date table"},
        {"type(os.time({year = 1e300, month = 0/0, day = -1e300}))", "number"},
    };
    for (const auto& probe : cases) {
        EXPECT_EQ(eval(probe.expression), probe.expected) << probe.expression;
    }
    // Time only moves with the clock.
    const std::string before = eval("os.clock()");
    EXPECT_EQ(eval("os.clock()"), before);
    clock->advance(1.0);
    EXPECT_EQ(eval("os.clock()"), "91.5");
    EXPECT_EQ(eval("os.time()"), "1798761691");
}

TEST_F(LuaSandboxTest, PrintWritesOneEngineLogLine)
{
    eng::Log::getInstance()->clear();
    ASSERT_EQ(run("print('turn', 3, nil, true)"), "");
    EXPECT_TRUE(eng::Log::getInstance()->contains("turn\t3\tnil\ttrue"));
    // The replaced tostring stays for the rest of this state's life, so eval(), which wraps its
    // expression in tostring(), could not be used after this line.
    EXPECT_EQ(run("tostring = function() return {} end print(1)"),
              "[string \"tostring = function() return {} end print(1)\"]:1: 'tostring' must return a string to 'print'");
}

TEST_F(LuaSandboxTest, RandomNumbersRepeatFromStateToState)
{
    const std::string sequence = "math.random(1000) .. ',' .. math.random(1000) .. ',' .. math.random()";
    eng::LuaStack* other = eng::LuaStack::create();
    ASSERT_NE(other, nullptr);
    // Neither state is seeded here, and both exist before the first draw. With one generator for
    // the process, the second state would go on at the fourth number instead of repeating the
    // first three.
    const std::string first = eval(sequence);
    lua_State* state = other->getLuaState();
    const std::string code = "return " + sequence;
    // eval() works on the fixture's stack, so the other state gets the same expression through the
    // plain Lua calls.
    ASSERT_EQ(luaL_loadstring(state, code.c_str()), 0);
    ASSERT_EQ(lua_pcall(state, 0, 1, 0), 0);
    EXPECT_EQ(first, lua_tostring(state, -1));
}

} // namespace
