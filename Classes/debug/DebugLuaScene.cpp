/*
 * Tries out two ways of running Lua when the page opens. make_bin_lua compiles a source script,
 * writes the bytecode to a file and returns a copy in memory; runBytecode runs that copy in a
 * separate, short-lived state. Only if this succeeds does executeLua load a second script as text
 * into a LuaStack and call its function abc. The order matters, since an empty or failing first
 * step ends the whole run. The result and most errors go to the log, and the page is shown either
 * way.
 */
#include "debug/DebugLuaScene.h"

#include "debug/DebugPageUtils.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/script/LuaEngine.h"
#include "platform/script/LuaStack.h"
#include "platform/script/ScriptEngineManager.h"

#include <lua.hpp>
#include <tolua++.h>

#include <cstdio>

namespace study {

namespace {

const std::size_t kReadBlock = 8136;
// The reader's one buffer, for the whole process.
char g_readBuffer[kReadBlock];

// Where the dump goes: the target file, and a copy of what was written.
struct DumpTarget {
    // Not owned: make_bin_lua opens and closes it.
    std::FILE* file;
    std::string* written;
};

// Called by lua_dump for each piece of bytecode; a nonzero return ends the dump with that value.
// fwrite is asked for one item of size bytes, so it returns 1 for a complete block and 0 for an
// empty one, which is why size 0 is not an error.
int dumpBlock(lua_State*, const void* data, std::size_t size, void* target)
{
    DumpTarget* dump = static_cast<DumpTarget*>(target);
    if (std::fwrite(data, size, 1, dump->file) != 1 && size != 0) {
        return 1;
    }
    dump->written->append(static_cast<const char*>(data), size);
    return 0;
}

// The message on top of the stack, as text.
const char* messageOf(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    return message != nullptr ? message : "(error object is not a string)";
}

// The libraries a compiled test needs, without loading files or chunks.
bool openTestLibraries(lua_State* L)
{
    const luaL_Reg libraries[] = {{"", luaopen_base},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math}};
    for (const luaL_Reg& library : libraries) {
        // Each opener runs through lua_pcall with its library name as argument, so a failure comes
        // back as a status with the message left on the stack for messageOf.
        lua_pushcfunction(L, library.func);
        lua_pushstring(L, library.name);
        if (lua_pcall(L, 1, 0, 0) != 0) {
            return false;
        }
    }
    // Has to follow the loop above, because opening the base library is what defines these
    // globals.
    for (const char* name : {"dofile", "loadfile", "load", "loadstring"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    return true;
}

// The bytecode just written, run in a state of its own; 0 or the Lua status.
int runBytecode(const std::string& bytecode)
{
    lua_State* L = luaL_newstate();
    if (L == nullptr) {
        return LUA_ERRMEM;
    }
    // A library that fails to open is reported as LUA_ERRMEM, whatever its own status was.
    int status = openTestLibraries(L) ? 0 : LUA_ERRMEM;
    if (status == 0) {
        // Mode "b" accepts precompiled chunks only; source text would be refused with an error
        // status.
        status = luaL_loadbufferx(L, bytecode.data(), bytecode.size(), "=test1.luac", "b");
    }
    if (status == 0) {
        status = lua_pcall(L, 0, 0, 0);
    }
    // Logged before lua_close, because the message text belongs to the state and is gone once it
    // closes.
    if (status != 0) {
        eng::log("Lua error: %s", messageOf(L));
    }
    lua_close(L);
    return status;
}

} // namespace

const char* const DebugLuaScene::kSourceScript = "lua/src/skill/test/before/test.lua";
const char* const DebugLuaScene::kBytecodeFile = "test1.luac";
const char* const DebugLuaScene::kCallScript = "lua/test.lua";

eng::Scene* DebugLuaScene::createScene() { return velkaris::DebugPageUtils::sceneWith(create()); }

DebugLuaScene* DebugLuaScene::create() { return eng::createObject<DebugLuaScene>(); }

bool DebugLuaScene::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), 640.0f, 1136.0f);
    if (black != nullptr) {
        addChild(black);
    }
    // Returns nothing, so a script that fails does not make init fail.
    executeLua();
    return true;
}

void DebugLuaScene::executeLua()
{
    const std::string bytecode = make_bin_lua();
    eng::ScriptEngineManager::getInstance()->setScriptEngine(eng::LuaEngine::getInstance());
    // A bytecode file left by anyone else is never run.
    if (bytecode.empty()) {
        eng::log("DebugLuaScene: %s was not compiled, nothing is run", kSourceScript);
        return;
    }
    if (runBytecode(bytecode) != 0) {
        return;
    }

    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(kCallScript);
    if (path.empty()) {
        eng::log("file is not found");
        return;
    }
    eng::ScriptEngineManager::getInstance()->setScriptEngine(eng::LuaEngine::getInstance());
    // The stack owns its state: it is closed once, by the stack, whichever
    // way this ends.
    eng::LuaStack* stack = eng::LuaStack::create();
    lua_State* L = stack != nullptr ? stack->getLuaState() : nullptr;
    if (L == nullptr) {
        return;
    }
    // Mode "t" accepts source text only, the opposite of the mode in runBytecode.
    if (luaL_loadfilex(L, path.c_str(), "t") != 0) {
        eng::log("Luaの読み込み失敗=%s", messageOf(L));
        return;
    }
    // Running the chunk once defines its globals; abc can only be looked up after that.
    if (lua_pcall(L, 0, 0, 0) != 0) {
        eng::log("LuaのCallに失敗=%s", messageOf(L));
        return;
    }
    // Fixes the handler's index before anything is pushed. With top = 0, errorhandler sits at 1,
    // abc at 2 and the four arguments at 3 to 6, so the call names top + 1 = 1 as its handler.
    // Afterwards abc and its arguments are replaced by one result at 2, which index -1 reads.
    const int top = lua_gettop(L);
    lua_getglobal(L, "errorhandler");
    lua_getglobal(L, "abc");
    tolua_pushnumber(L, 40);
    tolua_pushnumber(L, 50);
    tolua_pushstring(L, "hoge1");
    tolua_pushstring(L, "hoge2");
    if (lua_pcall(L, 4, 1, top + 1) != 0) {
        return;
    }
    // lua_tointeger gives 0 for a value that is not a number, so a logged 0 may also mean that abc
    // returned something else.
    eng::log("result return:%d", static_cast<int>(lua_tointeger(L, -1)));
    stack->close();
}

// Returns the bytecode, or an empty string when any step fails, which executeLua takes as the sign
// to stop.
std::string make_bin_lua()
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string source = files->fullPathForFilename(DebugLuaScene::kSourceScript);
    const std::string target = files->getWritablePath() + DebugLuaScene::kBytecodeFile;
    std::FILE* in = source.empty() ? nullptr : std::fopen(source.c_str(), "r");
    // Opening with "wb" empties an existing bytecode file even when the source script is not
    // found.
    std::FILE* out = std::fopen(target.c_str(), "wb");
    std::string written;
    if (in == nullptr || out == nullptr) {
        if (out != nullptr) {
            std::fclose(out);
        }
        if (in != nullptr) {
            std::fclose(in);
        }
        return written;
    }
    bool compiled = false;
    lua_State* L = luaL_newstate();
    if (L != nullptr) {
        DumpTarget dump{out, &written};
        // lua_load leaves the compiled function on top of the stack, where lua_dump expects it;
        // the && skips the dump when compiling failed.
        compiled = lua_load(L, reader, in, "") == 0 && lua_dump(L, dumpBlock, &dump) == 0;
        lua_close(L);
    }
    // The result counts because buffered bytes may reach the file only on closing, so a write can
    // still fail here.
    const bool closed = std::fclose(out) == 0;
    std::fclose(in);
    if (!compiled || !closed) {
        written.clear();
    }
    return written;
}

// lua_load calls this repeatedly until it gets null or a size of 0. The block has to stay valid
// after the return, which is why it lives in g_readBuffer and not in a local array; two loads at
// the same time would overwrite each other's block.
const char* reader(lua_State*, void* file, std::size_t* size)
{
    std::FILE* in = static_cast<std::FILE*>(file);
    // feof turns true only after a read has hit the end. A file of exactly 8136 bytes therefore
    // gets a second read, which returns size 0 and ends the chunk just as null does.
    if (std::feof(in)) {
        *size = 0;
        return nullptr;
    }
    *size = std::fread(g_readBuffer, 1, kReadBlock, in);
    return g_readBuffer;
}

int writer(lua_State*, const void* data, std::size_t size, void* file)
{
    std::fwrite(data, size, 1, static_cast<std::FILE*>(file));
    return 0;
}

} // namespace study
