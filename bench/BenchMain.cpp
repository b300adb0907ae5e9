// tools/bench: the hot paths beside their floors, in one table.
//   bench_core [--benchmark_filter=REGEX] [other Google Benchmark flags]
//   bench_core --jvm-alone   (starts the Java side's VM and exits: the floor
//                             of the start-up road)
//   bench_core --measure-child ...   (see ChildRun)
//   bench_core --busy-disk FILE      (see BusyDisk)
#include "AnswerTexts.h"
#include "BusyDisk.h"
#include "ChildRun.h"
#include "FloorTable.h"
#include "ResultReporter.h"

#include "platform/java/JavaVirtualMachine.h"
#include "platform/settings/Settings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string cpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.compare(0, 10, "model name") == 0) {
            const std::size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return "unknown CPU";
}

bool loadSettings()
{
    std::string error;
    const std::string path = AnswerTexts::sourceDir() + "/config/settings.json";
    if (!settings::Settings::getInstance()->load(path, &error)) {
        std::fprintf(stderr, "bench: settings %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (ChildRun::isMeasureCommand(argc, argv)) {
        return ChildRun::measureMain(argc, argv);
    }
    if (BusyDisk::isWriterCommand(argc, argv)) {
        return BusyDisk::writerMain(argc, argv);
    }
    if (!loadSettings()) {
        return 2;
    }
    if (argc == 2 && std::strcmp(argv[1], "--jvm-alone") == 0) {
        return eng::JavaVirtualMachine::getInstance()->getEnv() != nullptr ? 0 : 1;
    }

    // Short runs, the best of five: the whole table in well under two
    // minutes. Flags given on the command line come later and win.
    std::vector<char*> arguments = {argv[0]};
    std::string minTime = "--benchmark_min_time=0.1";
    std::string repetitions = "--benchmark_repetitions=5";
    arguments.push_back(&minTime[0]);
    arguments.push_back(&repetitions[0]);
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    ResultReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("machine: %ld cores, %s; release build; CPU time per operation, best of the repetitions; "
                "whole run %.0f s\n",
                sysconf(_SC_NPROCESSORS_ONLN),
                cpuModel().c_str(), seconds);
    FloorTable::getInstance()->print(stdout);
    return 0;
}
