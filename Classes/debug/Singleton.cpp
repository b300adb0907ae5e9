/*
 * Keeps one script state open between calls, so that what the test script's main sets up is still
 * there for main2. create builds and seals the state, runs the file's main chunk and goes on to
 * main; showImage reuses that state. All of this lives in static members, so the calls work
 * without getInstance.
 */
#include "debug/Singleton.h"

#include "debug/LuaRun.h"
#include "debug/luaTestClass_glue.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaEngine.h"
#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaStack.h"
#include "platform/script/ScriptEngineManager.h"

#include <lua.hpp>

#include <string>

namespace study {

Singleton* Singleton::_instance = nullptr;
eng::LuaStack* Singleton::m_LStack = nullptr;
lua_State* Singleton::m_LState = nullptr;
bool Singleton::isCreateFlag = false;

Singleton* Singleton::getInstance()
{
    if (_instance == nullptr) {
        _instance = new Singleton();
    }
    return _instance;
}

void Singleton::destroyInstance()
{
    delete _instance;
    _instance = nullptr;
    if (m_LStack != nullptr) {
        m_LStack->release();
        m_LStack = nullptr;
        // The state belongs to the stack and goes with it. Clearing the pointer makes showImage
        // return early, although isCreateFlag stays true.
        m_LState = nullptr;
    }
}

void Singleton::clear() {}

void Singleton::create(eng::Layer* layer)
{
    eng::ScriptEngineManager::getInstance()->setScriptEngine(eng::LuaEngine::getInstance());
    eng::LuaStack* stack = eng::LuaStack::create();
    // create hands out an autoreleased stack; without this retain it would be gone before a later
    // showImage.
    if (stack != nullptr) {
        stack->retain();
    }
    if (m_LStack != nullptr) {
        m_LStack->release();
    }
    m_LStack = stack;
    m_LState = stack != nullptr ? stack->getLuaState() : nullptr;
    isCreateFlag = true;
    if (m_LState == nullptr) {
        return;
    }
    eng::LuaEngineBindings::registerEngineBindings(m_LState);
    tolua_luaTestClass_glue_open(m_LState);
    eng::LuaBindingSeal::seal(m_LState);
    const std::string path = LuaEffectPath2("test01");
    std::string message;
    if (luaL_loadfilex(m_LState, path.c_str(), "t") != 0) {
        message = messageOnTop(m_LState);
        // The state lives on after a failed load, so the message is taken off its stack.
        lua_pop(m_LState, 1);
    } else if (resumeChunk(m_LState, &message) == 0) {
        // The chunk has to run first: it is what defines the script's global functions.
        callWithLayer("main", layer);
        return;
    }
    eng::log("読み込み失敗ぷ～:%s", message.c_str());
}

void Singleton::showImage(eng::Layer* layer)
{
    if (!isCreateFlag || m_LState == nullptr) {
        return;
    }
    callWithLayer("main2", layer);
}

void Singleton::callWithLayer(const char* function, eng::Layer* layer)
{
    lua_getglobal(m_LState, function);
    eng::LuaEngineBindings::pushObject(m_LState, layer, eng::LuaEngineBindings::kLayerType);
    // A missing function is pushed as nil and comes back here as an error status. The call removes
    // function and argument either way, so only an error message is left to pop.
    const int status = lua_pcall(m_LState, 1, 0, 0);
    if (status != 0) {
        eng::log("エラーでござる:%d %s", status, messageOnTop(m_LState).c_str());
        lua_pop(m_LState, 1);
        return;
    }
    eng::log("★みっしょんこんぷりーと");
}

lua_State* Singleton::getLuaState() { return m_LState; }

bool Singleton::isCreated() { return isCreateFlag; }

} // namespace study
