/*
 * Wraps the battle scripts' global functions in Lua closures that add up calls and CPU time per
 * turn, in a table kept in the Lua registry; a recording also logs what the bound entries return.
 * install puts this in place and has to come after the scripts have defined main. beginTurn then
 * names the turn that later calls count under, and the getters read a turn's sums. Once a recorded
 * turn is over, prepareReplay turns its log into plain tables and replayCall times one of its
 * calls on them.
 */
#include "QuestBattleScriptProbe.h"

#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaStateLimits.h"

#include <lua.hpp>

#include <cstring>
#include <ctime>

namespace {

// The probe's table in the registry, under this byte's address.
char g_probeKey;

// The clock the Lua code calls, in nanoseconds: 2 s and 500 ns give 2000000500. It counts this
// thread's CPU time only, so time spent waiting does not enter the difference of two readings.
int threadCpu(lua_State* L)
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    lua_pushnumber(L, static_cast<lua_Number>(now.tv_sec) * 1e9 + static_cast<lua_Number>(now.tv_nsec));
    return 1;
}

// Run with (bound type metatables by name, the CPU clock, record); answers
// the probe's table. Plain Lua, run as the state's own code.
const char* const kProbe = R"lua(
local types, clock, record, timedEntry = ...
local P = { recording = record, turn = 0, seed = 0, turns = {}, cpu = {}, count = {}, entryCpu = {}, originals = {}, replays = {} }
local GLOBALS = {
  "createAiLogEnemyMove", "createAiLogEnemyMoveTutorial", "createAiLogSelfAction",
  "createAiLogSelfActionTutorial", "createAiLogEnemyAction", "createTurnBehindAiLogSelfAction",
  "createTurnBehindAiLogEnemyAction", "createVarEffectEndAiLogSelfAction",
  "createVarEffectEndAiLogEnemyAction", "createNarrationLogSelfAction", "createNarrationLogEnemyAction",
}

local function turnLog(k)
  local log = P.turns[k]
  if log == nil then
    log = { n = 0, names = {}, values = {}, geti = {}, calls = {}, main = P.mainArgs, seed = P.seed }
    P.turns[k] = log
  end
  return log
end

local main = _G.main
if type(main) ~= "function" then
  return nil
end
P.originals.main = main
_G.main = function(...)
  P.mainArgs = { n = select("#", ...), ... }
  return main(...)
end

for _, name in ipairs(GLOBALS) do
  local f = _G[name]
  if type(f) == "function" then
    P.originals[name] = f
    _G[name] = function(...)
      local k = P.turn
      local index = (P.count[k] or 0) + 1
      local call
      if P.recording then
        local log = turnLog(k)
        call = { name = name, n = select("#", ...), first = log.n + 1, draws = P.draws, ... }
        log.calls[index] = call
      end
      local start = clock()
      f(...)
      P.cpu[k] = (P.cpu[k] or 0) + (clock() - start)
      P.count[k] = index
      if call ~= nil then
        call.last = turnLog(k).n
      end
    end
  end
end

-- Only timed: the one entry whose own share of the turn is asked for.
if not record and timedEntry ~= nil then
  local wrapped = {}
  for _, mt in pairs(types) do
    local f = rawget(mt, timedEntry)
    if not wrapped[mt] and type(f) == "function" then
      wrapped[mt] = true
      rawset(mt, timedEntry, function(...)
        local start = clock()
        local value = f(...)
        local k = P.turn
        P.entryCpu[k] = (P.entryCpu[k] or 0) + (clock() - start)
        return value
      end)
    end
  end
end

if record then
  local wrapped = {}
  for _, mt in pairs(types) do
    if not wrapped[mt] then
      wrapped[mt] = true
      local entries = {}
      for key, value in pairs(mt) do
        if type(key) == "string" and type(value) == "function" and (key == ".geti"
            or (key:sub(1, 1) ~= "." and key:sub(1, 2) ~= "__" and key:sub(1, 6) ~= "tolua_")) then
          entries[key] = value
        end
      end
      for key, f in pairs(entries) do
        if key == ".geti" then
          rawset(mt, key, function(self, index)
            local value = f(self, index)
            if P.recording then
              local geti = turnLog(P.turn).geti
              geti[#geti + 1] = { self, index, value }
            end
            return value
          end)
        else
          rawset(mt, key, function(self, ...)
            -- A class entry called through the class's stand-in.
            if type(self) ~= "userdata" then
              self = mt
            end
            local value = f(self, ...)
            if P.recording then
              local log = turnLog(P.turn)
              local n = log.n + 1
              log.n = n
              log.names[n] = key
              log.values[n] = value
            end
            return value
          end)
        end
      end
    end
  end
end

-- Recording, the random numbers drawn since the turn began are counted, so
-- that a call played again alone starts from the draws it met.
local random = math.random
P.draws = 0
local function countedRandom(...)
  P.draws = P.draws + 1
  return random(...)
end
if record then
  math.random = countedRandom
end

function P.beginTurn(k)
  P.turn = k
  P.seed = 7000 + k
  P.draws = 0
  math.randomseed(P.seed)
end

function P.cpuOf(k) return P.cpu[k] or 0 end
function P.callsOf(k) return P.count[k] or 0 end
function P.entryCpuOf(k) return P.entryCpu[k] or 0 end
function P.entriesOf(k)
  local log = P.turns[k]
  return log == nil and 0 or log.n + #log.geti
end

-- A call of the turn again, on plain tables, alone: the wave's main and
-- then the call, as the scripts met them. P.replayOf(k) answers a function
-- that plays call i and answers the CPU time of it, or nil and why.
function P.replayOf(k)
  local log = P.turns[k]
  if log == nil or log.main == nil or #log.calls == 0 then
    return nil, "turn " .. k .. " made no recorded script call"
  end
  local pos, diverged = 1, nil
  local names, values = log.names, {}
  local methods = {}
  local plain = { __index = methods }
  local proxies = {}
  local function proxy(v)
    if type(v) ~= "userdata" then
      return v
    end
    local p = proxies[v]
    if p == nil then
      p = setmetatable({}, plain)
      proxies[v] = p
    end
    return p
  end
  for i = 1, log.n do
    values[i] = proxy(log.values[i])
    local name = names[i]
    if methods[name] == nil then
      methods[name] = function()
        local at = pos
        pos = at + 1
        if names[at] ~= name and diverged == nil then
          diverged = at
        end
        return values[at]
      end
    end
  end
  for _, item in ipairs(log.geti) do
    rawset(proxy(item[1]), item[2], proxy(item[3]))
  end
  local calls = {}
  for i, call in ipairs(log.calls) do
    local args = { n = call.n }
    for j = 1, call.n do
      args[j] = proxy(call[j])
    end
    calls[i] = { fn = P.originals[call.name], args = args, first = call.first, last = call.last, draws = call.draws }
  end
  local mainArgs = { n = log.main.n }
  for j = 1, log.main.n do
    mainArgs[j] = proxy(log.main[j])
  end
  local module = {}
  for name in pairs(velkaris) do
    module[name] = setmetatable({}, plain)
  end
  return function(i)
    local call = calls[i]
    if call == nil then
      return nil, "turn " .. k .. " has no call " .. tostring(i)
    end
    pos, diverged = call.first, nil
    local recording = P.recording
    P.recording = false
    local real = velkaris
    velkaris = module
    P.originals.main(unpack(mainArgs, 1, mainArgs.n))
    math.random = random
    math.randomseed(log.seed)
    for _ = 1, call.draws do
      random()
    end
    local ok, spent = pcall(function()
      local start = clock()
      call.fn(unpack(call.args, 1, call.args.n))
      return clock() - start
    end)
    velkaris = real
    -- The play goes on from the draws it had made.
    math.randomseed(P.seed)
    for _ = 1, P.draws do
      random()
    end
    math.random = countedRandom
    if P.mainArgs ~= nil then
      P.originals.main(unpack(P.mainArgs, 1, P.mainArgs.n))
    end
    P.recording = recording
    if not ok then
      return nil, tostring(spent)
    end
    if diverged == nil and pos ~= call.last + 1 then
      diverged = pos
    end
    if diverged ~= nil then
      return nil, "call " .. i .. " of turn " .. k .. " played again left the recorded calls at call " .. diverged
        .. " of " .. log.n .. " (" .. tostring(names[diverged]) .. ")"
    end
    return spent
  end
end

-- Makes the player of turn k's calls (before the frames that play them).
function P.prepareReplay(k)
  if P.replays[k] == nil then
    local play, why = P.replayOf(k)
    if play == nil then
      return why
    end
    P.replays[k] = play
  end
  return nil
end

-- Plays call i of turn k again (its player made on the first call).
function P.replayCall(k, i)
  local play = P.replays[k]
  if play == nil then
    local why
    play, why = P.replayOf(k)
    if play == nil then
      return nil, why
    end
    P.replays[k] = play
  end
  return play(i)
end

return P
)lua";

// Every tolua++ type of the state: the registry maps a type's name to its
// metatable and the metatable back to the name.
void pushBoundTypes(lua_State* L)
{
    lua_newtable(L);
    const int types = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        // The type is tested exactly, because lua_isstring would also accept number keys, such as
        // those luaL_ref makes.
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            lua_pushvalue(L, -1);
            lua_rawget(L, LUA_REGISTRYINDEX);
            // The stack here is name, metatable, and what the registry holds under the metatable,
            // so -1 against -3 asks whether the table maps back to the name it was found under.
            // Other tables with string keys fail this and are left out.
            const bool bound = lua_rawequal(L, -1, -3) != 0;
            lua_pop(L, 1);
            if (bound) {
                // Both copies use -2: the first copies the name, which moves the metatable down to
                // -2 for the second. lua_rawset takes the copies off, leaving the original pair
                // for lua_next.
                lua_pushvalue(L, -2);
                lua_pushvalue(L, -2);
                lua_rawset(L, types);
            }
        }
        // Only the value goes; lua_next needs the key on top to find the next entry.
        lua_pop(L, 1);
    }
}

// The recording sees every list read through its ".geti": the reads by
// number that the seal serves without it take tolua++'s way again.
void takeOutNumberReaders(lua_State* L)
{
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        // A wider choice than in pushBoundTypes, as the table need not map back to its name. The
        // exact string test matters for lua_tostring below, which would change a number key in
        // place and upset lua_next.
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            eng::LuaBindingSeal::setNumberReader(L, lua_tostring(L, -2), nullptr);
        }
        lua_pop(L, 1);
    }
}

// The text is copied before the pop, since Lua may free the string once it is off the stack. An
// error value such as a table or nil has no text and gets the fixed one.
std::string popError(lua_State* L)
{
    const char* text = lua_tostring(L, -1);
    std::string error = text != nullptr ? text : "(an error that is no text)";
    lua_pop(L, 1);
    return error;
}

} // namespace

// Call it once per state: a second run would wrap the first one's wrappers and put a new table in
// place of its sums. The error text is written only when the answer is false.
bool QuestBattleScriptProbe::install(lua_State* L, bool record, const std::string& timedEntry, std::string* error)
{
    if (L == nullptr) {
        *error = "no battle script state";
        return false;
    }
    if (record) {
        takeOutNumberReaders(L);
    }
    // The leading "=" makes Lua use the rest as the chunk's name in messages, as in "bench
    // probe:12:". On failure the message is the one value pushed, which popError takes off.
    if (luaL_loadbuffer(L, kProbe, std::strlen(kProbe), "=bench probe") != 0) {
        *error = popError(L);
        return false;
    }
    // The four values are pushed in the order in which the chunk's first line unpacks them: types,
    // clock, record, timedEntry.
    pushBoundTypes(L);
    lua_pushcfunction(L, threadCpu);
    lua_pushboolean(L, record ? 1 : 0);
    if (timedEntry.empty()) {
        // The chunk tests the entry name against nil, and in Lua an empty string is not nil, so
        // having no entry to time must be passed as nil.
        lua_pushnil(L);
    } else {
        lua_pushstring(L, timedEntry.c_str());
    }
    if (lua_pcall(L, 4, 1, 0) != 0) {
        *error = popError(L);
        return false;
    }
    // The chunk answers nil when main is not a function, and does so before it has wrapped any
    // global.
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        *error = "the battle scripts define no main";
        return false;
    }
    // The address of a static byte is a key that no string name or number in the registry can
    // equal. The insert moves it below the probe's table, because lua_rawset expects the key under
    // the value.
    lua_pushlightuserdata(L, &g_probeKey);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    // The objects read their class entries through the seal's copies.
    if (!eng::LuaBindingSeal::seal(L)) {
        *error = "the state ran out of memory";
        return false;
    }
    return true;
}

// True leaves exactly one value on the stack for the caller to call; false leaves nothing. The
// probe's functions take no self, so the table is removed once the function has been fetched.
bool QuestBattleScriptProbe::pushFunction(lua_State* L, const char* name)
{
    if (L == nullptr) {
        return false;
    }
    lua_pushlightuserdata(L, &g_probeKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_getfield(L, -1, name);
    lua_remove(L, -2);
    return true;
}

// Read the finished turn's figures by its own number; calls made before the first beginTurn count
// under turn 0. The random seed follows from the turn, 7003 for turn 3, so two plays of the battle
// draw the same numbers. An error is dropped.
void QuestBattleScriptProbe::beginTurn(lua_State* L, int turn)
{
    if (!pushFunction(L, "beginTurn")) {
        return;
    }
    lua_pushinteger(L, turn);
    if (lua_pcall(L, 1, 0, 0) != 0) {
        lua_pop(L, 1);
    }
}

// 0.0 stands alike for no probe, a Lua error and a turn without entries, so callers cannot tell
// these apart.
double QuestBattleScriptProbe::callNumber(lua_State* L, const char* name, int turn)
{
    if (!pushFunction(L, name)) {
        return 0.0;
    }
    lua_pushinteger(L, turn);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        lua_pop(L, 1);
        return 0.0;
    }
    const double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

// The sum over the wrapped globals called in the turn; main is not in it, as its wrapper only
// keeps the arguments. In a recording the time includes the logging.
double QuestBattleScriptProbe::getTurnNanoseconds(lua_State* L, int turn) { return callNumber(L, "cpuOf", turn); }

// Filled only when install was given an entry name and record was false; otherwise 0.
double QuestBattleScriptProbe::getTurnEntryNanoseconds(lua_State* L, int turn)
{
    return callNumber(L, "entryCpuOf", turn);
}

// A call is counted after it returns, so one that raises an error is left out.
int QuestBattleScriptProbe::getTurnCalls(lua_State* L, int turn)
{
    return static_cast<int>(callNumber(L, "callsOf", turn));
}

// Adds the logged named entries and the list reads through ".geti": 40 and 12 give 52. Without a
// recording it is 0.
int QuestBattleScriptProbe::getTurnEntryCalls(lua_State* L, int turn)
{
    return static_cast<int>(callNumber(L, "entriesOf", turn));
}

// Call it when the turn is over, because the player copies the log as it stands at that moment.
// Each recorded object becomes one plain table, the same one wherever the object appears. The
// player is kept per turn, so a second call does no new work and the building stays out of the
// timed calls.
bool QuestBattleScriptProbe::prepareReplay(lua_State* L, int turn, std::string* error)
{
    if (!pushFunction(L, "prepareReplay")) {
        *error = "the probe is not installed";
        return false;
    }
    lua_pushinteger(L, turn);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        *error = popError(L);
        return false;
    }
    // Here nil means success; any other answer is the reason why the turn has no player.
    const bool made = lua_isnil(L, -1);
    if (!made) {
        *error = lua_isstring(L, -1) ? lua_tostring(L, -1) : "the turn cannot be played again";
    }
    lua_pop(L, 1);
    return made;
}

// Calls are numbered from 1. Before the timed part the wave's main runs on the plain tables and
// the random numbers are wound on to where the call met them; afterwards the live play's draws and
// main are restored. The call must ask for the same entries in the same order: one that logged
// entries 5 to 9 has to end at position 10, or the replay fails.
bool QuestBattleScriptProbe::replayCall(lua_State* L, int turn, int call, double* nanoseconds, std::string* error)
{
    if (!pushFunction(L, "replayCall")) {
        *error = "the probe is not installed";
        return false;
    }
    lua_pushinteger(L, turn);
    lua_pushinteger(L, call);
    // Under the limits of a call from the game, as the call it plays again
    // ran: the instruction budget's count hook looks at every instruction.
    eng::LuaStateLimits::beginCall(L);
    const int status = lua_pcall(L, 2, 2, 0);
    // Ended before the status is looked at, so that beginCall is matched when the call fails too.
    eng::LuaStateLimits::endCall(L);
    if (status != 0) {
        *error = popError(L);
        return false;
    }
    // Two results are always asked for, so a success is the time with nil above it and a failure
    // is nil with the reason above it. The time is therefore at -2 and the reason at -1.
    if (!lua_isnumber(L, -2)) {
        *error = lua_isstring(L, -1) ? lua_tostring(L, -1) : "the call played again failed";
        lua_pop(L, 2);
        return false;
    }
    *nanoseconds = lua_tonumber(L, -2);
    lua_pop(L, 2);
    return true;
}
