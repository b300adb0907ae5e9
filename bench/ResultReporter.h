#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Hands each benchmark's result to the floor table instead of printing it:
// the CPU time per iteration in nanoseconds under the benchmark's name
// ("family/argument"), each counter under "name#counter". With repetitions
// the least of them is taken: what other work on the machine adds to a
// figure is never negative. One progress line per benchmark goes to stderr.
class ResultReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    void keepLeast(const std::string& key, double value);

    std::map<std::string, double> m_least;
};
