/*
 * Runs scripts in one Lua state and turns their errors into status codes, a log line and a stored
 * message. Setup makes the state, installs a watch in its registry, then opens libraries and
 * bindings. Callers push arguments and start a call by source text, file, global name or handler;
 * these paths meet in executeFunction, the one place that calls lua_pcall. Arguments and results
 * travel on the state's own stack, so push order matters. m_state is null once the state is
 * closed, and the methods that use it check for that first.
 */
#include "platform/script/LuaStack.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaSandbox.h"

#include <lua.hpp>

#include <cstring>

namespace eng {

namespace {

// Registry key of the watch that tells a stack its state was closed.
char g_watchKey;

// Converts only strings and numbers, and describes other values by type, as in "(error object is a
// table value)". No __tostring runs, so reading an error cannot start script code. The explicit
// length keeps embedded zero bytes.
std::string errorText(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

// An error outside any protected call: LuaJIT ends the process after this.
int onPanic(lua_State* L)
{
    log("Lua panic: %s", errorText(L, -1).c_str());
    return 0;
}

// Looks the global up inside the protected call, so that a global table
// with a failing __index gives a script error and not a panic.
int callGlobal(lua_State* L)
{
    lua_pushvalue(L, 1);
    lua_gettable(L, LUA_GLOBALSINDEX);
    // The function takes the name's slot, which leaves it directly below its arguments: name, a, b
    // becomes f, a, b.
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

} // namespace

// Null when setup fails. The stack is then deleted directly, as it has not been autoreleased yet.
LuaStack* LuaStack::create()
{
    LuaStack* stack = new LuaStack();
    if (!stack->init()) {
        delete stack;
        return nullptr;
    }
    stack->autorelease();
    return stack;
}

// The body runs before members are destroyed, so m_limits, which made the state, still exists
// during lua_close.
LuaStack::~LuaStack() { close(); }

// The watch is a userdata only the registry refers to; lua_close finalizes
// it whoever calls it, and its finalizer forgets the state in the stack.
int LuaStack::onStateCollected(lua_State* L)
{
    LuaStack** box = static_cast<LuaStack**>(lua_touserdata(L, 1));
    if (box != nullptr && *box != nullptr) {
        (*box)->m_state = nullptr;
        *box = nullptr;
    }
    return 0;
}

int LuaStack::installWatch(lua_State* L)
{
    LuaStack** box = static_cast<LuaStack**>(lua_newuserdata(L, sizeof(LuaStack*)));
    *box = static_cast<LuaStack*>(lua_touserdata(L, 1));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, onStateCollected);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    // The registry entry keeps the box alive until the state closes; without it an ordinary
    // collection would run the finalizer and clear m_state too early.
    lua_pushlightuserdata(L, &g_watchKey);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return 0;
}

bool LuaStack::init()
{
    m_state = m_limits.newState();
    if (m_state == nullptr) {
        log("Lua: no memory for a new state");
        return false;
    }
    lua_atpanic(m_state, onPanic);
    // Runs protected, since an allocation failure outside a protected call would end in onPanic.
    // The stack pointer arrives in installWatch as light userdata at index 1.
    bool ready = lua_cpcall(m_state, installWatch, this) == 0;
    // The chain stops at the first step that fails, and sealing comes last, after the bindings are
    // registered.
    ready = ready && LuaSandbox::openLibraries(m_state) && LuaEngineBindings::registerEngineBindings(m_state)
        && LuaBindingSeal::seal(m_state);
    if (!ready) {
        log("Lua: the new state could not be set up");
        close();
        return false;
    }
    lua_settop(m_state, 0);
    return true;
}

lua_State* LuaStack::getLuaState() const { return m_state; }

void LuaStack::close()
{
    lua_State* state = m_state;
    // Cleared before lua_close, so a finalizer that reaches this stack finds it closed, and a
    // second close does nothing.
    m_state = nullptr;
    if (state != nullptr) {
        lua_close(state);
    }
}

void LuaStack::pushInt(int value)
{
    if (m_state != nullptr) {
        lua_pushinteger(m_state, value);
    }
}

void LuaStack::pushFloat(float value)
{
    if (m_state != nullptr) {
        lua_pushnumber(m_state, value);
    }
}

void LuaStack::pushBoolean(bool value)
{
    if (m_state != nullptr) {
        lua_pushboolean(m_state, value ? 1 : 0);
    }
}

void LuaStack::pushString(const std::string& value)
{
    if (m_state != nullptr) {
        lua_pushlstring(m_state, value.data(), value.size());
    }
}

void LuaStack::pushNil()
{
    if (m_state != nullptr) {
        lua_pushnil(m_state);
    }
}

void LuaStack::pushObject(Ref* object, const char* typeName)
{
    if (m_state != nullptr) {
        LuaEngineBindings::pushObject(m_state, object, typeName);
    }
}

void LuaStack::pushUsertype(void* object, const char* typeName)
{
    if (m_state != nullptr) {
        LuaEngineBindings::pushUsertype(m_state, object, typeName);
    }
}

void LuaStack::clean()
{
    if (m_state != nullptr) {
        lua_settop(m_state, 0);
    }
}

// On success the compiled function stays on top of the stack, ready for executeFunction(0).
int LuaStack::loadBuffer(const char* chunk, std::size_t size, const char* chunkName)
{
    if (m_state == nullptr) {
        return failWith(LUA_ERRRUN, "the script state is closed");
    }
    m_lastError.clear();
    const int status = LuaSandbox::loadText(m_state, chunk, size, chunkName);
    return status == 0 ? 0 : fail(status);
}

int LuaStack::executeString(const char* code)
{
    const int status = loadBuffer(code, std::strlen(code), code);
    return status == 0 ? executeFunction(0) : status;
}

int LuaStack::executeScriptFile(const std::string& filename)
{
    const FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(filename);
    if (path.empty()) {
        return failWith(LUA_ERRFILE, "cannot open " + filename);
    }
    const std::string text = files->getStringFromFile(path);
    // The "@" marks the chunk name as a file name, so Lua's messages start with the file and line.
    const int status = loadBuffer(text.data(), text.size(), ("@" + filename).c_str());
    return status == 0 ? executeFunction(0) : status;
}

int LuaStack::executeFunction(int numArgs, int numResults)
{
    if (m_state == nullptr) {
        return failWith(LUA_ERRRUN, "the script state is closed");
    }
    // The function lies below its arguments: a call with 2 arguments needs at least 3 values on
    // the stack.
    if (numArgs < 0 || lua_gettop(m_state) < numArgs + 1) {
        return failWith(LUA_ERRRUN, "no function under the arguments");
    }
    m_lastError.clear();
    LuaStateLimits::beginCall(m_state);
    const int status = lua_pcall(m_state, numArgs, numResults, 0);
    // endCall stands first so that it runs after successful calls too, matching beginCall. A call
    // that finished with status 0 keeps its results whatever endCall answers.
    if (LuaStateLimits::endCall(m_state) && status != 0) {
        lua_pop(m_state, 1);
        return failWith(status, LuaStateLimits::kRanTooLong);
    }
    return status == 0 ? 0 : fail(status);
}

int LuaStack::executeGlobalFunction(const char* functionName, int numArgs, int numResults)
{
    if (m_state == nullptr) {
        return failWith(LUA_ERRRUN, "the script state is closed");
    }
    if (numArgs < 0 || lua_gettop(m_state) < numArgs) {
        return failWith(LUA_ERRRUN, "fewer values than arguments");
    }
    // With two arguments the stack goes from a, b to callGlobal, a, b and then callGlobal, name,
    // a, b. The name counts as an argument, hence numArgs + 1 below.
    lua_pushcfunction(m_state, callGlobal);
    lua_insert(m_state, -(numArgs + 1));
    lua_pushstring(m_state, functionName);
    lua_insert(m_state, -(numArgs + 1));
    return executeFunction(numArgs + 1, numResults);
}

int LuaStack::retainFunction(int index)
{
    if (m_state == nullptr || !lua_isfunction(m_state, index)) {
        return 0;
    }
    // luaL_ref pops the copy, so the caller's value stays in place. Retaining one function twice
    // gives two handlers, each released on its own.
    lua_pushvalue(m_state, index);
    return luaL_ref(m_state, LUA_REGISTRYINDEX);
}

// A released number may be given out again by a later retain, so a handler must not be used after
// this.
void LuaStack::releaseFunction(int handler)
{
    if (m_state != nullptr && handler > 0) {
        luaL_unref(m_state, LUA_REGISTRYINDEX, handler);
    }
}

int LuaStack::executeFunctionByHandler(int handler, int numArgs, int numResults)
{
    if (m_state == nullptr) {
        return failWith(LUA_ERRRUN, "the script state is closed");
    }
    if (numArgs < 0 || lua_gettop(m_state) < numArgs) {
        return failWith(LUA_ERRRUN, "fewer values than arguments");
    }
    // The nil holds the function's place, so a bad handler becomes an ordinary script error inside
    // lua_pcall, which also removes the arguments.
    lua_pushnil(m_state);
    if (handler > 0) {
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, handler);
        // A released handler's slot holds no function: call nil.
        if (lua_isfunction(m_state, -1)) {
            lua_replace(m_state, -2);
        } else {
            lua_pop(m_state, 1);
        }
    }
    lua_insert(m_state, -(numArgs + 1));
    return executeFunction(numArgs, numResults);
}

const std::string& LuaStack::getLastError() const { return m_lastError; }

int LuaStack::fail(int status)
{
    // Copied before the pop, as Lua may free the string once it leaves the stack.
    m_lastError = errorText(m_state, -1);
    lua_pop(m_state, 1);
    log("Lua error: %s", m_lastError.c_str());
    return status;
}

// Touches no Lua state, so it also works when the state is closed.
int LuaStack::failWith(int status, const std::string& message)
{
    m_lastError = message;
    log("Lua error: %s", m_lastError.c_str());
    return status;
}

} // namespace eng
