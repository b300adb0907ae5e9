/*
 * Declares the entry points that make the battle's C++ classes known to a Lua state, as plain
 * functions with the lua_CFunction signature, so that each can be called directly from C++ or
 * handed to Lua as a function value.
 */
#pragma once

// A forward declaration is enough for the pointers below and spares includers the Lua headers. It
// has to stay at global scope, as do the functions: one defined inside a namespace such as
// velkaris would be a different function, and callers of the one declared here would fail to link.
struct lua_State;

// The binding modules of the battle scripts, one per bound class (the vector
// module binds the four list types). tolua_<Class>_glue_open registers the
// module into a state and answers 1; luaopen_<Class>_glue, the opener a Lua
// host would look for, only calls it. LuaConnectionManager::loadLua opens
// them all, in its fixed order, before the first battle script runs.
int tolua_QuestMassNormalModel_glue_open(lua_State* L);
// By Lua's convention the module name is what follows luaopen_, here QuestMassNormalModel_glue,
// suffix included. When Lua makes the call, a result of 1 hands the top stack value to the caller;
// after a direct C++ call, whatever was left on the stack stays there until the caller pops it.
int luaopen_QuestMassNormalModel_glue(lua_State* L);
int tolua_QuestCardSprite_glue_open(lua_State* L);
int luaopen_QuestCardSprite_glue(lua_State* L);
int tolua_QuestCardSkillDto_glue_open(lua_State* L);
int luaopen_QuestCardSkillDto_glue(lua_State* L);
int tolua_QuestCardVarEffectStatus_glue_open(lua_State* L);
int luaopen_QuestCardVarEffectStatus_glue(lua_State* L);
int tolua_QuestCardVarEffectStatusSummary_glue_open(lua_State* L);
int luaopen_QuestCardVarEffectStatusSummary_glue(lua_State* L);
int tolua_QuestCardNormalStatus_glue_open(lua_State* L);
int luaopen_QuestCardNormalStatus_glue(lua_State* L);
int tolua_QuestCardNormalStatusSummary_glue_open(lua_State* L);
int luaopen_QuestCardNormalStatusSummary_glue(lua_State* L);
int tolua_QuestCardAbnormalStatus_glue_open(lua_State* L);
int luaopen_QuestCardAbnormalStatus_glue(lua_State* L);
int tolua_QuestCardAbnormalStatusSummary_glue_open(lua_State* L);
int luaopen_QuestCardAbnormalStatusSummary_glue(lua_State* L);
int tolua_QuestCardModel_glue_open(lua_State* L);
int luaopen_QuestCardModel_glue(lua_State* L);
int tolua_QuestWaveModel_glue_open(lua_State* L);
int luaopen_QuestWaveModel_glue(lua_State* L);
int tolua_QuestBattleModel_glue_open(lua_State* L);
int luaopen_QuestBattleModel_glue(lua_State* L);
// Named after no single class: the list types are registered together, so a state that skips this
// module lacks all of them.
int tolua_vector_glue_open(lua_State* L);
int luaopen_vector_glue(lua_State* L);
int tolua_LuaBattleManager_glue_open(lua_State* L);
int luaopen_LuaBattleManager_glue(lua_State* L);
int tolua_EnemyMoveLogSummary_glue_open(lua_State* L);
int luaopen_EnemyMoveLogSummary_glue(lua_State* L);
int tolua_ActionCharacterLogSummary_glue_open(lua_State* L);
int luaopen_ActionCharacterLogSummary_glue(lua_State* L);
int tolua_TargetCharacterLogSummary_glue_open(lua_State* L);
int luaopen_TargetCharacterLogSummary_glue(lua_State* L);
int tolua_VarEffectStartSkillLogSummary_glue_open(lua_State* L);
int luaopen_VarEffectStartSkillLogSummary_glue(lua_State* L);
int tolua_ChainImageLogSummary_glue_open(lua_State* L);
int luaopen_ChainImageLogSummary_glue(lua_State* L);
int tolua_ChainResultLogSummary_glue_open(lua_State* L);
int luaopen_ChainResultLogSummary_glue(lua_State* L);
int tolua_ChainSkillResultLogSummary_glue_open(lua_State* L);
int luaopen_ChainSkillResultLogSummary_glue(lua_State* L);
int tolua_TurnBehindCharacterLogSummary_glue_open(lua_State* L);
int luaopen_TurnBehindCharacterLogSummary_glue(lua_State* L);
int tolua_TurnBehindLogSummary_glue_open(lua_State* L);
int luaopen_TurnBehindLogSummary_glue(lua_State* L);
int tolua_VarEffectEndCharacterLogSummary_glue_open(lua_State* L);
int luaopen_VarEffectEndCharacterLogSummary_glue(lua_State* L);
int tolua_VarEffectEndSkillLogSummary_glue_open(lua_State* L);
int luaopen_VarEffectEndSkillLogSummary_glue(lua_State* L);
// Declaring a further pair here registers nothing by itself. Its opener has to be called for every
// new state, because tolua++ keeps registrations in the state and not in the process.
int tolua_LineNarrationLogSummary_glue_open(lua_State* L);
int luaopen_LineNarrationLogSummary_glue(lua_State* L);
