#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/script/LuaStateLimits.h"

#include <cstddef>
#include <string>

struct lua_State;

namespace eng {

// One LuaJIT state and the calls the engine makes into it. Every stack makes
// a new state: the sandbox's libraries (LuaSandbox), the engine's bindings
// registered and sealed (LuaEngineBindings, LuaBindingSeal).
//
// The stack owns its state and closes it when it is destroyed, unless the
// state was closed already: by close(), or by lua_close() from whoever took
// it with getLuaState() (the stack notices, so a state is closed exactly
// once and getLuaState() then answers null).
//
// The execute calls are protected: a script error comes back as a non-zero
// Lua status (LUA_ERRRUN 2, LUA_ERRSYNTAX 3, LUA_ERRMEM 4, LUA_ERRERR 5, or
// LUA_ERRFILE 6 for a missing file) with its message, as the script gave it
// and without a traceback, in getLastError() and the engine log. A value
// that is not text gives "(error object is a <type> value)". The state keeps
// to its LuaStateLimits: each execute call has its own instruction budget
// (past it: status 2, "the script ran too long").
class LuaStack : public Ref {
public:
    // Autoreleased; null when no state could be made.
    static LuaStack* create();
    ~LuaStack() override;

    // Null once the state is closed.
    lua_State* getLuaState() const;
    // Closes the state now; later calls do nothing.
    void close();

    // --- arguments (nothing is pushed once the state is closed) ------------
    void pushInt(int value);
    void pushFloat(float value);
    void pushBoolean(bool value);
    void pushString(const std::string& value);
    void pushNil();
    // An engine object under a bound type name; the state keeps a reference
    // until it is collected (LuaEngineBindings::pushObject).
    void pushObject(Ref* object, const char* typeName);
    // Any native pointer under a bound type name, not owned by the state.
    // Null or a type name tolua++ does not know pushes nil (logged).
    void pushUsertype(void* object, const char* typeName);
    // Empties the stack.
    void clean();

    // --- running -------------------------------------------------------------
    // Compiles a text chunk; on success (0) the chunk is on top as a
    // function. A precompiled (bytecode) chunk is refused with LUA_ERRSYNTAX.
    int loadBuffer(const char* chunk, std::size_t size, const char* chunkName);
    // Compiles and runs the text (the chunk is named after it).
    int executeString(const char* code);
    // Runs a script file, found like any file (FileUtils); chunk "@<name>".
    int executeScriptFile(const std::string& filename);
    // Calls the function lying under the numArgs values pushed last. All of
    // them are popped; on success the numResults results are left on top.
    int executeFunction(int numArgs, int numResults = 0);
    // The same for a global function by name (looked up when called; an
    // undefined one fails with "attempt to call a nil value").
    int executeGlobalFunction(const char* functionName, int numArgs = 0, int numResults = 0);
    // Keeps the function at the index for later calls: its handler (> 0), or
    // 0 when the value is not a function.
    int retainFunction(int index);
    void releaseFunction(int handler);
    int executeFunctionByHandler(int handler, int numArgs = 0, int numResults = 0);

    // The message of the last failed load or call; "" after a success.
    const std::string& getLastError() const;

private:
    LuaStack() = default;
    bool init();
    int fail(int status);
    int failWith(int status, const std::string& message);
    static int installWatch(lua_State* L);
    static int onStateCollected(lua_State* L);

    // The state's allocator and budget; the state is closed before it goes.
    LuaStateLimits m_limits;
    lua_State* m_state = nullptr;
    std::string m_lastError;
};

} // namespace eng
