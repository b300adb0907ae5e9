/*
 * Runs this same executable a second time as the writer, and holds its process id and file path
 * until stop(). The parent returns from start() only once the file exists, so a measurement begins
 * with the writes going on. Starting again first stops the earlier writer, so one object has at
 * most one child.
 */
#include "BusyDisk.h"

#include "ChildRun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const kWriterFlag = "--busy-disk";
const std::size_t kStepBytes = 1024 * 1024;
// Large enough that the page cache does not absorb it, small enough for any
// disk the bench runs on.
const off_t kFileBytes = 256 * 1024 * 1024;

} // namespace

bool BusyDisk::start(const std::string& folder)
{
    stop();
    m_path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "busy-disk.bin";
    std::string self = ChildRun::selfPath();
    std::string flag = kWriterFlag;
    std::string path = m_path;
    char* argv[] = {&self[0], &flag[0], &path[0], nullptr};
    if (posix_spawn(&m_pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
        // The id is unspecified after a failed spawn; zero keeps stop() from signalling it.
        m_pid = 0;
        return false;
    }
    // Under way before the measure starts: the file is there and growing.
    for (int i = 0; i < 200; ++i) {
        if (::access(m_path.c_str(), F_OK) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stop();
    return false;
}

void BusyDisk::stop()
{
    // The test matters: kill() with 0 would signal the whole process group.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        // Reaped before the file is removed, so the writer can no longer create it anew.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = 0;
    }
    if (!m_path.empty()) {
        ::unlink(m_path.c_str());
        m_path.clear();
    }
}

bool BusyDisk::isWriterCommand(int argc, char** argv) { return argc == 3 && std::strcmp(argv[1], kWriterFlag) == 0; }

int BusyDisk::writerMain(int, char** argv)
{
    const int fd = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return 1;
    }
    const std::vector<char> step(kStepBytes, 'x');
    // Offsets wrap after 256 steps, so the file stops growing at 256 MiB while the writes go on.
    for (off_t offset = 0;; offset = (offset + static_cast<off_t>(kStepBytes)) % kFileBytes) {
        if (::pwrite(fd, step.data(), step.size(), offset) < 0 || ::fdatasync(fd) != 0) {
            return 1;
        }
    }
}
