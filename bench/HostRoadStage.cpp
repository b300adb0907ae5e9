/*
 * Runs the host program as a child against a game server living in this process, and can count its
 * sync calls through strace. start() has to succeed first, since it sets the server roots, the
 * folder and the host path that the runs use. Both kinds of run take their command line from
 * hostArguments(), so the counted run walks the same road as the measured one.
 */
#include "HostRoadStage.h"

#include "AnswerTexts.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdlib.h>

#ifndef VELKARIS_BINARY_DIR
// Without a path from the build, the host is looked for in the current directory.
#define VELKARIS_BINARY_DIR "."
#endif

HostRoadStage::~HostRoadStage()
{
    m_server.stop();
    // The folder name is empty if start() failed before making one. The error_code form keeps a
    // failed removal from throwing out of the destructor.
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

bool HostRoadStage::start(const std::string& world, std::string* reason)
{
    m_server.setDataDir(AnswerTexts::sourceDir() + "/tools/gameserver/data");
    std::string error;
    if ((!world.empty() && !m_server.setWorld(world, &error)) || !m_server.start(0, &error)) {
        *reason = "the game-server stand-in did not start: " + error;
        return false;
    }
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/velkaris-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        *reason = "no temporary folder";
        return false;
    }
    // Set only once the folder exists, so the destructor removes nothing that was not made here.
    m_folder = folder;
    m_hostPath = std::string(VELKARIS_BINARY_DIR) + "/host";
    return true;
}

std::vector<std::string> HostRoadStage::hostArguments(const std::string& writableName,
                                                     const std::vector<std::string>& roadOptions) const
{
    std::vector<std::string> arguments = {"--settings", AnswerTexts::sourceDir() + "/config/settings.json",
                                          "--server-root", m_server.getRootUrl(), "--media-root",
                                          m_server.getMediaRootUrl(), "--writable", m_folder + "/" + writableName};
    arguments.insert(arguments.end(), roadOptions.begin(), roadOptions.end());
    arguments.insert(arguments.end(), {"--seconds", "600", "--speed", "0"});
    return arguments;
}

bool HostRoadStage::runHost(ChildRun* run, const std::string& writableName,
                            const std::vector<std::string>& roadOptions, const std::string& logName) const
{
    return run->run(m_hostPath, hostArguments(writableName, roadOptions), m_folder + "/" + logName);
}

int HostRoadStage::countHostSyncs(const std::string& writableName, const std::vector<std::string>& roadOptions) const
{
    const std::string counts = m_folder + "/" + writableName + ".syncs";
    // With -c strace writes a summary table instead of a line per call, and -f includes threads
    // and child processes.
    std::vector<std::string> arguments = {"-f", "-qq", "-c", "-e", "trace=fsync,fdatasync,syncfs,sync", "-o", counts,
                                          m_hostPath};
    const std::vector<std::string> host = hostArguments(writableName, roadOptions);
    arguments.insert(arguments.end(), host.begin(), host.end());
    ChildRun run;
    // strace passes on the exit code of the program it ran, so a host that fails also gives -1,
    // while a run without syncs gives 0.
    if (!run.run("/usr/bin/strace", arguments, m_folder + "/" + writableName + ".strace.log") || run.getExitCode() != 0) {
        return -1;
    }
    // strace -c: "% time seconds usecs/call calls [errors] syscall" per call made.
    std::ifstream table(counts);
    std::string line;
    int total = 0;
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::vector<std::string> cells{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        // In "60.00 0.000120 40 3 fsync" the calls are the fourth cell, and an errors column would
        // come after it. The size test must come first, as it guards cells[3]; the digit test
        // drops the dashed lines, and skipping "total" avoids counting everything twice.
        if (cells.size() >= 5 && cells.back() != "total" && cells.back() != "syscall"
            && std::isdigit(static_cast<unsigned char>(cells[3][0]))) {
            total += std::atoi(cells[3].c_str());
        }
    }
    return total;
}
