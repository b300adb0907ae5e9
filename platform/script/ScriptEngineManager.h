#pragma once

namespace eng {

class ScriptEngineProtocol;

// Holds the engine's current script engine. It does not own it: the engine
// (a singleton of its own) outlives its use here.
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();
    static void destroyInstance();

    void setScriptEngine(ScriptEngineProtocol* engine);
    // Null until one is set.
    ScriptEngineProtocol* getScriptEngine() const;
    void removeScriptEngine();

private:
    ScriptEngineManager() = default;
    ScriptEngineProtocol* m_engine = nullptr;
};

} // namespace eng
