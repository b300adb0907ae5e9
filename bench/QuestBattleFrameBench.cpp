// The frames of a whole battle of the battle road: quest 1 of the stand-in
// played in this process from the battle screen's first frame to the win
// story, through touches, every frame's CPU time (the main thread's clock,
// the player's touches before it included) against the 16.7 ms budget of a
// frame at 60 per second. The figures are the best of three battles; the
// process's first, which loads what the battle shows for the first time,
// has a row of its own.
#include "FloorTable.h"
#include "QuestBattleStage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

const double kFrameBudgetNanoseconds = 1e9 / 60.0;

void battleFrames(benchmark::State& state)
{
    FloorTable::getInstance()->setValue("battle/frame_budget", kFrameBudgetNanoseconds);
    QuestBattleStage* stage = QuestBattleStage::getInstance();
    for (auto _ : state) {
        double total = 0.0;
        double worst = 0.0;
        int frames = 0;
        QuestBattleStage::Hooks hooks;
        hooks.frame = [&](double nanoseconds) {
            total += nanoseconds;
            worst = std::max(worst, nanoseconds);
            ++frames;
        };
        const bool first = stage->getBattlesPlayed() == 0;
        std::string reason;
        if (!stage->play(hooks, &reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
        state.counters["mean"] = frames > 0 ? total / frames : 0.0;
        state.counters["worst"] = worst;
        if (first) {
            state.counters["first_worst"] = worst;
        }
        FloorTable::getInstance()->setDetail("battle/frames#mean", std::to_string(frames) + " frames, "
            + std::to_string(stage->getTurns()) + " turns, both waves");
    }
}

BENCHMARK(battleFrames)->Name("battle/frames")->Iterations(1)->Repetitions(3);

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    FloorTable::Row row;
    row.section = "6. battle frames: CPU per frame of the battle road's battle vs the 16.7 ms frame budget";
    row.label = "mean frame";
    row.figure = "battle/frames#mean";
    row.floor = "battle/frame_budget";
    row.share = true;
    row.maxRatio = 0.02;
    table->addRow(row);
    row.label = "worst frame";
    row.figure = "battle/frames#worst";
    row.maxRatio = 0.25;
    table->addRow(row);
    row.label = "worst frame of the process's first battle (its layouts, images and effects loaded anew)";
    row.figure = "battle/frames#first_worst";
    row.missingReason = "the process had played a battle before";
    table->addRow(row);
    return true;
}

const bool g_rows = addRows();

} // namespace
