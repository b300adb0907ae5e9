#pragma once

#include <ctime>
#include <string>

struct lua_State;

namespace eng {
class Layer;
} // namespace eng

namespace study {

// The script test harness's free functions: test scripts by name, at
// "LuaFile/<name>/src/main.lua", each run in a new state of the engine's
// with the engine's classes and the module "luaTestClass".

// printf into a new text; "" when formatting fails.
std::string strsprintf2(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The full path of "LuaFile/<name>/src/main.lua" ("" when missing), logged
// as "■■■■■　fullPath : %s".
std::string LuaEffectPath2(const std::string& name);
// Loads the test script of that name and runs its main chunk; logs
// "みっしょんこんぷりーと", or "読み込み失敗ぷ～:%d:%d:%s" with the load's and
// the run's status and the message (a script that does not load is not run:
// its status is 0 and the message the load's). The layer is not used.
void LuaRun(eng::Layer* layer, const std::string& name);
// Clock ticks of the virtual clock.
std::clock_t getNowTimes();
// Nothing.
void update_check();

// The text on top of the stack ("" for none or a value that is not text).
std::string messageOnTop(lua_State* L);
// Runs the chunk on top of the stack (popped) as a coroutine; 0, or the
// status of lua_resume with its message.
int resumeChunk(lua_State* L, std::string* message);

} // namespace study
