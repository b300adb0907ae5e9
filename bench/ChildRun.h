#pragma once

#include <string>
#include <vector>

// One child process run to its end, with what it cost: wall time from
// spawn to exit, CPU time of all its threads (user + system) and its peak
// resident memory. Its stdout and stderr go to a file, for a failure's
// reason.
class ChildRun {
public:
    // Runs program with arguments (argv[0] is program); false when it could
    // not be started or was killed by a signal.
    bool run(const std::string& program, const std::vector<std::string>& arguments, const std::string& outputPath);

    int getExitCode() const { return m_exitCode; }
    double getWallNanoseconds() const { return m_wallNanoseconds; }
    double getCpuNanoseconds() const { return m_cpuNanoseconds; }
    double getPeakBytes() const { return m_peakBytes; }
    // The last line of the child's output that is not blank ("" for none).
    std::string getLastOutputLine() const;

private:
    std::string m_outputPath;
    int m_exitCode = -1;
    double m_wallNanoseconds = 0.0;
    double m_cpuNanoseconds = 0.0;
    double m_peakBytes = 0.0;
};
