// The card statuses: the eleven abnormal statuses, the avoid status and the
// nine buff and debuff slots, and their three summaries. A summary hands out
// its own elements; scripts may also make statuses and summaries of their own.
#include "battle/model/QuestCardAbnormalStatusSummary.h"
#include "battle/model/QuestCardNormalStatusSummary.h"
#include "battle/model/QuestCardVarEffectStatusSummary.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"

using B = velkaris::BattleScriptBinding;
using velkaris::BattleScriptBinding;
using velkaris::BattleScriptType;
using velkaris::QuestCardAbnormalStatus;
using velkaris::QuestCardAbnormalStatusSummary;
using velkaris::QuestCardNormalStatus;
using velkaris::QuestCardNormalStatusSummary;
using velkaris::QuestCardVarEffectStatus;
using velkaris::QuestCardVarEffectStatusSummary;

namespace {

// Does the opening half that the status and summary modules share, and returns with both module
// and class still open. The caller must add its entries and then call endClass and endModule, in
// that order. T fixes the type name, the collector and the construction entries together, so they
// cannot belong to different classes; only the script's name for the class is passed by hand.
template <typename T>
void beginStatusClass(lua_State* L, const char* name, std::initializer_list<const char*> types)
{
    BattleScriptBinding::beginModule(L, types);
    // A summary hands out its own elements, so a status reached through one must not be collected
    // by itself. The collector is for statuses and summaries that scripts construct.
    BattleScriptBinding::beginClass(L, name, BattleScriptType<T>::name, BattleScriptBinding::collect<T>);
    BattleScriptBinding::constructionEntries<T>(L);
}

} // namespace

int tolua_QuestCardVarEffectStatus_glue_open(lua_State* L)
{
    using S = QuestCardVarEffectStatus;
    beginStatusClass<S>(L, "QuestCardVarEffectStatus", {BattleScriptType<S>::name});
    // Buff and debuff have separate setters and separate turn entries, so a script addresses one
    // side without naming the other. This class has its own list because its entry names differ
    // from those that statusEntries registers.
    B::entries(L, {
        {"setBuffMagn", B::member<&S::setBuffMagn>},
        {"setDeBuffMagn", B::member<&S::setDeBuffMagn>},
        {"getCurMagn", B::member<&S::getCurMagn>},
        {"clearVarMagn", B::member<&S::clearVarMagn>},
        {"getRestVarBuffTurn", B::member<&S::getRestVarBuffTurn>},
        {"setRestVarBuffTurn", B::member<&S::setRestVarBuffTurn>},
        {"minusRestVarBuffTurn", B::member<&S::minusRestVarBuffTurn>},
        {"getRestVarDeBuffTurn", B::member<&S::getRestVarDeBuffTurn>},
        {"setRestVarDeBuffTurn", B::member<&S::setRestVarDeBuffTurn>},
        {"minusRestVarDeBuffTurn", B::member<&S::minusRestVarDeBuffTurn>},
    });
    // Closes what beginStatusClass opened. BattleScriptBinding and B are the same class, so either
    // spelling works on the same open module.
    BattleScriptBinding::endClass(L);
    return BattleScriptBinding::endModule(L);
}

int luaopen_QuestCardVarEffectStatus_glue(lua_State* L) { return tolua_QuestCardVarEffectStatus_glue_open(L); }

int tolua_QuestCardVarEffectStatusSummary_glue_open(lua_State* L)
{
    using S = QuestCardVarEffectStatusSummary;
    // The element type is named along with the summary because the getters below hand out statuses
    // of that type.
    beginStatusClass<S>(L, "QuestCardVarEffectStatusSummary",
                        {BattleScriptType<S>::name, BattleScriptType<QuestCardVarEffectStatus>::name});
    // One getter for each of the nine slots, plus decreaseTurn for the summary as a whole. A slot
    // added to the model stays out of the scripts' reach until it has a row here.
    B::entries(L, {
        {"decreaseTurn", B::member<&S::decreaseTurn>},
        {"getShortDistanceDefence", B::member<&S::getShortDistanceDefence>},
        {"getLongDistanceDefence", B::member<&S::getLongDistanceDefence>},
        {"getFlightDefence", B::member<&S::getFlightDefence>},
        {"getAttack", B::member<&S::getAttack>},
        {"getDefence", B::member<&S::getDefence>},
        {"getSpeed", B::member<&S::getSpeed>},
        {"getTurnSkillRate", B::member<&S::getTurnSkillRate>},
        {"getBeforeSkillRate", B::member<&S::getBeforeSkillRate>},
        {"getDefenceSkillRate", B::member<&S::getDefenceSkillRate>},
    });
    BattleScriptBinding::endClass(L);
    return BattleScriptBinding::endModule(L);
}

int luaopen_QuestCardVarEffectStatusSummary_glue(lua_State* L)
{
    return tolua_QuestCardVarEffectStatusSummary_glue_open(L);
}

// The abnormal and the normal status share their entries; only the test's
// name differs.
template <typename S, bool (S::*Test)() const>
void statusEntries(lua_State* L, const char* testName)
{
    // memberOf is told S as well as the method, because the type of a pointer such as &S::setTurn
    // names the class that declares the method, which can be a base of S. Test needs no such help:
    // its parameter type already says that it belongs to S.
    B::entries(L, {
        {"initStatus", B::memberOf<S, &S::initStatus>},
        {"setExeSpriteId", B::memberOf<S, &S::setExeSpriteId>},
        {"getExeSpriteId", B::memberOf<S, &S::getExeSpriteId>},
        {"setTurn", B::memberOf<S, &S::setTurn>},
        {"getTurn", B::memberOf<S, &S::getTurn>},
        {"setMagn", B::memberOf<S, &S::setMagn>},
        {"getMagn", B::memberOf<S, &S::getMagn>},
        {testName, B::member<Test>},
        {"decreaseTurn", B::memberOf<S, &S::decreaseTurn>},
    });
}

int tolua_QuestCardNormalStatus_glue_open(lua_State* L)
{
    using S = QuestCardNormalStatus;
    beginStatusClass<S>(L, "QuestCardNormalStatus", {BattleScriptType<S>::name});
    // The test is given twice, as a method and as the name scripts use, and the compiler does not
    // check that the two agree. With this pair a normal status gets nine entries, the eighth being
    // isNormalStatus.
    statusEntries<S, &S::isNormalStatus>(L, "isNormalStatus");
    BattleScriptBinding::endClass(L);
    return BattleScriptBinding::endModule(L);
}

int luaopen_QuestCardNormalStatus_glue(lua_State* L) { return tolua_QuestCardNormalStatus_glue_open(L); }

int tolua_QuestCardNormalStatusSummary_glue_open(lua_State* L)
{
    using S = QuestCardNormalStatusSummary;
    beginStatusClass<S>(L, "QuestCardNormalStatusSummary",
                        {BattleScriptType<S>::name, BattleScriptType<QuestCardNormalStatus>::name});
    // The avoid status is the only normal status, so this summary has a single getter, where the
    // buff summary has nine and the abnormal one eleven.
    B::entries(L, {
        {"decreaseTurn", B::member<&S::decreaseTurn>},
        {"getAvoid", B::member<&S::getAvoid>},
    });
    BattleScriptBinding::endClass(L);
    return BattleScriptBinding::endModule(L);
}

int luaopen_QuestCardNormalStatusSummary_glue(lua_State* L) { return tolua_QuestCardNormalStatusSummary_glue_open(L); }

int tolua_QuestCardAbnormalStatus_glue_open(lua_State* L)
{
    using S = QuestCardAbnormalStatus;
    beginStatusClass<S>(L, "QuestCardAbnormalStatus", {BattleScriptType<S>::name});
    // The same nine entries as for a normal status, except that the eighth is isAbnormalStatus. A
    // script that calls isNormalStatus on an abnormal status finds no entry and raises an error,
    // so it has to know which kind it holds.
    statusEntries<S, &S::isAbnormalStatus>(L, "isAbnormalStatus");
    BattleScriptBinding::endClass(L);
    return BattleScriptBinding::endModule(L);
}

int luaopen_QuestCardAbnormalStatus_glue(lua_State* L) { return tolua_QuestCardAbnormalStatus_glue_open(L); }

int tolua_QuestCardAbnormalStatusSummary_glue_open(lua_State* L)
{
    using S = QuestCardAbnormalStatusSummary;
    beginStatusClass<S>(L, "QuestCardAbnormalStatusSummary",
                        {BattleScriptType<S>::name, BattleScriptType<QuestCardAbnormalStatus>::name});
    // All eleven getters give the same status type, so a script can treat poison and sleep with
    // the same code once it holds the element. What tells them apart is the getter used, not the
    // type.
    B::entries(L, {
        {"decreaseTurn", B::member<&S::decreaseTurn>},
        {"getPalsy", B::member<&S::getPalsy>},
        {"getPoison", B::member<&S::getPoison>},
        {"getSilent", B::member<&S::getSilent>},
        {"getSleep", B::member<&S::getSleep>},
        {"getTemptation", B::member<&S::getTemptation>},
        {"getFreezing", B::member<&S::getFreezing>},
        {"getExplodingHeat", B::member<&S::getExplodingHeat>},
        {"getConfusion", B::member<&S::getConfusion>},
        {"getBurn", B::member<&S::getBurn>},
        {"getCharm", B::member<&S::getCharm>},
        {"getOtori", B::member<&S::getOtori>},
    });
    BattleScriptBinding::endClass(L);
    return BattleScriptBinding::endModule(L);
}

int luaopen_QuestCardAbnormalStatusSummary_glue(lua_State* L)
{
    // Passes on the opener's result, which Lua reads as the number of values returned on its
    // stack.
    return tolua_QuestCardAbnormalStatusSummary_glue_open(L);
}
