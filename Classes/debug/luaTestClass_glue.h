#pragma once

struct lua_State;

namespace study {

// The binding module "luaTestClass": the class "sampleClass" at the top
// level of the scripts, with its two variables, construction ("new",
// "new_local", calling the class), "delete", "addName" and "sum". Arguments
// are checked the tolua++ way. Register it before the state is sealed
// (eng::LuaBindingSeal). Returns 1.
int tolua_luaTestClass_glue_open(lua_State* L);
// The same.
int luaopen_luaTestClass_glue(lua_State* L);

} // namespace study
