/*
 * Keeps one manager, made by the first getInstance() and made anew after destroyInstance(), that
 * holds a borrowed pointer to the current script engine; deleting the manager leaves the engine
 * alone.
 */
#include "platform/script/ScriptEngineManager.h"

namespace eng {

namespace {
ScriptEngineManager* g_instance = nullptr;
}

ScriptEngineManager* ScriptEngineManager::getInstance()
{
    if (g_instance == nullptr) {
        g_instance = new ScriptEngineManager();
    }
    return g_instance;
}

void ScriptEngineManager::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) { m_engine = engine; }

ScriptEngineProtocol* ScriptEngineManager::getScriptEngine() const { return m_engine; }

void ScriptEngineManager::removeScriptEngine() { m_engine = nullptr; }

} // namespace eng
