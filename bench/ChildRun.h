#pragma once

#include <string>
#include <vector>

// One child process run to its end, with what it cost: wall time from its
// start to its exit, CPU time of all its threads (user + system) and its
// peak resident memory. Its stdout and stderr go to a file, for a
// failure's reason.
//
// The child is started by a fresh copy of this program (run with
// "--measure-child"): Linux counts a child's peak memory from the memory of
// the process that starts it, and this one holds the benchmarks' texts,
// the game and its VM.
class ChildRun {
public:
    // Runs program with arguments; false when it could not be started or
    // was killed by a signal.
    bool run(const std::string& program, const std::vector<std::string>& arguments, const std::string& outputPath);

    int getExitCode() const { return m_exitCode; }
    double getWallNanoseconds() const { return m_wallNanoseconds; }
    double getCpuNanoseconds() const { return m_cpuNanoseconds; }
    double getPeakBytes() const { return m_peakBytes; }
    // The resident memory of the starting copy when it started the child,
    // the most the child's peak can have inherited from it: a peak at or
    // below it tells nothing.
    double getStarterBytes() const { return m_starterBytes; }
    // The last line of the child's output that is not blank ("" for none).
    std::string getLastOutputLine() const;

    // This program's own path ("" when unknown).
    static std::string selfPath();

    // The starting copy: "--measure-child RESULT PROGRAM ARGS..." runs
    // PROGRAM and writes what it cost to the file RESULT. Returns this
    // process's exit code.
    static bool isMeasureCommand(int argc, char** argv);
    static int measureMain(int argc, char** argv);

private:
    std::string m_outputPath;
    int m_exitCode = -1;
    double m_wallNanoseconds = 0.0;
    double m_cpuNanoseconds = 0.0;
    double m_peakBytes = 0.0;
    double m_starterBytes = 0.0;
};
