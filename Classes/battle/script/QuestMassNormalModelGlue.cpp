// The battle grid as the scripts see it: neighbours, who stands where, and
// the squares that moves, attacks and skills reach. The grid is the
// battle's; scripts cannot make or free one. Squares off the grid read as
// empty and are never written (the grid checks them itself).
#include "battle/model/QuestMassNormalModel.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"

#include <cstdint>

using B = velkaris::BattleScriptBinding;
using velkaris::BattleScriptType;
using velkaris::QuestMassNormalModel;

namespace {

using G = QuestMassNormalModel;

constexpr auto kIsExistsAny = static_cast<bool (G::*)(int) const>(&G::isExistsCharcterOnMass);
constexpr auto kIsExistsOfSide = static_cast<bool (G::*)(int, int) const>(&G::isExistsCharcterOnMass);

// A light userdata the script can hold, compare and pass on. It stands for
// the table without being its address: a script is shown no native address,
// which would help it aim at memory, and nothing takes the value back.
int getTbl(lua_State* L)
{
    tolua_Error error;
    if (tolua_isusertable(L, 1, BattleScriptType<G>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return B::argumentError(L, &error);
    }
    const std::uintptr_t token = 1;
    lua_pushlightuserdata(L, reinterpret_cast<void*>(token));
    return 1;
}

} // namespace

int tolua_QuestMassNormalModel_glue_open(lua_State* L)
{
    B::beginModule(L, {BattleScriptType<std::vector<std::string>>::name, BattleScriptType<G>::name,
                       BattleScriptType<std::vector<int>>::name});
    B::beginClass(L, "QuestMassNormalModel", BattleScriptType<G>::name, nullptr);
    B::entries(L, {
        {"isLeftMove", B::member<&G::isLeftMove>},
        {"isUpMove", B::member<&G::isUpMove>},
        {"isRightMove", B::member<&G::isRightMove>},
        {"isDownMove", B::member<&G::isDownMove>},
        {"getLeftMass", B::member<&G::getLeftMass>},
        {"getUpMass", B::member<&G::getUpMass>},
        {"getRightMass", B::member<&G::getRightMass>},
        {"getDownMass", B::member<&G::getDownMass>},
        {"getSimpleLeftMass", B::member<&G::getSimpleLeftMass>},
        {"getSimpleUpMass", B::member<&G::getSimpleUpMass>},
        {"getSimpleRightMass", B::member<&G::getSimpleRightMass>},
        {"getSimpleDownMass", B::member<&G::getSimpleDownMass>},
        {"putCharacter", B::member<&G::putCharacter>},
        {"isExistsCharcterOnMass", B::member<kIsExistsAny>},
        // Registered second under the same name: it replaces the first and
        // hands it every call whose arguments are not a square and a side.
        {"isExistsCharcterOnMass", B::overload<kIsExistsOfSide, kIsExistsAny>},
        {"deleteCharacter", B::member<&G::deleteCharacter>},
        {"getSpriteIdWithMassNo", B::member<&G::getSpriteIdWithMassNo>},
        {"getSpriteIdWithMassNoAndExistsType", B::member<&G::getSpriteIdWithMassNoAndExistsType>},
        {"getCanMoveMassNoListForCover", B::member<&G::getCanMoveMassNoListForCover>},
        {"getCanMoveMassNoListForCross", B::member<&G::getCanMoveMassNoListForCross>},
        {"isCanMoveMass", B::member<&G::isCanMoveMass>},
        {"getBlankList", B::member<&G::getBlankList>},
        {"unionList", B::member<&G::unionList>},
        {"getAttackRangeList", B::member<&G::getAttackRangeList>},
        {"getSkillRangeListForCover", B::member<&G::getSkillRangeListForCover>},
        {"getSkillRangeListForCross", B::member<&G::getSkillRangeListForCross>},
        {"getSkillRangeListForDistanceSlash", B::member<&G::getSkillRangeListForDistanceSlash>},
        {"getSkillRangeListForOwn", B::member<&G::getSkillRangeListForOwn>},
        {"getSkillRangeListForAll", B::member<&G::getSkillRangeListForAll>},
        {"getSkillRangeListForPatternTwoFive", B::member<&G::getSkillRangeListForPatternTwoFive>},
        {"getNormalAttackRangeList", B::member<&G::getNormalAttackRangeList>},
        {"isIncludeTargetWithRangeList", B::member<&G::isIncludeTargetWithRangeList>},
        {"getData", B::classFunction<G, &G::getData>},
        {"getTbl", getTbl},
    });
    B::endClass(L);
    return B::endModule(L);
}

int luaopen_QuestMassNormalModel_glue(lua_State* L) { return tolua_QuestMassNormalModel_glue_open(L); }
