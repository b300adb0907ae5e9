// The battle log summaries that the scripts fill. The records are not
// visible to the scripts; every record an add makes, and every summary a
// create makes, is kept for the battle (BattleLogKeeper). A nil where a
// record expects a summary becomes an empty one, so its readers always find
// a list.
#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/ChainImageLogSummary.h"
#include "battle/log/ChainResultLogSummary.h"
#include "battle/log/ChainSkillResultLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"
#include "platform/script/LuaStateLimits.h"

using B = velkaris::BattleScriptBinding;
using velkaris::BattleLogKeeper;
using velkaris::BattleScriptType;

namespace {

// What writing one battle record costs a call's budget (the record is
// handed to the file stand-in's writer thread, and synced once per turn):
// a call may write a couple of hundred, where a turn of the rules writes one
// per target of each action.
const long long kRecordWriteCost = 100000;

// After an add: the record it appended is the battle's to free, and counts
// against the state's memory bound until then.
template <typename Summary, typename Record, int (Summary::*Count)() const, Record* (Summary::*Get)(int) const>
void keepNewest(lua_State* L, Summary* summary)
{
    // The add must have put exactly one record at the end of the list Count and Get both read:
    // with three records there now, index 2 is kept. Keeping a record twice would delete it twice
    // in releaseAll. This runs when the add's results are already pushed, and Lua takes them from
    // the top, so nothing extra may stay on the stack.
    BattleLogKeeper::getInstance()->keep((summary->*Get)((summary->*Count)() - 1));
    // Counts the record object's own size only, not heap memory that its strings or lists hold.
    velkaris::BattleScriptObjects::charge(L, sizeof(Record));
}

// An action may also have written a battle record per target: each costs
// the call's budget (whether it was written or skipped, which the record
// does not keep).
void keepAction(lua_State* L, velkaris::ActionCharacterLogSummary* summary)
{
    using S = velkaris::ActionCharacterLogSummary;
    // The new record must go to the keeper here as well, since member takes a single After and
    // this function stands in for keepNewest.
    keepNewest<S, velkaris::ActionCharacterLog, &S::getActionCharacterLogListCount, &S::getActionCharacterLog>(L,
                                                                                                             summary);
    // Still the newest record: keepNewest adds nothing to the list, so the same last index finds
    // it.
    const velkaris::ActionCharacterLog* action = summary->getActionCharacterLog(summary->getActionCharacterLogListCount() - 1);
    const velkaris::TargetCharacterLogSummary* targets = action->getTargetCharacterLogSummary();
    if (targets != nullptr) {
        // The count is read right after the add, so targets must be in their summary before the
        // script passes it; later ones cost nothing here. Three targets spend 300000. A nil
        // summary arrives as an empty one and spends 0. The constant is long long, which keeps the
        // product in that width.
        eng::LuaStateLimits::spend(L, kRecordWriteCost * targets->getTargetCharacterLogListCount());
    }
}

// One summary class in the module "velkaris", without collector.
template <typename Summary>
int openSummary(lua_State* L, const char* name, std::initializer_list<const char*> types,
                std::initializer_list<B::Entry> entries)
{
    // The order is fixed: the type names come first because they create the metatables that the
    // class and the argument checks look up, and each begin pushes a table that its end pops. A
    // name that another module has registered keeps its metatable, so the lists may overlap.
    B::beginModule(L, types);
    // The null collector leaves a summary alone when its userdata is garbage collected;
    // BattleLogKeeper stays the one that deletes it.
    B::beginClass(L, name, BattleScriptType<Summary>::name, nullptr);
    B::entries(L, entries);
    B::endClass(L);
    // The answer 1 is passed on as the opener's own lua_CFunction result count.
    return B::endModule(L);
}

// Shortens the type lists below. A class without its VELKARIS_SCRIPT_TYPE line fails to compile
// here, because the primary template is declared but not defined.
template <typename T>
const char* type()
{
    return BattleScriptType<T>::name;
}

} // namespace

using namespace velkaris;

// There is no create entry, so the class table gives scripts nothing to build this summary with:
// they can only fill one handed to them.
int tolua_EnemyMoveLogSummary_glue_open(lua_State* L)
{
    using S = EnemyMoveLogSummary;
    return openSummary<S>(
        L, "EnemyMoveLogSummary", {type<S>()},
        {
            {"addEnemyMoveLog",
             B::member<&S::addEnemyMoveLog,
                       keepNewest<S, EnemyMoveLog, &S::getEnemyMoveLogListCount, &S::getEnemyMoveLog>>},
        });
}

// The luaopen_ prefix is the one Lua's require looks for in a C library; the function does the
// same registration as the tolua_ one.
int luaopen_EnemyMoveLogSummary_glue(lua_State* L) { return tolua_EnemyMoveLogSummary_glue_open(L); }

// Opens the summary at the top of the action records. Its type list also names what scripts hand
// over with an action, among them "vector<int>", which an entry receives as a copy, so later
// changes to the script's list do not reach the record.
int tolua_ActionCharacterLogSummary_glue_open(lua_State* L)
{
    using S = ActionCharacterLogSummary;
    // addActionCharacterLog is the one add here followed by keepAction, because its targets cost
    // budget too. updateRemoveFlag has no After, so nothing is kept or charged for it; it would
    // need one if it ever made a record.
    return openSummary<S>(
        L, "ActionCharacterLogSummary",
        {type<ChainImageLogSummary>(), type<S>(), type<TargetCharacterLogSummary>(), type<std::vector<int>>()},
        {
            {"addActionCharacterLog", B::member<&S::addActionCharacterLog, keepAction>},
            {"updateRemoveFlag", B::member<&S::updateRemoveFlag>},
        });
}

int luaopen_ActionCharacterLogSummary_glue(lua_State* L) { return tolua_ActionCharacterLogSummary_glue_open(L); }

// Scripts create this summary, fill it and then pass it to an action. They may also pass nil
// there, and the argument conversion then creates, charges and keeps an empty one.
int tolua_TargetCharacterLogSummary_glue_open(lua_State* L)
{
    using S = TargetCharacterLogSummary;
    return openSummary<S>(
        L, "TargetCharacterLogSummary", {type<VarEffectStartSkillLogSummary>(), type<S>()},
        {
            {"create", B::create<S>},
            {"addTargetCharacterLog",
             B::member<&S::addTargetCharacterLog, keepNewest<S, TargetCharacterLog, &S::getTargetCharacterLogListCount,
                                                             &S::getTargetCharacterLog>>},
        });
}

int luaopen_TargetCharacterLogSummary_glue(lua_State* L) { return tolua_TargetCharacterLogSummary_glue_open(L); }

// The summary is created and filled first, then given to a target record, whose module lists this
// type as well. Passing it on moves no ownership: the keeper already has both the summary and its
// records.
int tolua_VarEffectStartSkillLogSummary_glue_open(lua_State* L)
{
    using S = VarEffectStartSkillLogSummary;
    return openSummary<S>(L, "VarEffectStartSkillLogSummary", {type<S>()},
                          {
                              {"create", B::create<S>},
                              {"addVarEffectStartSkillLog",
                               B::member<&S::addVarEffectStartSkillLog,
                                         keepNewest<S, VarEffectStartSkillLog, &S::getVarEffectStartSkillLogListCount,
                                                    &S::getVarEffectStartSkillLog>>},
                          });
}

int luaopen_VarEffectStartSkillLogSummary_glue(lua_State* L)
{
    return tolua_VarEffectStartSkillLogSummary_glue_open(L);
}

// One create and two adds leave three objects with the keeper, the summary and its two records,
// and releaseAll deletes them in that order. A summary's destructor must therefore not touch its
// records, nor a record's destructor its summary.
int tolua_ChainImageLogSummary_glue_open(lua_State* L)
{
    using S = ChainImageLogSummary;
    return openSummary<S>(
        L, "ChainImageLogSummary", {type<S>()},
        {
            {"create", B::create<S>},
            {"addChainImageLog",
             B::member<&S::addChainImageLog,
                       keepNewest<S, ChainImageLog, &S::getChainImageLogListCount, &S::getChainImageLog>>},
        });
}

int luaopen_ChainImageLogSummary_glue(lua_State* L) { return tolua_ChainImageLogSummary_glue_open(L); }

// This summary has a create entry but, unlike the others that have one, is not marked nilAsEmpty:
// a nil passed where an entry takes it stays null.
int tolua_ChainResultLogSummary_glue_open(lua_State* L)
{
    using S = ChainResultLogSummary;
    return openSummary<S>(
        L, "ChainResultLogSummary", {type<S>(), type<ChainSkillResultLogSummary>()},
        {
            {"create", B::create<S>},
            {"addChainResultLog",
             B::member<&S::addChainResultLog,
                       keepNewest<S, ChainResultLog, &S::getChainResultLogListCount, &S::getChainResultLog>>},
        });
}

int luaopen_ChainResultLogSummary_glue(lua_State* L) { return tolua_ChainResultLogSummary_glue_open(L); }

// Each nil passed for this type makes a further empty summary, charged and kept like one from
// create, so leaving create out saves no memory.
int tolua_ChainSkillResultLogSummary_glue_open(lua_State* L)
{
    using S = ChainSkillResultLogSummary;
    return openSummary<S>(L, "ChainSkillResultLogSummary", {type<S>()},
                          {
                              {"create", B::create<S>},
                              {"addChainSkillResultLog",
                               B::member<&S::addChainSkillResultLog,
                                         keepNewest<S, ChainSkillResultLog, &S::getChainSkillResultLogListCount,
                                                    &S::getChainSkillResultLog>>},
                          });
}

int luaopen_ChainSkillResultLogSummary_glue(lua_State* L) { return tolua_ChainSkillResultLogSummary_glue_open(L); }

// The four arguments of keepNewest belong together: the count and the getter must read the list
// that this add appends to, or another record would be kept and the new one would never be freed.
int tolua_TurnBehindCharacterLogSummary_glue_open(lua_State* L)
{
    using S = TurnBehindCharacterLogSummary;
    return openSummary<S>(L, "TurnBehindCharacterLogSummary", {type<S>()},
                          {
                              {"create", B::create<S>},
                              {"addTurnBehindCharacterLog",
                               B::member<&S::addTurnBehindCharacterLog,
                                         keepNewest<S, TurnBehindCharacterLog, &S::getTurnBehindCharacterLogListCount,
                                                    &S::getTurnBehindCharacterLog>>},
                          });
}

int luaopen_TurnBehindCharacterLogSummary_glue(lua_State* L)
{
    return tolua_TurnBehindCharacterLogSummary_glue_open(L);
}

// Like the enemy move summary it has no create entry, while the character summary in its type list
// does, so scripts build only the inner list themselves.
int tolua_TurnBehindLogSummary_glue_open(lua_State* L)
{
    using S = TurnBehindLogSummary;
    return openSummary<S>(
        L, "TurnBehindLogSummary", {type<S>(), type<TurnBehindCharacterLogSummary>()},
        {
            {"addTurnBehindLog",
             B::member<&S::addTurnBehindLog,
                       keepNewest<S, TurnBehindLog, &S::getTurnBehindLogListCount, &S::getTurnBehindLog>>},
        });
}

int luaopen_TurnBehindLogSummary_glue(lua_State* L) { return tolua_TurnBehindLogSummary_glue_open(L); }

// The nested type stands before the class's own here; the order in the list does not matter, as
// each name is registered on its own.
int tolua_VarEffectEndCharacterLogSummary_glue_open(lua_State* L)
{
    using S = VarEffectEndCharacterLogSummary;
    return openSummary<S>(L, "VarEffectEndCharacterLogSummary", {type<VarEffectEndSkillLogSummary>(), type<S>()},
                          {
                              {"addVarEffectEndCharacterLog",
                               B::member<&S::addVarEffectEndCharacterLog,
                                         keepNewest<S, VarEffectEndCharacterLog,
                                                    &S::getVarEffectEndCharacterLogListCount,
                                                    &S::getVarEffectEndCharacterLog>>},
                          });
}

int luaopen_VarEffectEndCharacterLogSummary_glue(lua_State* L)
{
    return tolua_VarEffectEndCharacterLogSummary_glue_open(L);
}

// As with every create here, scripts call it on the class table with a colon and no argument:
// position 1 must be the table and position 2 empty, or the call ends in an argument error.
int tolua_VarEffectEndSkillLogSummary_glue_open(lua_State* L)
{
    using S = VarEffectEndSkillLogSummary;
    return openSummary<S>(L, "VarEffectEndSkillLogSummary", {type<S>()},
                          {
                              {"create", B::create<S>},
                              {"addVarEffectEndSkillLog",
                               B::member<&S::addVarEffectEndSkillLog,
                                         keepNewest<S, VarEffectEndSkillLog, &S::getVarEffectEndSkillLogListCount,
                                                    &S::getVarEffectEndSkillLog>>},
                          });
}

int luaopen_VarEffectEndSkillLogSummary_glue(lua_State* L) { return tolua_VarEffectEndSkillLogSummary_glue_open(L); }

// Follows the plain pattern for a list that scripts only append to: one add entry, with keepNewest
// taking over the record.
int tolua_LineNarrationLogSummary_glue_open(lua_State* L)
{
    using S = LineNarrationLogSummary;
    return openSummary<S>(
        L, "LineNarrationLogSummary", {type<S>()},
        {
            {"addLineNarrationLog",
             B::member<&S::addLineNarrationLog,
                       keepNewest<S, LineNarrationLog, &S::getLineNarrationLogListCount, &S::getLineNarrationLog>>},
        });
}

int luaopen_LineNarrationLogSummary_glue(lua_State* L) { return tolua_LineNarrationLogSummary_glue_open(L); }
