/*
 * Measures a program through a process in between. run() spawns a fresh copy of this executable,
 * which forks, executes the program, waits for it and writes its cost as one line beside the
 * output file; run() then reads that line back. The program's own output goes to the output file,
 * from which getLastOutputLine() takes its result.
 */
#include "ChildRun.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* const kMeasureFlag = "--measure-child";

// Waits for pid; false when it is not there to wait for.
bool waitFor(pid_t pid, int* status, struct rusage* usage)
{
    // A signal may interrupt the wait, so it is repeated; any other error ends it.
    while (wait4(pid, status, 0, usage) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

long residentKilobytes()
{
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0) {
            // strtol skips the padding and stops at the unit: "VmRSS:  5120 kB" gives 5120.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

} // namespace

std::string ChildRun::selfPath()
{
    char buffer[PATH_MAX];
    // readlink() adds no terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

bool ChildRun::run(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& outputPath)
{
    m_outputPath = outputPath;
    // Stays -1 on each failing path, so an earlier run's code is not mistaken for this one's.
    m_exitCode = -1;
    const std::string starter = selfPath();
    const std::string resultPath = outputPath + ".cost";
    std::vector<std::string> texts = {starter, kMeasureFlag, resultPath, program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) {
        // These pointers reach into the strings of texts, which must not change until the spawn is
        // done.
        argv.push_back(&text[0]);
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Actions run in order: standard output must already be the file when standard error is made a
    // copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, starter.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage;
    // This status is the measuring copy's own; the program's exit code comes from the result line.
    if (spawned != 0 || !waitFor(pid, &status, &usage) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    std::ifstream result(resultPath);
    long peakKilobytes = 0;
    long starterKilobytes = 0;
    // The order of the fields must match the line measureMain() prints.
    if (!(result >> m_exitCode >> m_wallNanoseconds >> m_cpuNanoseconds >> peakKilobytes >> starterKilobytes)) {
        m_exitCode = -1;
        return false;
    }
    m_peakBytes = peakKilobytes * 1024.0;
    m_starterBytes = starterKilobytes * 1024.0;
    // A program that ran and exited with an error still counts as run; one killed by a signal does
    // not.
    return m_exitCode >= 0;
}

std::string ChildRun::getLastOutputLine() const
{
    std::ifstream file(m_outputPath);
    std::string line;
    std::string last;
    while (std::getline(file, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            last = line;
        }
    }
    return last;
}

bool ChildRun::isMeasureCommand(int argc, char** argv)
{
    return argc >= 4 && std::strcmp(argv[1], kMeasureFlag) == 0;
}

int ChildRun::measureMain(int argc, char** argv)
{
    if (!isMeasureCommand(argc, argv)) {
        return 2;
    }
    // Taken before the fork: on Linux a child's peak also covers its time before exec, when it
    // still shares this process's pages, so the starter's size is reported beside it.
    const long starterKilobytes = residentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        return 1;
    }
    if (pid == 0) {
        // From the fourth argument on, the list is the program's own, ending with main's null
        // pointer.
        execv(argv[3], argv + 3);
        std::fprintf(stderr, "bench: cannot run %s: %s\n", argv[3], std::strerror(errno));
        // Leaves without running exit handlers or flushing buffers copied from the parent.
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (!waitFor(pid, &status, &usage)) {
        return 1;
    }
    const double wall =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    // User plus system time in nanoseconds: 250000 and 50000 microseconds give 3e8.
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e9
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e3;
    // A child killed by a signal reports -1.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::FILE* result = std::fopen(argv[2], "w");
    if (result == nullptr) {
        return 1;
    }
    std::fprintf(result, "%d %.0f %.0f %ld %ld\n", exitCode, wall, cpu, usage.ru_maxrss, starterKilobytes);
    // Closing flushes the line, so a failed write shows here and makes run() fail.
    return std::fclose(result) == 0 ? 0 : 1;
}
