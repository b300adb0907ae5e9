// The script calls of one whole turn of the battle road's battle (the
// player's action to the next move: the globals LuaBattleManager calls, with
// every bound entry they reach) through the bindings, beside the same Lua
// work with the bindings replaced by plain Lua tables in the same state.
//
// The battle is played twice, the same way (the same seeds, the same
// touches): once only timed, once recorded. In the recorded play each call
// of a turn is played again on plain tables, alone and once, after a frame
// of the next turn: a cold call beside a cold call, as each call of the
// timed play came after frames (played back to back, the plain calls would
// find the caches warm from each other). The plain tables answer at once
// what the entries worked out, so the floor with the records adds the time
// the record writes took in the timed play: native work that plain Lua
// would have to do too. The turn shown is the one with the most bound calls.
#include "FloorTable.h"
#include "QuestBattleScriptProbe.h"
#include "QuestBattleStage.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// The entry that also hands the battle record of each action's target to
// the file stand-in's writer, timed on its own.
const char* const kRecordEntry = "addActionCharacterLog";

struct TurnCost {
    double nanoseconds = 0.0;
    double recordNanoseconds = 0.0;
    int calls = 0;
    int entryCalls = 0;
    double plainNanoseconds = 0.0;
    int replayed = 0;
    std::string replayFailure;
};

void scriptTurn(benchmark::State& state)
{
    QuestBattleStage* stage = QuestBattleStage::getInstance();
    for (auto _ : state) {
        std::string reason;
        std::string probeFailure;
        // Through the bindings, only timed.
        std::map<int, TurnCost> timed;
        QuestBattleStage::Hooks hooks;
        hooks.scriptsLoaded = [&probeFailure](lua_State* L) {
            QuestBattleScriptProbe::install(L, false, kRecordEntry, &probeFailure);
        };
        hooks.turn = [&timed](lua_State* L, int turn) {
            if (turn > 1) {
                timed[turn - 1].nanoseconds = QuestBattleScriptProbe::getTurnNanoseconds(L, turn - 1);
                timed[turn - 1].calls = QuestBattleScriptProbe::getTurnCalls(L, turn - 1);
                timed[turn - 1].recordNanoseconds = QuestBattleScriptProbe::getTurnEntryNanoseconds(L, turn - 1);
            }
            QuestBattleScriptProbe::beginTurn(L, turn);
        };
        if (!stage->play(hooks, &reason) || !probeFailure.empty()) {
            state.SkipWithError((reason.empty() ? probeFailure : reason).c_str());
            break;
        }

        // Recorded; once a turn is over, its calls are played again on plain
        // tables one per frame.
        std::map<int, TurnCost> recorded;
        lua_State* scripts = nullptr;
        int replaying = 0;
        hooks.scriptsLoaded = [&probeFailure, &scripts](lua_State* L) {
            scripts = L;
            QuestBattleScriptProbe::install(L, true, "", &probeFailure);
        };
        hooks.turn = [&recorded, &replaying](lua_State* L, int turn) {
            if (turn > 1) {
                TurnCost& cost = recorded[turn - 1];
                cost.calls = QuestBattleScriptProbe::getTurnCalls(L, turn - 1);
                cost.entryCalls = QuestBattleScriptProbe::getTurnEntryCalls(L, turn - 1);
                replaying = QuestBattleScriptProbe::prepareReplay(L, turn - 1, &cost.replayFailure) ? turn - 1 : 0;
            }
            QuestBattleScriptProbe::beginTurn(L, turn);
        };
        hooks.frame = [&recorded, &replaying, &scripts](double, double) {
            if (replaying == 0) {
                return;
            }
            TurnCost& cost = recorded[replaying];
            double nanoseconds = 0.0;
            if (!QuestBattleScriptProbe::replayCall(scripts, replaying, cost.replayed + 1, &nanoseconds,
                                                    &cost.replayFailure)) {
                replaying = 0;
                return;
            }
            cost.plainNanoseconds += nanoseconds;
            if (++cost.replayed == cost.calls) {
                replaying = 0;
            }
        };
        if (!stage->play(hooks, &reason) || !probeFailure.empty()) {
            state.SkipWithError((reason.empty() ? probeFailure : reason).c_str());
            break;
        }

        int chosen = 0;
        for (const auto& entry : recorded) {
            const auto other = timed.find(entry.first);
            if (other == timed.end() || other->second.calls != entry.second.calls) {
                reason = "the two plays of the battle went apart at turn " + std::to_string(entry.first);
                break;
            }
            if (!entry.second.replayFailure.empty()) {
                reason = "turn " + std::to_string(entry.first) + ": " + entry.second.replayFailure;
                break;
            }
            // A turn not played again whole (the battle ended, or the next
            // turn began, before each of its calls had a frame) is left out.
            if (entry.second.replayed != entry.second.calls) {
                continue;
            }
            if (chosen == 0 || entry.second.entryCalls > recorded[chosen].entryCalls) {
                chosen = entry.first;
            }
        }
        if (reason.empty() && chosen == 0) {
            reason = "the battle had no turn that ended before its last";
        }
        if (!reason.empty()) {
            state.SkipWithError(reason.c_str());
            break;
        }
        const TurnCost& turn = recorded[chosen];
        state.counters["bindings"] = timed[chosen].nanoseconds;
        state.counters["plain"] = turn.plainNanoseconds;
        state.counters["plain_records"] = turn.plainNanoseconds + timed[chosen].recordNanoseconds;
        state.counters["records"] = timed[chosen].recordNanoseconds;
        state.counters["less_records"] = timed[chosen].nanoseconds - timed[chosen].recordNanoseconds;
        FloorTable::getInstance()->setDetail(
            "script/turn#bindings", "turn " + std::to_string(chosen) + " of " + std::to_string(stage->getTurns())
                                        + ": " + std::to_string(turn.calls) + " script calls, "
                                        + std::to_string(turn.entryCalls) + " bound calls");
    }
}

BENCHMARK(scriptTurn)->Name("script/turn")->Iterations(1)->Repetitions(9);

bool addRows()
{
    FloorTable::Row row;
    row.section = "7. battle scripts: one whole turn's script calls through the bindings vs plain Lua tables";
    row.label = "CPU time of the turn's calls (floor: plain tables + those record writes)";
    row.figure = "script/turn#bindings";
    row.floor = "script/turn#plain_records";
    row.maxRatio = 2.0;
    FloorTable* table = FloorTable::getInstance();
    table->addRow(row);
    row.label = "  of it: addActionCharacterLog (also hands each target's battle record to the file writer)";
    row.figure = "script/turn#records";
    row.floor = "";
    row.maxRatio = 0.0;
    table->addRow(row);
    row.label = "CPU time of the turn's calls less those record writes";
    row.figure = "script/turn#less_records";
    row.floor = "script/turn#plain";
    row.maxRatio = 1.5;
    return table->addRow(row);
}

const bool g_rows = addRows();

} // namespace
