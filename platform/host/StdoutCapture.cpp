/*
 * Points the standard output descriptor at an unlinked temporary file and reads that file back
 * through a second descriptor. start() makes the swap, takeLines() reads on from where it last
 * stopped, and stop() undoes whatever part of the swap was made, which is why failed starts and
 * the destructor use it too.
 */
#include "StdoutCapture.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

StdoutCapture::~StdoutCapture() { stop(); }

bool StdoutCapture::start()
{
    if (m_out != nullptr) {
        return true;
    }
    // A file rather than a pipe: a writer can never block on it.
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/velkaris-stdout-XXXXXX";
    const int writer = mkstemp(&path[0]);
    if (writer < 0) {
        return false;
    }
    // Opened anew rather than duplicated: a duplicate would share the writer's offset and find
    // nothing to read behind it.
    m_reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The nameless file lives on until its last descriptor closes.
    unlink(path.c_str());
    // Text still buffered from before the capture must go to the old output.
    std::fflush(stdout);
    m_saved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_reader < 0 || m_saved < 0 || dup2(writer, STDOUT_FILENO) < 0) {
        close(writer);
        stop();
        return false;
    }
    close(writer);
    m_out = fdopen(m_saved, "w");
    if (m_out == nullptr) {
        stop();
        return false;
    }
    return true;
}

std::FILE* StdoutCapture::getOut() const { return m_out != nullptr ? m_out : stdout; }

std::vector<std::string> StdoutCapture::takeLines()
{
    std::vector<std::string> lines;
    if (m_reader < 0) {
        return lines;
    }
    std::fflush(stdout);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(m_reader, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t newline = text.find('\n', start);
        if (newline == std::string::npos) {
            newline = text.size();
        }
        lines.push_back(text.substr(start, newline - start));
        start = newline + 1;
    }
    return lines;
}

void StdoutCapture::stop()
{
    // The last captured text must leave the buffer before the descriptor changes back.
    std::fflush(stdout);
    if (m_saved >= 0) {
        dup2(m_saved, STDOUT_FILENO);
    }
    if (m_out != nullptr) {
        // The stream owns m_saved, so closing it closes both; m_saved is closed directly just when
        // fdopen never took it.
        std::fclose(m_out);
    } else if (m_saved >= 0) {
        close(m_saved);
    }
    if (m_reader >= 0) {
        close(m_reader);
    }
    m_out = nullptr;
    m_saved = -1;
    m_reader = -1;
}
