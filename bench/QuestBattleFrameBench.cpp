// The frames of a whole battle of the battle road: quest 1 of the stand-in
// played in this process from the battle screen's first frame to the win
// story, through touches, every frame's CPU time (the main thread's clock)
// and wall time, the player's touches before it included, against the
// 16.7 ms budget of a frame at 60 per second. The figures are the best of
// three battles; the process's first, which loads what the battle shows for
// the first time, has rows of its own, and three more battles are played
// while another process keeps the disk busy. Beside them, what a battle
// record costs the frame that writes it.
#include "BusyDisk.h"
#include "FloorTable.h"
#include "QuestBattleStage.h"

#include "platform/engine/files/FileUtils.h"
#include "store/S2logModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

const double kFrameBudgetNanoseconds = 1e9 / 60.0;

// One battle's frames into the state's counters, under the given prefix.
bool playBattle(benchmark::State& state, const std::string& prefix)
{
    QuestBattleStage* stage = QuestBattleStage::getInstance();
    double total = 0.0;
    double worst = 0.0;
    double wallWorst = 0.0;
    int frames = 0;
    QuestBattleStage::Hooks hooks;
    hooks.frame = [&](double cpu, double wall) {
        total += cpu;
        worst = std::max(worst, cpu);
        wallWorst = std::max(wallWorst, wall);
        ++frames;
    };
    const bool first = stage->getBattlesPlayed() == 0;
    std::string reason;
    if (!stage->play(hooks, &reason)) {
        state.SkipWithError(reason.c_str());
        return false;
    }
    state.counters[prefix + "mean"] = frames > 0 ? total / frames : 0.0;
    state.counters[prefix + "worst"] = worst;
    state.counters[prefix + "wall_worst"] = wallWorst;
    if (first) {
        state.counters["first_worst"] = worst;
        state.counters["first_wall_worst"] = wallWorst;
    }
    FloorTable::getInstance()->setDetail("battle/frames#mean", std::to_string(frames) + " frames, "
        + std::to_string(stage->getTurns()) + " turns, both waves");
    return true;
}

void battleFrames(benchmark::State& state)
{
    FloorTable::getInstance()->setValue("battle/frame_budget", kFrameBudgetNanoseconds);
    for (auto _ : state) {
        if (!playBattle(state, "")) {
            break;
        }
    }
}

void battleFramesOnABusyDisk(benchmark::State& state)
{
    QuestBattleStage* stage = QuestBattleStage::getInstance();
    for (auto _ : state) {
        if (stage->getWritablePath().empty()) {
            state.SkipWithError("no battle was played before");
            break;
        }
        BusyDisk disk;
        if (!disk.start(stage->getWritablePath())) {
            state.SkipWithError("the process that keeps the disk busy did not start");
            break;
        }
        const bool played = playBattle(state, "busy_");
        disk.stop();
        if (!played) {
            break;
        }
    }
}

// The frame thread's CPU for one battle record, as the battle writes it:
// one target of an action, a new file.
void battleRecord(benchmark::State& state)
{
    if (QuestBattleStage::getInstance()->getWritablePath().empty()) {
        state.SkipWithError("no battle was played before");
        return;
    }
    int target = 0;
    for (auto _ : state) {
        ++target;
        velkaris::S2logModel::saveS2Log(velkaris::S2logModel::getS2logFullPath("1700000000", 101, 201, target),
                                        "1700000000", 1, 1, "", "", 1, 1, 101, 1, 1, 11, "AttackSkill01", 1001, 30,
                                        1, 2, 1200, 1, 1, 3, 0, 201, 2, 2, 15, 2001, 12, 3, 5400, 1, 0, 0, 5400, 3300,
                                        1, 2100, 0, 0, 0);
    }
    velkaris::S2logModel::clearS2Log();
}

// Its floor: a new file of a record's bytes, made, written and closed.
void plainNewFile(benchmark::State& state)
{
    const std::string folder = QuestBattleStage::getInstance()->getWritablePath() + "plain/";
    eng::FileUtils::getInstance()->createDirectory(folder);
    const std::string bytes(1100, 'x');
    int name = 0;
    for (auto _ : state) {
        const std::string path = folder + std::to_string(++name) + ".log";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) < 0) {
            state.SkipWithError("cannot write in the battle's folder");
        }
        ::close(fd);
    }
    eng::FileUtils::getInstance()->removeDirectory(folder);
}

BENCHMARK(battleFrames)->Name("battle/frames")->Iterations(1)->Repetitions(3);
BENCHMARK(battleFramesOnABusyDisk)->Name("battle/frames_busy_disk")->Iterations(1)->Repetitions(3);
BENCHMARK(battleRecord)->Name("battle/record")->Iterations(2000);
BENCHMARK(plainNewFile)->Name("battle/record_floor")->Iterations(2000);

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    FloorTable::Row row;
    row.section = "6. battle frames: each frame of the battle road's battle vs the 16.7 ms frame budget";
    row.label = "mean frame, CPU";
    row.figure = "battle/frames#mean";
    row.floor = "battle/frame_budget";
    row.share = true;
    row.maxRatio = 0.02;
    table->addRow(row);
    row.label = "worst frame, CPU";
    row.figure = "battle/frames#worst";
    row.maxRatio = 0.25;
    table->addRow(row);
    row.label = "worst frame, wall time";
    row.figure = "battle/frames#wall_worst";
    table->addRow(row);
    row.label = "worst frame, wall time, another process writing and syncing a large file";
    row.figure = "battle/frames_busy_disk#busy_wall_worst";
    table->addRow(row);
    row.label = "worst frame, CPU, the disk busy as above";
    row.figure = "battle/frames_busy_disk#busy_worst";
    table->addRow(row);
    row.label = "worst frame of the process's first battle, CPU";
    row.figure = "battle/frames#first_worst";
    row.maxRatio = 0.20;
    row.missingReason = "the process had played a battle before";
    table->addRow(row);
    row.label = "worst frame of the process's first battle, wall time";
    row.figure = "battle/frames#first_wall_worst";
    table->addRow(row);

    FloorTable::Row record;
    record.section = row.section;
    record.label = "one battle record written, frame thread's CPU, vs making a new file of its size";
    record.figure = "battle/record";
    record.floor = "battle/record_floor";
    record.maxFigure = 10e3;
    table->addRow(record);
    return true;
}

const bool g_rows = addRows();

} // namespace
