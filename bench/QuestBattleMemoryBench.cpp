// The memory of a battle. The host as a child walking the battle road (the
// start-up road, then one battle to the quest map again) beside the host
// walking the start-up road alone, each read as its peak resident memory;
// and ten battles in a row in this process, its resident memory after the
// tenth beside after the first: a battle that leaves anything behind grows
// it every time.
#include "ChildRun.h"
#include "FloorTable.h"
#include "HostRoadStage.h"
#include "QuestBattleStage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

const int kBattles = 10;
const double kMaxGrowthBytes = 1024.0 * 1024.0;
// The host's exit code for an option it does not know.
const int kBadOption = 2;

double residentBytes()
{
    // What the allocator keeps but does not use is no battle's.
    malloc_trim(0);
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0) {
            return std::strtod(line.c_str() + 6, nullptr) * 1024.0;
        }
    }
    return 0.0;
}

void hostRoads(benchmark::State& state)
{
    HostRoadStage stage;
    std::string reason;
    // The world both roads are walked in, as tools/run picks it.
    if (!stage.start("battle", &reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    for (auto _ : state) {
        double peaks[2] = {0.0, 0.0};
        const char* const roads[2] = {"battle", "startup"};
        std::string failure;
        for (int i = 0; i < 2 && failure.empty(); ++i) {
            // A fresh writable folder: the first start, with every download.
            const std::string writable = std::string("writable-") + roads[i] + "-" + std::to_string(state.iterations());
            ChildRun run;
            const std::string log = std::string("host-") + roads[i] + ".log";
            const bool ran = stage.runHost(&run, writable, {"--road", roads[i]}, log);
            if (!ran) {
                failure = "the host (" + stage.getHostPath() + ") did not run to its end";
            } else if (run.getExitCode() == kBadOption) {
                failure = std::string("not measured: the host does not take --road ") + roads[i] + " yet ("
                    + run.getLastOutputLine() + ")";
            } else if (run.getExitCode() != 0) {
                failure = std::string("the host did not walk the ") + roads[i] + " road (exit "
                    + std::to_string(run.getExitCode()) + "; last line: " + run.getLastOutputLine() + ")";
            } else if (run.getPeakBytes() <= run.getStarterBytes()) {
                failure = "the peak is no higher than the starting process's own memory";
            }
            peaks[i] = run.getPeakBytes();
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.counters["battle_peak"] = peaks[0];
        state.counters["startup_peak"] = peaks[1];
    }
}

void tenBattles(benchmark::State& state)
{
    QuestBattleStage* stage = QuestBattleStage::getInstance();
    for (auto _ : state) {
        double afterFirst = 0.0;
        std::string reason;
        int battle = 0;
        for (; battle < kBattles; ++battle) {
            if (!stage->play(QuestBattleStage::Hooks(), &reason)) {
                break;
            }
            if (battle == 0) {
                afterFirst = residentBytes();
            }
        }
        if (battle < kBattles) {
            state.SkipWithError(("battle " + std::to_string(battle + 1) + ": " + reason).c_str());
            break;
        }
        const double afterTenth = residentBytes();
        state.counters["after_first"] = afterFirst;
        state.counters["after_tenth"] = afterTenth;
        state.counters["growth"] = afterTenth - afterFirst;
    }
}

BENCHMARK(hostRoads)->Name("battle/host_peak")->Iterations(1)->Repetitions(3);
BENCHMARK(tenBattles)->Name("battle/ten_in_a_row")->Iterations(1)->Repetitions(1);

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    FloorTable::Row row;
    row.section = "8. battle memory: the host's peak with a battle vs the start-up road's; ten battles in a row";
    row.unit = FloorTable::Unit::Bytes;
    row.label = "peak memory (resident), host walking the battle road vs the start-up road";
    row.figure = "battle/host_peak#battle_peak";
    row.floor = "battle/host_peak#startup_peak";
    table->addRow(row);
    row.label = "resident memory in process after the tenth battle vs after the first";
    row.figure = "battle/ten_in_a_row#after_tenth";
    row.floor = "battle/ten_in_a_row#after_first";
    table->addRow(row);
    row.label = "growth from the first battle to the tenth";
    row.figure = "battle/ten_in_a_row#growth";
    row.floor = "";
    row.maxFigure = kMaxGrowthBytes;
    table->addRow(row);
    return true;
}

const bool g_rows = addRows();

} // namespace
