// The start-up road as a whole: the host from its start (settings, then the
// app-init hook) to the title screen, as fast as the clock can go, against
// the local game-server stand-in (in this process, so its work is not
// counted). Its floor is a process that only starts the Java side's VM
// with the same options; the VM's share of the host's memory is taken to
// be that process's peak. The road is walked again while another process
// keeps the disk busy, and once under strace to count its syncs.
#include "BusyDisk.h"
#include "ChildRun.h"
#include "FloorTable.h"
#include "HostRoadStage.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The stand-in and the stage's folder; false (the benchmark skipped) when
// they cannot be had.
bool startStage(benchmark::State& state, HostRoadStage* stage)
{
    std::string error;
    if (!stage->start("", &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

void road(benchmark::State& state)
{
    HostRoadStage stage;
    if (!startStage(state, &stage)) {
        return;
    }
    for (auto _ : state) {
        // A fresh writable folder: the first start, with every download.
        ChildRun hostRun;
        const bool ran = stage.runHost(&hostRun, "writable-" + std::to_string(state.iterations()),
                                       {"--until", "TitleScene"}, "host.log");
        if (!ran || hostRun.getExitCode() != 0) {
            const std::string reason = !ran ? "the host (" + stage.getHostPath() + ") did not run to its end"
                                            : "the host never reached TitleScene (exit "
                    + std::to_string(hostRun.getExitCode()) + "; last line: " + hostRun.getLastOutputLine() + ")";
            state.SkipWithError(reason.c_str());
            break;
        }
        ChildRun vmRun;
        if (!vmRun.run(ChildRun::selfPath(), {"--jvm-alone"}, stage.getFolder() + "/jvm.log") ||
            vmRun.getExitCode() != 0) {
            state.SkipWithError(("the VM alone did not start: " + vmRun.getLastOutputLine()).c_str());
            break;
        }
        if (hostRun.getPeakBytes() <= hostRun.getStarterBytes() || vmRun.getPeakBytes() <= vmRun.getStarterBytes()) {
            state.SkipWithError("the peaks are no higher than the starting process's own memory");
            break;
        }
        state.SetIterationTime(hostRun.getWallNanoseconds() / 1e9);
        state.counters["host_wall"] = hostRun.getWallNanoseconds();
        state.counters["host_cpu"] = hostRun.getCpuNanoseconds();
        state.counters["host_peak"] = hostRun.getPeakBytes();
        state.counters["vm_wall"] = vmRun.getWallNanoseconds();
        state.counters["vm_cpu"] = vmRun.getCpuNanoseconds();
        state.counters["vm_peak"] = vmRun.getPeakBytes();
        state.counters["host_peak_less_vm"] = hostRun.getPeakBytes() - vmRun.getPeakBytes();

        // The same first start while another process keeps the disk busy.
        BusyDisk disk;
        if (!disk.start(stage.getFolder())) {
            state.SkipWithError("the process that keeps the disk busy did not start");
            break;
        }
        ChildRun busyRun;
        const bool ranBusy = stage.runHost(&busyRun, "busy-" + std::to_string(state.iterations()),
                                           {"--until", "TitleScene"}, "host-busy.log");
        disk.stop();
        if (!ranBusy || busyRun.getExitCode() != 0) {
            state.SkipWithError(("on a busy disk the host never reached TitleScene: " + busyRun.getLastOutputLine())
                                    .c_str());
            break;
        }
        state.counters["busy_host_wall"] = busyRun.getWallNanoseconds();
    }
}

// The syncs of a first start and of a second one on the same device.
void roadSyncs(benchmark::State& state)
{
    HostRoadStage stage;
    if (!startStage(state, &stage)) {
        return;
    }
    for (auto _ : state) {
        const int first = stage.countHostSyncs("syncs", {"--until", "TitleScene"});
        const int second = stage.countHostSyncs("syncs", {"--until", "TitleScene"});
        if (first < 0 || second < 0) {
            state.SkipWithError("strace could not run the host (tools/deps installs it)");
            break;
        }
        state.counters["first"] = first;
        state.counters["second"] = second;
    }
}

BENCHMARK(road)->Name("startup/road")->Iterations(1)->Repetitions(3)->UseManualTime();
BENCHMARK(roadSyncs)->Name("startup/syncs")->Iterations(1)->Repetitions(1);

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    FloorTable::Row row;
    row.section = "5. start-up road: host to TitleScene at full clock speed vs the Java VM's start alone";
    row.label = "wall time, host process";
    row.figure = "startup/road#host_wall";
    row.floor = "startup/road#vm_wall";
    table->addRow(row);
    row.label = "CPU time (user + system, all threads), host process";
    row.figure = "startup/road#host_cpu";
    row.floor = "startup/road#vm_cpu";
    table->addRow(row);
    row.unit = FloorTable::Unit::Bytes;
    row.label = "peak memory (resident), host process";
    row.figure = "startup/road#host_peak";
    row.floor = "startup/road#vm_peak";
    table->addRow(row);
    row.label = "peak memory less the VM's share (the VM alone's peak)";
    row.figure = "startup/road#host_peak_less_vm";
    row.floor = "";
    table->addRow(row);
    row.unit = FloorTable::Unit::Nanoseconds;
    row.label = "wall time, host process, another process writing and syncing a large file";
    row.figure = "startup/road#busy_host_wall";
    row.floor = "startup/road#host_wall";
    row.maxFigure = 0.15e9;
    table->addRow(row);
    row.label = "what the busy disk adds to the wall time (the row above less the first)";
    row.figure = "startup/busy_disk_added";
    row.floor = "";
    row.maxFigure = 0.0;
    table->addRow(row);
    table->addDifference("startup/busy_disk_added", "startup/road#busy_host_wall", "startup/road#host_wall");
    row.unit = FloorTable::Unit::Count;
    row.maxFigure = 5;
    row.label = "syncs of a first start (strace: fsync, fdatasync, syncfs, sync of every thread)";
    row.figure = "startup/syncs#first";
    table->addRow(row);
    row.label = "syncs of a second start on the same device";
    row.figure = "startup/syncs#second";
    table->addRow(row);
    return true;
}

const bool g_rows = addRows();

} // namespace
