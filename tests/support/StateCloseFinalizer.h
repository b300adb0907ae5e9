#pragma once

#include <lua.hpp>

namespace testsupport {

// Puts a finalizer of the state's own in its registry: note runs when the
// state closes (and not before), to see what was still there at that moment.
inline void runAtClose(lua_State* L, lua_CFunction note)
{
    lua_newuserdata(L, 1);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, note);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace testsupport
