#pragma once

#include <cstddef>

struct lua_State;

namespace eng {

// What a script state may use. Battle scripts are downloaded data, so a state
// gets only the libraries they need: base (without dofile and loadfile, with
// load and loadstring taking text chunks only, print writing to the engine
// log), coroutine, table, string, math, bit, and an os table with time, clock
// and date read from the virtual clock. No io, package, require, debug, ffi
// or jit. README.md lists the details.
class LuaSandbox {
public:
    // Opens the libraries above into a fresh state. False when the state
    // cannot take them (out of memory); the state is then unusable.
    static bool openLibraries(lua_State* L);

    // Compiles a text chunk into a function on top of the stack (status 0).
    // A precompiled chunk is refused like a syntax error. On failure the
    // status is returned and the message is left on top instead.
    static int loadText(lua_State* L, const char* chunk, std::size_t size, const char* chunkName);

private:
    LuaSandbox() = delete;
};

} // namespace eng
