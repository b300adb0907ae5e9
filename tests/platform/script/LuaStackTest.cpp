/*
 * Drives the Lua stack and the script engine from native code: arguments are pushed, a function,
 * string, buffer or file is executed, and the status, the last error and the stack height are
 * checked. A failed call gives a Lua status code and a message, and the next success clears that
 * message. The limits on running time, memory and nesting are tried with runaway scripts. Later
 * tests follow ownership: handlers that keep functions, states closed by their user, and
 * singletons that are destroyed at the end of a test so that they do not reach into the next.
 */
#include "ScriptTestStack.h"

#include "platform/engine/FileTestFolder.h"
#include "platform/engine/base/Log.h"
#include "platform/script/LuaEngine.h"
#include "platform/script/LuaStateLimits.h"
#include "platform/script/ScriptEngineManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using LuaStackTest = ScriptTestStack;

TEST_F(LuaStackTest, EveryStackMakesANewState)
{
    eng::LuaStack* other = eng::LuaStack::create();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->getLuaState(), nullptr);
    EXPECT_NE(other->getLuaState(), L);
    // The engine is a singleton with a state of its own, which is why this test destroys it at the
    // end.
    EXPECT_NE(eng::LuaEngine::getInstance()->getLuaStack()->getLuaState(), L);

    ASSERT_EQ(run("battle = 'first'"), "");
    EXPECT_EQ(other->executeString("assert(battle == nil)"), 0);
    EXPECT_EQ(eval("battle"), "first");
    eng::LuaEngine::destroyInstance();
}

TEST_F(LuaStackTest, GlobalFunctionGetsItsArgumentsAndGivesItsResults)
{
    ASSERT_EQ(run("function damage(attack, rate, name, critical)\n"
                  "  return math.floor(attack * rate), name .. (critical and '!' or '')\n"
                  "end"),
              "");
    const int top = lua_gettop(L);
    // Arguments are pushed first, in order, and the function is named after them; the call
    // consumes the four and leaves the two results. 40 times 1.5 gives 60, and the true flag adds
    // the "!".
    m_stack->pushInt(40);
    m_stack->pushFloat(1.5f);
    m_stack->pushString("Fire");
    m_stack->pushBoolean(true);
    ASSERT_EQ(m_stack->executeGlobalFunction("damage", 4, 2), 0);
    ASSERT_EQ(lua_gettop(L), top + 2);
    EXPECT_EQ(lua_tointeger(L, -2), 60);
    EXPECT_STREQ(lua_tostring(L, -1), "Fire!");
    EXPECT_EQ(m_stack->getLastError(), "");
    m_stack->clean();
    EXPECT_EQ(lua_gettop(L), 0);

    // Without results asked for, nothing stays behind.
    m_stack->pushInt(1);
    m_stack->pushFloat(2.0f);
    m_stack->pushString("x");
    m_stack->pushNil();
    EXPECT_EQ(m_stack->executeGlobalFunction("damage", 4), 0);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, ScriptErrorsComeBackAsTheirMessage)
{
    ASSERT_EQ(run("function fails(kind)\n"
                  "  if kind == 1 then error('no target') end\n"
                  "  if kind == 2 then error({}) end\n"
                  "  if kind == 3 then error('plain', 0) end\n"
                  "  if kind == 4 then error(42) end\n"
                  "  if kind == 5 then local t = nil; return t.x end\n"
                  "end"),
              "");
    // error() puts the chunk name and line in front of a string, and of the number 42 too, unless
    // its level is 0. A table has no text, so a message naming its type stands in for it. The
    // chunk is named after the first line of its code, with "..." for the rest.
    const struct {
        int kind;
        const char* message;
    } cases[] = {
        {1, "[string \"function fails(kind)...\"]:2: no target"},
        {2, "(error object is a table value)"},
        {3, "plain"},
        {4, "[string \"function fails(kind)...\"]:5: 42"},
        {5, "[string \"function fails(kind)...\"]:6: attempt to index local 't' (a nil value)"},
    };
    for (const auto& probe : cases) {
        eng::Log::getInstance()->clear();
        const int top = lua_gettop(L);
        m_stack->pushInt(probe.kind);
        EXPECT_EQ(m_stack->executeGlobalFunction("fails", 1), LUA_ERRRUN) << probe.kind;
        EXPECT_EQ(m_stack->getLastError(), probe.message) << probe.kind;
        EXPECT_TRUE(eng::Log::getInstance()->contains(std::string("Lua error: ") + probe.message)) << probe.kind;
        EXPECT_EQ(lua_gettop(L), top) << probe.kind;
    }
    EXPECT_EQ(m_stack->executeGlobalFunction("undefinedGlobal"), LUA_ERRRUN);
    EXPECT_EQ(m_stack->getLastError(), "attempt to call a nil value");
    EXPECT_EQ(m_stack->executeString("local = 1"), LUA_ERRSYNTAX);
    EXPECT_EQ(m_stack->getLastError(), "[string \"local = 1\"]:1: '<name>' expected near '='");
    // A success clears the message.
    EXPECT_EQ(m_stack->executeString("ok = true"), 0);
    EXPECT_EQ(m_stack->getLastError(), "");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, RunawayErrorHandlersEndInAnErrorNotTheProcess)
{
    // From a script.
    EXPECT_EQ(eval("select(2, xpcall(function() error('x') end, function(m) error(m) end))"),
              "error in error handling");
    EXPECT_EQ(eval("select(2, xpcall(function() error('x') end, function(m) error({}) end))"),
              "error in error handling");
    // deeper() calls itself without end, and the ".." after the call keeps it from being a tail
    // call, so it uses up the stack while the first error is being handled.
    ASSERT_EQ(run("function deeper(m) return deeper(m) .. '.' end"), "");
    EXPECT_EQ(eval("select(2, xpcall(function() error('x') end, deeper))"), "error in error handling");

    // From native code with a script's message handler, as the debug scenes call.
    ASSERT_EQ(run("function fails() error('boom') end"), "");
    lua_getglobal(L, "deeper");
    lua_getglobal(L, "fails");
    // The handler is at index 1, below the function, and an error inside it gives LUA_ERRERR and
    // not LUA_ERRRUN.
    EXPECT_EQ(lua_pcall(L, 0, 0, 1), LUA_ERRERR);
    lua_settop(L, 0);

    // A global table that fails every lookup still gives a script error.
    ASSERT_EQ(run("setmetatable(_G, {__index = function(_, name) error('no global ' .. name, 0) end})"), "");
    // The lookup of the name honours metamethods, so the __index function raises its error before
    // anything is called; that too must come back as a status.
    EXPECT_EQ(m_stack->executeGlobalFunction("missing"), LUA_ERRRUN);
    EXPECT_EQ(m_stack->getLastError(), "no global missing");
    EXPECT_EQ(run("setmetatable(_G, nil) after = 1"), "");
    EXPECT_EQ(eval("after"), "1");
}

TEST_F(LuaStackTest, EachCallIsHeldToTheStatesLimits)
{
    struct Case {
        const char* code;
        int status;
        const char* error;
    };
    // A pcall in the script does not win more time: the second loop catches errors forever and
    // still ends. In the third, appending #t makes each string of over a million characters
    // different, so Lua cannot share them and memory really fills. The next two nest native calls,
    // through gsub and through coroutines. The last is a long but finite loop, which must fit in
    // the budget.
    const Case cases[] = {
        {"while true do end", LUA_ERRRUN, "the script ran too long"},
        {"while true do pcall(function() while true do end end) end", LUA_ERRRUN, "the script ran too long"},
        {"local t = {} while true do t[#t + 1] = string.rep('x', 2 ^ 20) .. #t end", LUA_ERRMEM,
         "not enough memory"},
        {"local function g(s) return (s:gsub('.', g)) end g('a')", LUA_ERRRUN, "C stack overflow"},
        {"local function f() return coroutine.wrap(f)() end f()", LUA_ERRRUN, "C stack overflow"},
        {"local n = 0 for i = 1, 1e6 do n = n + i end", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(m_stack->executeString(c.code), c.status);
        EXPECT_NE(m_stack->getLastError().find(c.error), std::string::npos) << m_stack->getLastError();
        // Each call has a budget of its own, and what a failed call held
        // goes with the next collection.
        EXPECT_EQ(run("collectgarbage() return 1"), "");
    }
    const eng::LuaStateLimits* limits = eng::LuaStateLimits::of(L);
    ASSERT_NE(limits, nullptr);
    EXPECT_LE(limits->getMemoryPeak(), eng::LuaStateLimits::kMemoryBound);
    EXPECT_LT(limits->getMemoryInUse(), eng::LuaStateLimits::kMemoryBound / 16);
}

TEST_F(LuaStackTest, NoNativeAddressReachesAScript)
{
    for (const char* expression : {"tostring({})", "tostring(print)", "tostring(coroutine.create(print))",
                                   "tostring(eng.Node)", "string.format('%s', {})"}) {
        EXPECT_EQ(eval(expression).find("0x"), std::string::npos) << expression;
    }
    // The text still has to tell values apart: the same table gives the same text, and two tables
    // give different ones.
    EXPECT_EQ(eval("tostring(eng) == tostring(eng)"), "true");
    EXPECT_EQ(eval("tostring({}) == tostring({})"), "false");
    EXPECT_EQ(eval("tostring(setmetatable({}, {__tostring = function() return 'own' end}))"), "own");
    EXPECT_EQ(eval("tostring(1.5) .. tostring(nil) .. tostring(true)"), "1.5niltrue");
    EXPECT_NE(run("return string.format('%p', {})"), "");
}

TEST_F(LuaStackTest, FunctionsCanBeCalledByHandler)
{
    const std::string chunk = "return function(a, b) return a * b end";
    // Loading leaves the chunk on the stack, and running it with one result replaces it by the
    // function it returns, ready at -1.
    ASSERT_EQ(m_stack->loadBuffer(chunk.data(), chunk.size(), "=handler"), 0);
    ASSERT_EQ(m_stack->executeFunction(0, 1), 0);
    // The handler keeps the function reachable after clean() has taken it off the stack. A valid
    // handler is above 0; 0 is the answer for a value that is not a function.
    const int handler = m_stack->retainFunction(-1);
    m_stack->clean();
    ASSERT_GT(handler, 0);

    m_stack->pushInt(6);
    m_stack->pushInt(7);
    ASSERT_EQ(m_stack->executeFunctionByHandler(handler, 2, 1), 0);
    EXPECT_EQ(lua_tointeger(L, -1), 42);
    m_stack->clean();

    m_stack->releaseFunction(handler);
    EXPECT_EQ(m_stack->executeFunctionByHandler(handler), LUA_ERRRUN);
    EXPECT_EQ(m_stack->getLastError(), "attempt to call a nil value");
    m_stack->pushInt(3);
    EXPECT_EQ(m_stack->retainFunction(-1), 0);
    m_stack->clean();
}

TEST(LuaStackState, ClosedByItsUserTheStateIsClosedOnce)
{
    eng::LuaStack* stack = eng::LuaStack::create();
    ASSERT_NE(stack, nullptr);
    // The stack must notice a lua_close() made directly on its state: the pointer turns null and
    // running code gives an error. The push and the close() below must then leave the state alone,
    // since it may be closed only once.
    lua_close(stack->getLuaState());
    EXPECT_EQ(stack->getLuaState(), nullptr);
    EXPECT_EQ(stack->executeString("x = 1"), LUA_ERRRUN);
    EXPECT_EQ(stack->getLastError(), "the script state is closed");
    stack->pushInt(1);
    stack->close();
    // The autorelease pool then frees the stack, which closes nothing more.
    eng::AutoreleasePool::getInstance()->clear();

    // A state whose main chunk yielded is closed with its stack too.
    eng::LuaStack* suspended = eng::LuaStack::create();
    ASSERT_NE(suspended, nullptr);
    lua_State* state = suspended->getLuaState();
    ASSERT_EQ(luaL_loadstring(state, "coroutine.yield(1)"), 0);
    // The main chunk is resumed as a coroutine and stays suspended, so the stack is freed with a
    // state that still has an unfinished call.
    EXPECT_EQ(lua_resume(state, 0), LUA_YIELD);
    eng::AutoreleasePool::getInstance()->clear();
}

TEST(LuaStackFiles, ScriptFilesAreFoundLikeAnyFile)
{
    FileTestFolder folder;
    FileTestFolder::put(folder.resources() + "lua/rules.lua", "\nrules = 'loaded'\n");
    // The error is on the second line, and the expected message begins with the path, as the chunk
    // is named after the file.
    FileTestFolder::put(folder.resources() + "lua/broken.lua", "x = 1\nerror('line two')\n");
    eng::LuaStack* stack = eng::LuaStack::create();
    ASSERT_NE(stack, nullptr);

    EXPECT_EQ(stack->executeScriptFile("lua/rules.lua"), 0);
    EXPECT_EQ(stack->executeString("assert(rules == 'loaded')"), 0);
    EXPECT_EQ(stack->executeScriptFile("lua/broken.lua"), LUA_ERRRUN);
    EXPECT_EQ(stack->getLastError(), "lua/broken.lua:2: line two");
    EXPECT_EQ(stack->executeScriptFile("lua/missing.lua"), LUA_ERRFILE);
    EXPECT_EQ(stack->getLastError(), "cannot open lua/missing.lua");

    // A precompiled file, as the bytecode debug scene writes one.
    lua_State* compiler = luaL_newstate();
    ASSERT_EQ(luaL_loadstring(compiler, "compiled = true"), 0);
    std::string bytecode;
    lua_dump(
        compiler,
        [](lua_State*, const void* data, size_t size, void* out) {
            // lua_dump may hand over the bytecode in pieces, so they are appended; returning 0
            // tells it to go on.
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &bytecode);
    lua_close(compiler);
    ASSERT_EQ(bytecode.substr(0, 3), "\x1bLJ");
    FileTestFolder::put(folder.writable() + "test1.luac", bytecode);
    EXPECT_EQ(stack->executeScriptFile(folder.writable() + "test1.luac"), LUA_ERRSYNTAX);
    EXPECT_EQ(stack->executeString("assert(compiled == nil)"), 0);
    eng::AutoreleasePool::getInstance()->clear();
}

TEST(LuaEngineTest, TheEngineIsTheCurrentScriptEngineWhenSet)
{
    eng::ScriptEngineManager* manager = eng::ScriptEngineManager::getInstance();
    eng::LuaEngine* engine = eng::LuaEngine::getInstance();
    // Making the engine does not set it as the current one; the manager has none until
    // setScriptEngine().
    EXPECT_EQ(manager->getScriptEngine(), nullptr);
    manager->setScriptEngine(engine);
    ASSERT_EQ(manager->getScriptEngine(), engine);

    eng::ScriptEngineProtocol* current = manager->getScriptEngine();
    EXPECT_EQ(current->executeString("function level() engineLevel = (engineLevel or 0) + 1 end"), 0);
    EXPECT_EQ(current->executeGlobalFunction("level"), 0);
    EXPECT_EQ(current->executeGlobalFunction("level"), 0);
    EXPECT_EQ(current->executeString("assert(engineLevel == 2)"), 0);
    EXPECT_EQ(current->executeGlobalFunction("nothing"), LUA_ERRRUN);
    EXPECT_EQ(current->executeScriptFile("lua/none.lua"), LUA_ERRFILE);

    // The engine's state, once closed by its user, is replaced.
    eng::LuaStack* stack = engine->getLuaStack();
    lua_close(stack->getLuaState());
    EXPECT_EQ(engine->executeString("assert(engineLevel == nil)"), 0);
    EXPECT_NE(engine->getLuaStack()->getLuaState(), nullptr);

    eng::LuaEngine::destroyInstance();
    // Destroying the current engine also takes it out of the manager, so no pointer to it is left
    // there.
    EXPECT_EQ(manager->getScriptEngine(), nullptr);
    manager->setScriptEngine(eng::LuaEngine::getInstance());
    manager->removeScriptEngine();
    EXPECT_EQ(manager->getScriptEngine(), nullptr);
    eng::LuaEngine::destroyInstance();
    eng::ScriptEngineManager::destroyInstance();
    eng::AutoreleasePool::getInstance()->clear();
}

} // namespace
