// A card's skill as the scripts read it; scripts may make records of their
// own and add range positions, nothing else changes a record.
#include "battle/model/QuestCardSkillDto.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"

using velkaris::BattleScriptBinding;
using velkaris::BattleScriptType;
using velkaris::QuestCardSkillDto;

int tolua_QuestCardSkillDto_glue_open(lua_State* L)
{
    using S = QuestCardSkillDto;
    using B = BattleScriptBinding;
    // The string list is a bound type as well, so it is named beside the record.
    B::beginModule(L, {BattleScriptType<std::vector<std::string>>::name, BattleScriptType<S>::name});
    // Unlike the battle, wave and card list classes, this one has a collector: a record that a
    // script makes belongs to the script state, and something has to delete it when Lua drops it.
    B::beginClass(L, "QuestCardSkillDto", BattleScriptType<S>::name, B::collect<S>);
    // This goes together with the collector above. Offering construction without a collector would
    // leave each record made by a script allocated after its last use.
    B::constructionEntries<S>(L);
    // The template argument is the method itself, so removing or renaming a method of the record
    // breaks the build at its row, while the quoted name beside it can stay as the scripts know
    // it.
    B::entries(L, {
        {"getSkillId", B::member<&S::getSkillId>},
        {"getSkillName", B::member<&S::getSkillName>},
        {"getSkillDiscription", B::member<&S::getSkillDiscription>},
        {"getSkillClass", B::member<&S::getSkillClass>},
        {"getSkillEffectKey", B::member<&S::getSkillEffectKey>},
        {"getSkillEffectValue", B::member<&S::getSkillEffectValue>},
        {"getSkillType", B::member<&S::getSkillType>},
        {"getSkillCooperation", B::member<&S::getSkillCooperation>},
        {"getSkillRangeType", B::member<&S::getSkillRangeType>},
        {"getSkillRangePosCnt", B::member<&S::getSkillRangePosCnt>},
        {"getSkillRangePos", B::member<&S::getSkillRangePos>},
        {"getSkillRangePosList", B::member<&S::getSkillRangePosList>},
        {"addSkillRangePos", B::member<&S::addSkillRangePos>},
        {"getSkillNameTop", B::member<&S::getSkillNameTop>},
        {"getSkillNameMiddle", B::member<&S::getSkillNameMiddle>},
        {"getSkillNameLast", B::member<&S::getSkillNameLast>},
        {"getSkillAvoidRate", B::member<&S::getSkillAvoidRate>},
        {"getSkillLevel", B::member<&S::getSkillLevel>},
        {"getSkillRate", B::member<&S::getSkillRate>},
        {"getQuestUseFlag", B::member<&S::getQuestUseFlag>},
        {"getSkillAttribute", B::member<&S::getSkillAttribute>},
        {"isBeforeSkill", B::member<&S::isBeforeSkill>},
        {"isTurnSkill", B::member<&S::isTurnSkill>},
        {"isQuestUseFlag", B::member<&S::isQuestUseFlag>},
    });
    B::endClass(L);
    return B::endModule(L);
}

// Lua's package loader looks for C modules under names that begin with luaopen_. The result count
// of the opener is passed on unchanged.
int luaopen_QuestCardSkillDto_glue(lua_State* L) { return tolua_QuestCardSkillDto_glue_open(L); }
