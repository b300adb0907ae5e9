/*
 * Runs a named test script in a single call: the path is worked out, a fresh state gets its
 * bindings and is sealed, then the file is loaded and its chunk run as a coroutine. The outcome
 * ends up as one log line. The path, message and coroutine helpers also serve Singleton, which
 * keeps its state open instead.
 */
#include "debug/LuaRun.h"

#include "debug/luaTestClass_glue.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaEngine.h"
#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaStack.h"
#include "platform/script/ScriptEngineManager.h"

#include <lua.hpp>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace study {

std::string messageOnTop(lua_State* L)
{
    // lua_tostring gives null for values such as nil or a table, and a null must not reach
    // std::string.
    const char* message = lua_gettop(L) > 0 ? lua_tostring(L, -1) : nullptr;
    return message != nullptr ? message : std::string();
}

int resumeChunk(lua_State* L, std::string* message)
{
    // In a thread of its own: whatever the chunk does, even yield, the
    // state stays usable for the calls that follow.
    lua_State* thread = lua_newthread(L);
    // The stack goes from chunk, thread to thread, chunk, so that xmove takes the chunk. The
    // thread stays behind on L, which keeps the collector off it while it runs.
    lua_insert(L, -2);
    lua_xmove(L, thread, 1);
    const int run = lua_resume(thread, 0);
    // A yield is non-zero as well, so a chunk that yields is reported like one that failed.
    if (run != 0) {
        *message = messageOnTop(thread);
    }
    lua_pop(L, 1);
    return run;
}

std::string strsprintf2(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    va_end(arguments);
    // On failure the buffer's content is undefined, so it is neither read nor freed.
    if (length == -1) {
        return std::string();
    }
    std::string text(buffer, static_cast<std::size_t>(length));
    std::free(buffer);
    return text;
}

std::string LuaEffectPath2(const std::string& name)
{
    const std::string fullPath =
        eng::FileUtils::getInstance()->fullPathForFilename(strsprintf2("LuaFile/%s/src/main.lua", name.c_str()));
    eng::log("■■■■■　fullPath : %s", fullPath.c_str());
    return fullPath;
}

void LuaRun(eng::Layer*, const std::string& name)
{
    const std::string path = LuaEffectPath2(name);
    eng::ScriptEngineManager::getInstance()->setScriptEngine(eng::LuaEngine::getInstance());
    // Autoreleased: the stack and its state go at the end of the frame.
    eng::LuaStack* stack = eng::LuaStack::create();
    lua_State* L = stack != nullptr ? stack->getLuaState() : nullptr;
    if (L == nullptr) {
        return;
    }
    eng::LuaEngineBindings::registerEngineBindings(L);
    tolua_luaTestClass_glue_open(L);
    eng::LuaBindingSeal::seal(L);
    // Mode "t" takes source text only; a precompiled chunk is refused as a load error. An empty
    // path cannot be opened and ends the same way.
    const int load = luaL_loadfilex(L, path.c_str(), "t");
    int run = 0;
    std::string message;
    if (load != 0) {
        message = messageOnTop(L);
    } else {
        run = resumeChunk(L, &message);
    }
    if (load != 0 || run != 0) {
        eng::log("読み込み失敗ぷ～:%d:%d:%s", load, run, message.c_str());
        return;
    }
    eng::log("みっしょんこんぷりーと");
}

std::clock_t getNowTimes()
{
    // With CLOCKS_PER_SEC at 1000000, a clock reading of 1.5 becomes 1500000; a fraction of a tick
    // is cut off.
    return static_cast<std::clock_t>(eng::Clock::getInstance()->now() * static_cast<double>(CLOCKS_PER_SEC));
}

void update_check() {}

} // namespace study
