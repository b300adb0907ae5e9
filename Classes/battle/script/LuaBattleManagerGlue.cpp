// The manager that native code hands to the scripts' action and move
// globals. Scripts can only pass it on, and make managers of their own;
// the native one is never theirs to delete.
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"
#include "battle/script/LuaBattleManager.h"

using B = velkaris::BattleScriptBinding;
using velkaris::BattleScriptType;
using velkaris::LuaBattleManager;

int tolua_LuaBattleManager_glue_open(lua_State* L)
{
    B::beginModule(L, {BattleScriptType<LuaBattleManager>::name});
    B::beginClass(L, "LuaBattleManager", BattleScriptType<LuaBattleManager>::name, B::collect<LuaBattleManager>);
    B::constructionEntries<LuaBattleManager>(L);
    B::endClass(L);
    return B::endModule(L);
}

int luaopen_LuaBattleManager_glue(lua_State* L) { return tolua_LuaBattleManager_glue_open(L); }
