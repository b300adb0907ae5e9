#pragma once

#include <string>

struct lua_State;

// Watches the calls that native code makes into a battle script state, by
// turn: each global that LuaBattleManager calls is wrapped, its CPU time
// (the main thread's clock) and its calls counted under the current turn.
// When recording, every entry of every bound class is wrapped too, and
// what it answered kept in call order, so that a turn can be played again
// in the same state with the bindings replaced by plain Lua tables: each
// native object becomes a table whose methods are Lua functions answering
// what the object answered (a list's items are the table's own fields),
// and the global "velkaris" a table of such classes. The scripts then do
// the same Lua work, with no native call. The wrapping is the benchmark's,
// kept in the registry; the scripts see only the wrapped functions.
class QuestBattleScriptProbe {
public:
    // Call once the scripts are loaded. When not recording, the bound entry
    // named timedEntry ("" for none) is timed on its own. False when the
    // state has no globals to watch.
    static bool install(lua_State* L, bool record, const std::string& timedEntry, std::string* error);
    // The calls from now on are turn's; the scripts' random numbers start
    // from a seed of the turn's (so that a call played again draws the same).
    static void beginTurn(lua_State* L, int turn);
    // CPU time in the watched globals during turn (nanoseconds).
    static double getTurnNanoseconds(lua_State* L, int turn);
    // CPU time in the timed entry during turn (nanoseconds).
    static double getTurnEntryNanoseconds(lua_State* L, int turn);
    // Calls of the watched globals during turn.
    static int getTurnCalls(lua_State* L, int turn);
    // Recorded calls of bound entries during turn (list items included).
    static int getTurnEntryCalls(lua_State* L, int turn);
    // Makes what plays turn's calls again; the play's own collector pays for
    // it during the frames before the first call is played. False, with
    // why, when the turn cannot be played again.
    static bool prepareReplay(lua_State* L, int turn, std::string* error);
    // Plays the call-th watched call of turn (from 1) again on plain
    // tables, alone: the wave's main, then the call; the CPU time of the
    // call. Played once per call, each where a frame has just run, as each
    // call of the play it stands beside came after frames. False, with why,
    // when it could not be played or did not make its recorded calls in
    // their order.
    static bool replayCall(lua_State* L, int turn, int call, double* nanoseconds, std::string* error);

private:
    QuestBattleScriptProbe() = delete;
    // Pushes the probe's function name; false (nothing pushed) without one.
    static bool pushFunction(lua_State* L, const char* name);
    static double callNumber(lua_State* L, const char* name, int turn);
};
