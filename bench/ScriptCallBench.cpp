// One bound call from a battle script, by what it answers: a number
// (QuestBattleModel:getMapId), an object (getCurrentQuestWaveModel, the
// same each time; and getQuestCardSpriteWithSpriteId of two cards in turn,
// never the one answered last) and a list
// (QuestCardModel:getQuestCardSpriteList, the player's cards), beside
// a hand-written C function that reads a number from a userdata, called as
// a method the same way. Timed in the battle road's script state before
// the first turn, on the objects the battle hands its scripts' main; each
// figure is the best of a few loops of many calls (the loop included).
#include "FloorTable.h"
#include "QuestBattleStage.h"

#include "platform/script/LuaStateLimits.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstring>
#include <string>

namespace {

// The main's arguments under this byte's address in the registry.
char g_mainKey;

const char* const kKinds[] = {"number", "object", "other", "list", "c"};
const int kKindCount = 5;

int threadCpu(lua_State* L)
{
    lua_pushnumber(L, QuestBattleStage::threadCpuNanoseconds());
    return 1;
}

int handValue(lua_State* L)
{
    const int* value = static_cast<const int*>(lua_touserdata(L, 1));
    if (value == nullptr) {
        return luaL_error(L, "no userdata");
    }
    lua_pushnumber(L, *value);
    return 1;
}

// Keeps main's arguments for later, as the scripts get them.
const char* const kCapture = R"lua(
local keep = ...
local main = _G.main
if type(main) ~= "function" then
  return false
end
_G.main = function(...)
  keep.args = { ... }
  return main(...)
end
return true
)lua";

// Run with (main's arguments, the clock, the C stand-in, the kind): the
// nanoseconds of one call of that kind, the best of the loops.
const char* const kTime = R"lua(
local args, clock, hand, kind = ...
local battle = args[2]
local side = battle:getCurrentQuestWaveModel():getQuestCardSelfModel()
local cards = side:getQuestCardSpriteList()
local first, second = cards[0]:getSpriteId(), cards[1]:getSpriteId()
local calls, loops = 10000, 7
local bodies = {
  number = function(n) for _ = 1, n do battle:getMapId() end end,
  object = function(n) for _ = 1, n do battle:getCurrentQuestWaveModel() end end,
  other = function(n)
    for _ = 1, n / 2 do
      side:getQuestCardSpriteWithSpriteId(first)
      side:getQuestCardSpriteWithSpriteId(second)
    end
  end,
  list = function(n) for _ = 1, n do side:getQuestCardSpriteList() end end,
  c = function(n) for _ = 1, n do hand:value() end end,
}
local body = bodies[kind]
body(calls)
local best = math.huge
for _ = 1, loops do
  local start = clock()
  body(calls)
  local spent = (clock() - start) / calls
  if spent < best then
    best = spent
  end
end
return best
)lua";

bool run(lua_State* L, const char* chunk, int arguments, std::string* error)
{
    if (luaL_loadbuffer(L, chunk, std::strlen(chunk), "=bench calls") != 0) {
        *error = lua_tostring(L, -1);
        lua_pop(L, arguments + 1);
        return false;
    }
    lua_insert(L, -(arguments + 1));
    // Each timing is one call from the game: its own budget.
    eng::LuaStateLimits::beginCall(L);
    const int status = lua_pcall(L, arguments, 1, 0);
    eng::LuaStateLimits::endCall(L);
    if (status != 0) {
        const char* text = lua_tostring(L, -1);
        *error = text != nullptr ? text : "(an error that is no text)";
        lua_pop(L, 1);
        return false;
    }
    return true;
}

void pushHand(lua_State* L)
{
    int* value = static_cast<int*>(lua_newuserdata(L, sizeof(int)));
    *value = 7;
    lua_createtable(L, 0, 1);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, handValue);
    lua_setfield(L, -2, "value");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}

void scriptCall(benchmark::State& state)
{
    QuestBattleStage* stage = QuestBattleStage::getInstance();
    for (auto _ : state) {
        std::string reason;
        std::string failure;
        double nanoseconds[kKindCount] = {};
        QuestBattleStage::Hooks hooks;
        hooks.scriptsLoaded = [&failure](lua_State* L) {
            lua_pushlightuserdata(L, &g_mainKey);
            lua_newtable(L);
            lua_rawset(L, LUA_REGISTRYINDEX);
            lua_pushlightuserdata(L, &g_mainKey);
            lua_rawget(L, LUA_REGISTRYINDEX);
            if (run(L, kCapture, 1, &failure)) {
                if (!lua_toboolean(L, -1)) {
                    failure = "the battle scripts define no main";
                }
                lua_pop(L, 1);
            }
        };
        hooks.turn = [&failure, &nanoseconds](lua_State* L, int turn) {
            if (turn != 1 || !failure.empty()) {
                return;
            }
            for (int kind = 0; kind < kKindCount && failure.empty(); ++kind) {
                lua_pushlightuserdata(L, &g_mainKey);
                lua_rawget(L, LUA_REGISTRYINDEX);
                lua_getfield(L, -1, "args");
                lua_remove(L, -2);
                lua_pushcfunction(L, threadCpu);
                pushHand(L);
                lua_pushstring(L, kKinds[kind]);
                if (run(L, kTime, 4, &failure)) {
                    nanoseconds[kind] = lua_tonumber(L, -1);
                    lua_pop(L, 1);
                }
            }
        };
        if (!stage->play(hooks, &reason) || !failure.empty()) {
            state.SkipWithError((reason.empty() ? failure : reason).c_str());
            break;
        }
        for (int kind = 0; kind < kKindCount; ++kind) {
            state.counters[kKinds[kind]] = nanoseconds[kind];
        }
    }
}

BENCHMARK(scriptCall)->Name("script/call")->Iterations(1)->Repetitions(3);

bool addRows()
{
    FloorTable::Row row;
    row.section = "7. battle scripts: one bound call by what it answers vs a hand-written C function";
    row.floor = "script/call#c";
    row.label = "a number (QuestBattleModel:getMapId)";
    row.figure = "script/call#number";
    row.maxFigure = 50.0;
    FloorTable* table = FloorTable::getInstance();
    table->addRow(row);
    row.label = "an object (QuestBattleModel:getCurrentQuestWaveModel)";
    row.figure = "script/call#object";
    row.maxFigure = 120.0;
    table->addRow(row);
    row.label = "  an object not answered last (QuestCardModel:getQuestCardSpriteWithSpriteId, two cards in turn)";
    row.figure = "script/call#other";
    row.maxFigure = 0.0;
    table->addRow(row);
    row.label = "a list of cards (QuestCardModel:getQuestCardSpriteList)";
    row.figure = "script/call#list";
    row.maxFigure = 200.0;
    return table->addRow(row);
}

const bool g_rows = addRows();

} // namespace
