#pragma once

#include <string>

#include <sys/types.h>

// A disk kept busy while a row is measured: a child process (a fresh copy of
// this program, run with "--busy-disk FILE") that writes a large file in
// 1 MiB steps, each synced, round and round, as a phone's other apps and
// its own downloads do. The file lies in the folder given, so that it loads
// the file system the game writes on.
class BusyDisk {
public:
    BusyDisk() = default;
    ~BusyDisk() { stop(); }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

    // Starts the writer; false when it could not be started.
    bool start(const std::string& folder);
    // Stops it and removes its file; nothing when it is not running.
    void stop();

    // The writer itself: "--busy-disk FILE". Returns when killed.
    static bool isWriterCommand(int argc, char** argv);
    static int writerMain(int argc, char** argv);

private:
    pid_t m_pid = 0;
    std::string m_path;
};
