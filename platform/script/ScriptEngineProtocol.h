#pragma once

namespace eng {

// A script engine the engine can run code with (the Lua engine is the one
// there is). Every call answers 0 when the code ran, else the engine's error
// status.
class ScriptEngineProtocol {
public:
    virtual ~ScriptEngineProtocol() = default;

    virtual int executeString(const char* code) = 0;
    virtual int executeScriptFile(const char* filename) = 0;
    // Calls a global function without arguments.
    virtual int executeGlobalFunction(const char* functionName) = 0;
};

} // namespace eng
