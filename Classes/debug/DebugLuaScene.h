#pragma once

#include "platform/engine/nodes/Layer.h"

#include <cstddef>
#include <string>

struct lua_State;

namespace eng {
class Scene;
} // namespace eng

namespace study {

// LuaJIT tried out on a black page, all inside init: a test script compiled
// to a bytecode file in the writable folder and run, then a script
// function called with arguments and a message handler and its result
// logged. The bytecode runs in a state of this page's own (the engine's
// states take text only), and only the bytecode this page has just written.
class DebugLuaScene : public eng::Layer {
public:
    static const char* const kSourceScript;
    static const char* const kBytecodeFile;
    static const char* const kCallScript;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugLuaScene* create();

    // The black page, then executeLua. False only when the layer's init fails.
    bool init() override;
    // Compiles and runs the bytecode, then calls abc(40, 50, "hoge1",
    // "hoge2") of the call script with its "errorhandler" and logs
    // "result return:%d". Each failure ends it with one log line at most.
    void executeLua();
};

// Compiles the source script into writable path + "test1.luac" (created or
// truncated) and gives back the bytes written: the chunk as lua_dump gives
// it, or "" when nothing was compiled (a file that cannot be opened, a
// source that does not compile, a write that failed).
std::string make_bin_lua();
// The chunk reader of lua_load over a FILE*: up to 8136 bytes a call, read
// with one fread into a buffer shared by every call; null with size 0 once
// the file's end-of-file indicator is set.
const char* reader(lua_State* L, void* file, std::size_t* size);
// Writes the block to the FILE* with one fwrite; 0. Nothing uses it.
int writer(lua_State* L, const void* data, std::size_t size, void* file);

} // namespace study
