/*
 * Keeps one lazily made engine and passes its execute calls to a LuaStack that getLuaStack()
 * makes, or replaces once its state is closed.
 */
#include "platform/script/LuaEngine.h"

#include "platform/script/LuaStack.h"
#include "platform/script/ScriptEngineManager.h"

#include <lua.hpp>

namespace eng {

namespace {
LuaEngine* g_instance = nullptr;
}

LuaEngine* LuaEngine::getInstance()
{
    if (g_instance == nullptr) {
        g_instance = new LuaEngine();
    }
    return g_instance;
}

void LuaEngine::destroyInstance()
{
    if (g_instance == nullptr) {
        return;
    }
    ScriptEngineManager* manager = ScriptEngineManager::getInstance();
    // Done before the delete so the manager is not left with this engine; a different current
    // engine stays in place.
    if (manager->getScriptEngine() == g_instance) {
        manager->removeScriptEngine();
    }
    delete g_instance;
    g_instance = nullptr;
}

LuaEngine::~LuaEngine()
{
    if (m_stack != nullptr) {
        // Gives back the reference taken by retain() in getLuaStack().
        m_stack->release();
    }
}

LuaStack* LuaEngine::getLuaStack()
{
    // A state closed by its user is not reused.
    if (m_stack != nullptr && m_stack->getLuaState() == nullptr) {
        m_stack->release();
        m_stack = nullptr;
    }
    if (m_stack == nullptr) {
        // A failed create leaves m_stack null, so the next call tries again.
        m_stack = LuaStack::create();
        if (m_stack != nullptr) {
            m_stack->retain();
        }
    }
    return m_stack;
}

int LuaEngine::executeString(const char* code)
{
    LuaStack* stack = getLuaStack();
    // Without a stack the caller still gets a nonzero Lua status, as for a failed run.
    return stack != nullptr ? stack->executeString(code) : LUA_ERRMEM;
}

int LuaEngine::executeScriptFile(const char* filename)
{
    LuaStack* stack = getLuaStack();
    return stack != nullptr ? stack->executeScriptFile(filename) : LUA_ERRMEM;
}

int LuaEngine::executeGlobalFunction(const char* functionName)
{
    LuaStack* stack = getLuaStack();
    return stack != nullptr ? stack->executeGlobalFunction(functionName) : LUA_ERRMEM;
}

} // namespace eng
