/*
 * Sorts finished runs into the floor table: a failed run is entered as missing with its message,
 * aggregates are passed over, and the rest go through keepLeast. m_least outlives a single
 * ReportRuns call, so the least holds across repetitions however they are delivered.
 */
#include "ResultReporter.h"

#include "FloorTable.h"

#include <cstdio>
#include <string>

namespace {

std::string keyOf(const benchmark::BenchmarkReporter::Run& run)
{
    const std::string& args = run.run_name.args;
    return run.run_name.function_name + (args.empty() ? "" : "/" + args);
}

} // namespace

bool ResultReporter::ReportContext(const Context&)
{
    return true;
}

void ResultReporter::ReportRuns(const std::vector<Run>& runs)
{
    FloorTable* table = FloorTable::getInstance();
    for (const Run& run : runs) {
        const std::string key = keyOf(run);
        if (run.error_occurred) {
            table->setMissing(key, run.error_message);
            std::fprintf(stderr, "bench: %s: %s\n", key.c_str(), run.error_message.c_str());
            continue;
        }
        // Means, medians and the like are computed from repetitions; kept, they would count as
        // further repeats.
        if (run.run_type == Run::RT_Aggregate) {
            continue;
        }
        // The multiplier is the run's units per second: 2.5 in microseconds gives 2.5 * 1e9 / 1e6
        // = 2500 ns.
        const double nanoseconds = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        keepLeast(key, nanoseconds);
        for (const auto& counter : run.counters) {
            keepLeast(key + "#" + counter.first, counter.second.value);
        }
        std::fprintf(stderr, "bench: %-44s %14.0f ns cpu\n", key.c_str(), nanoseconds);
    }
}

void ResultReporter::keepLeast(const std::string& key, double value)
{
    FloorTable::getInstance()->addRepeat(key, value);
    auto found = m_least.find(key);
    if (found == m_least.end() || value < found->second) {
        m_least[key] = value;
        FloorTable::getInstance()->setValue(key, value);
    }
}
