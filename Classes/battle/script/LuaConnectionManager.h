#pragma once

#include <string>
#include <vector>

struct lua_State;

namespace eng {
class LuaStack;
} // namespace eng

namespace velkaris {

// Owns the one script state of a battle: a sandboxed LuaJIT state of its
// own (eng::LuaStack), the game's classes bound into it, and the downloaded
// battle scripts under "lua/src/" run in a fixed order. One instance per
// process; main thread only.
//
// The preparation screen calls init() and loadLua(skill classes) once per
// battle; LuaBattleManager calls into the state through getLuaState(); the
// paths out of a battle call close().
class LuaConnectionManager {
public:
    static LuaConnectionManager* getInstance();

    // A fresh state. A state still open (a battle left without close) is
    // closed first, and the battle logs of the previous battle are freed
    // (BattleLogKeeper). Answers true.
    bool init();

    // Opens the binding modules, then runs the fixed scripts, one
    // "lua/src/skill/<name>.lua" per name in the order given (repeats
    // included), then the entry scripts. "" when every script ran, else the
    // short name of the first that failed (a skill script: the name as
    // given). A missing or empty file counts as run. A name holding "/",
    // "\" or ".." is refused like a failing script: skill classes come from
    // the server, and may not reach other files.
    std::string loadLua(std::vector<std::string> skillClasses);
    // Runs one script file (a path under the search paths): compiled as a
    // text chunk and run on the state's main thread. False, logged as
    // "Luaファイルの読み込みに失敗しました:<compile>:<run>:<message>", when it
    // does not compile, raises an error or yields at its top level.
    bool loadLua(std::string path);
    // The text loadLua compiles: "" for a missing file, else "\n" before
    // each line (so error lines are one more than the file's own).
    std::string getScriptFileVectorData(const std::string& fullPath);

    // Null before init and after close.
    lua_State* getLuaState() const;
    // Closes the state; later calls do nothing.
    void close();

private:
    LuaConnectionManager() = default;

    eng::LuaStack* m_scriptStack = nullptr;
    lua_State* m_luaState = nullptr;
};

} // namespace velkaris
