/*
 * Turns native requests into protected calls of Lua globals and hands back the log summaries the
 * scripts fill. The create methods go through callWithSummary, which makes a summary, gives it to
 * BattleLogKeeper, builds the argument list and passes both on to call. There runScriptCall pushes
 * the global and its arguments and runs it under lua_cpcall, inside the beginCall and endCall
 * limits. The state is fetched from LuaConnectionManager at each call, so it has to be open and
 * its scripts loaded beforehand. A failure ends as a log line, a stored text where asked for, and
 * a null or false result.
 */
#include "battle/script/LuaBattleManager.h"

#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/script/BattleLogKeeper.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/LuaConnectionManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaStateLimits.h"

#include <lua.hpp>

#include <vector>

namespace velkaris {

namespace {

// A status no Lua call gives: there was no state to call.
const int kNoState = -1;

// Packs a call into the single pointer that lua_cpcall can carry. It lives in the frame of call,
// which outlasts the protected run.
struct ScriptCall {
    const char* global;
    std::vector<LuaBattleManager::Argument> arguments;
};

// Runs inside the protected call: a global table whose lookup fails (a
// hostile __index) or a push that runs out of memory is a script error like
// any other, never the end of the process.
int runScriptCall(lua_State* L)
{
    // lua_cpcall delivers its pointer as a light userdata at index 1, so it is read before the
    // stack is cleared. The vector stays with the caller: a Lua error that jumps out of this
    // function skips no destructor here.
    const auto* call = static_cast<const ScriptCall*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    // The function goes below its arguments, which follow from left to right. For "main" the stack
    // holds the function, layer, battle and grid, and lua_call takes three arguments.
    lua_getfield(L, LUA_GLOBALSINDEX, call->global);
    for (const LuaBattleManager::Argument& argument : call->arguments) {
        switch (argument.kind) {
        case LuaBattleManager::Argument::Kind::Object:
            // No parent index is given, so the object is not tied to any script-made one.
            BattleScriptObjects::push(L, argument.pointer, argument.typeName);
            break;
        case LuaBattleManager::Argument::Kind::EngineObject:
            eng::LuaEngineBindings::pushObject(L, static_cast<eng::Ref*>(argument.pointer), argument.typeName);
            break;
        case LuaBattleManager::Argument::Kind::Integer:
            lua_pushinteger(L, argument.number);
            break;
        }
    }
    // Results are dropped, as scripts answer by filling the summary. A global that was never
    // defined is nil here, and calling it raises an error that lua_cpcall turns into a status.
    lua_call(L, static_cast<int>(call->arguments.size()), 0);
    return 0;
}

// The error value as text; one that has none (a table, nil) gets a fixed
// text naming its type.
std::string errorText(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    // Numbers count as text because lua_tolstring converts them in place. An error raised with a
    // table gives "(error object is a table value)" instead.
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

// Any grid serves the scripts: they all work on the one board.
QuestMassNormalModel* boardGrid()
{
    // Made at the first request and shared from then on; nothing here deletes it, so scripts may
    // keep it across waves.
    static QuestMassNormalModel* grid = new QuestMassNormalModel();
    return grid;
}

} // namespace

LuaBattleManager::Argument LuaBattleManager::Argument::engineObject(eng::Ref* value, const char* type)
{
    // The pointer is stored as an eng::Ref* turned into void*, and runScriptCall casts it back to
    // exactly that type. Storing a derived pointer directly could give a different address.
    return Argument{Kind::EngineObject, value, type, 0};
}

LuaBattleManager* LuaBattleManager::getInstance()
{
    static LuaBattleManager* instance = new LuaBattleManager();
    return instance;
}

std::string LuaBattleManager::getLuaErrorMessage() const { return m_luaErrorMessage; }

std::string LuaBattleManager::getLuaErrorMessageCreate(std::string prefix, int status, std::string message) const
{
    // With the head "Lua Execute Error main:", status 2 and message "x", this gives "Lua Execute
    // Error main: 2 x".
    return prefix + " " + std::to_string(status) + " " + message;
}

int LuaBattleManager::call(const char* global, const char* name, std::vector<Argument> arguments, bool store)
{
    lua_State* L = LuaConnectionManager::getInstance()->getLuaState();
    // These two values stand when no state is open. The status is not 0, so callers see a failure,
    // and it also stays when the main thread cannot run.
    int status = kNoState;
    std::string message = "the battle script state is closed";
    // A call stopped for running too long has its own text, whatever the
    // script made of the error on its way out, and shows no status.
    bool ranTooLong = false;
    // A main thread left suspended or dead by a failed load runs nothing.
    if (L != nullptr && lua_status(L) == 0) {
        ScriptCall scriptCall{global, std::move(arguments)};
        // The limits bracket just this call. lua_cpcall returns a status instead of jumping past
        // this frame, so endCall is reached after script errors too.
        eng::LuaStateLimits::beginCall(L);
        status = lua_cpcall(L, runScriptCall, &scriptCall);
        ranTooLong = eng::LuaStateLimits::endCall(L);
        // Status 0 decides success on its own, whatever endCall answered. The stored error text is
        // not touched here, so callers clear it first if they want it empty.
        if (status == 0) {
            return 0;
        }
        // The text is copied before the pop, since Lua may free the string once it has left the
        // stack.
        message = ranTooLong ? std::string(eng::LuaStateLimits::kRanTooLong) : errorText(L, -1);
        lua_pop(L, 1);
    } else if (L != nullptr) {
        message = "the battle script state cannot run (a script failed to load)";
    }
    const std::string head = std::string("Lua Execute Error ") + name + ":";
    if (ranTooLong) {
        eng::log("%s %s", head.c_str(), message.c_str());
    } else {
        eng::log("%s%d %s", head.c_str(), status, message.c_str());
    }
    if (store) {
        m_luaErrorMessage = ranTooLong ? head + " " + message : getLuaErrorMessageCreate(head, status, message);
    }
    return status;
}

template <typename Summary>
Summary* LuaBattleManager::callWithSummary(const char* global, bool withManager, std::initializer_list<Argument> extra)
{
    // Cleared before the call, so an empty error text afterwards means this operation succeeded.
    m_luaErrorMessage.clear();
    // Kept whatever the outcome: after a failure the script may still hold it.
    Summary* summary = BattleLogKeeper::getInstance()->keep(new Summary());
    std::vector<Argument> arguments;
    // The order is what the script sees: manager if wanted, summary, then the extras.
    // createAiLogSelfAction(3, true) therefore arrives as manager, summary, 3, 1.
    if (withManager) {
        arguments.push_back(Argument::object(this, BattleScriptType<LuaBattleManager>::name));
    }
    arguments.push_back(Argument::object(summary, BattleScriptType<Summary>::name));
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return call(global, global, std::move(arguments), true) == 0 ? summary : nullptr;
}

bool LuaBattleManager::main(eng::Layer* layer, QuestBattleModel* questBattleModel,
                            QuestMassNormalModel* questMassNormalModel)
{
    m_luaErrorMessage.clear();
    // The three pointers are stored before the script runs and stay set if it fails. A null grid
    // is stored as null, although the scripts receive boardGrid() in its place.
    m_layer = layer;
    m_questBattleModel = questBattleModel;
    m_questMassNormalModel = questMassNormalModel;
    QuestMassNormalModel* grid = questMassNormalModel != nullptr ? questMassNormalModel : boardGrid();
    return call("main", "main",
                {Argument::engineObject(layer, eng::LuaEngineBindings::kLayerType),
                 Argument::object(questBattleModel, BattleScriptType<QuestBattleModel>::name),
                 Argument::object(grid, BattleScriptType<QuestMassNormalModel>::name)},
                true)
           == 0;
}

EnemyMoveLogSummary* LuaBattleManager::createAiLogEnemyMove()
{
    return callWithSummary<EnemyMoveLogSummary>("createAiLogEnemyMove", true, {});
}

EnemyMoveLogSummary* LuaBattleManager::createAiLogEnemyMoveTutorial()
{
    return callWithSummary<EnemyMoveLogSummary>("createAiLogEnemyMoveTutorial", true, {});
}

ActionCharacterLogSummary* LuaBattleManager::createAiLogSelfAction(int kind, bool flag)
{
    return callWithSummary<ActionCharacterLogSummary>("createAiLogSelfAction", true,
                                                      {Argument::integer(kind), Argument::flag(flag)});
}

ActionCharacterLogSummary* LuaBattleManager::createAiLogSelfActionTutorial()
{
    return callWithSummary<ActionCharacterLogSummary>("createAiLogSelfActionTutorial", true, {});
}

ActionCharacterLogSummary* LuaBattleManager::createAiLogEnemyAction(int kind, bool flag1, bool flag2)
{
    // For kind 2 with flags true and false, the script receives manager, summary, 2, 1, 0.
    return callWithSummary<ActionCharacterLogSummary>(
        "createAiLogEnemyAction", true, {Argument::integer(kind), Argument::flag(flag1), Argument::flag(flag2)});
}

TurnBehindLogSummary* LuaBattleManager::createTurnBehindAiLogSelfAction()
{
    // No manager is passed for the turn-behind, effect-end and narration globals, so the summary
    // is their first and only argument.
    return callWithSummary<TurnBehindLogSummary>("createTurnBehindAiLogSelfAction", false, {});
}

TurnBehindLogSummary* LuaBattleManager::createTurnBehindAiLogEnemyAction()
{
    return callWithSummary<TurnBehindLogSummary>("createTurnBehindAiLogEnemyAction", false, {});
}

VarEffectEndCharacterLogSummary* LuaBattleManager::createVarEffectEndAiLogSelfAction()
{
    return callWithSummary<VarEffectEndCharacterLogSummary>("createVarEffectEndAiLogSelfAction", false, {});
}

VarEffectEndCharacterLogSummary* LuaBattleManager::createVarEffectEndAiLogEnemyAction()
{
    return callWithSummary<VarEffectEndCharacterLogSummary>("createVarEffectEndAiLogEnemyAction", false, {});
}

LineNarrationLogSummary* LuaBattleManager::createNarrationLogSelfAction()
{
    return callWithSummary<LineNarrationLogSummary>("createNarrationLogSelfAction", false, {});
}

LineNarrationLogSummary* LuaBattleManager::createNarrationLogEnemyAction()
{
    return callWithSummary<LineNarrationLogSummary>("createNarrationLogEnemyAction", false, {});
}

bool LuaBattleManager::debugMain()
{
    m_luaErrorMessage.clear();
    return call("debugmain", "main", {}, true) == 0;
}

bool LuaBattleManager::test()
{
    // Each run makes another grid, owned by BattleLogKeeper, so it must not be deleted here.
    QuestMassNormalModel* grid = BattleLogKeeper::getInstance()->keep(new QuestMassNormalModel());
    return call("test1", "test", {Argument::object(grid, BattleScriptType<QuestMassNormalModel>::name)}, false) == 0;
}

} // namespace velkaris
