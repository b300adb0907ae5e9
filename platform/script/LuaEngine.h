#pragma once

#include "platform/script/ScriptEngineProtocol.h"

namespace eng {

class LuaStack;

// The engine's Lua engine: one per process, with a stack (and state) of its
// own for the engine's calls. Code that needs a state of its own, such as a
// battle, makes one with LuaStack::create() instead.
class LuaEngine : public ScriptEngineProtocol {
public:
    static LuaEngine* getInstance();
    // Closes the engine's state; a later getInstance() starts afresh. When it
    // is the current script engine, the manager forgets it.
    static void destroyInstance();
    ~LuaEngine() override;

    // The engine's own stack, made on first use (null when no state could be
    // made).
    LuaStack* getLuaStack();

    // On the engine's stack; see LuaStack for the statuses and messages.
    int executeString(const char* code) override;
    int executeScriptFile(const char* filename) override;
    int executeGlobalFunction(const char* functionName) override;

private:
    LuaEngine() = default;
    LuaStack* m_stack = nullptr;
};

} // namespace eng
