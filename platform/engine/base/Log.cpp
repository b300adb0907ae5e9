/*
 * Keeps recent lines in a bounded queue and counts every line written. The difference between the
 * count and the queue's size tells how many lines were dropped, which lets getLinesSince turn a
 * count taken earlier into a place in the queue.
 */
#include "platform/engine/base/Log.h"

#include <cstdio>

namespace eng {

const std::size_t Log::kKeptLines = 4096;

Log* Log::getInstance()
{
    static Log instance;
    return &instance;
}

void Log::write(const std::string& line)
{
    m_lines.push_back(line);
    if (m_lines.size() > kKeptLines) {
        m_lines.pop_front();
    }
    // Counts dropped lines as well, so it never falls when the queue loses its oldest one.
    ++m_written;
    if (m_echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

std::vector<std::string> Log::getLines() const { return std::vector<std::string>(m_lines.begin(), m_lines.end()); }

std::size_t Log::getWrittenCount() const { return m_written; }

std::vector<std::string> Log::getLinesSince(std::size_t count) const
{
    // With 5000 written and 4096 kept, 904 are gone: count 1000 skips 96 and returns 4000 lines,
    // while count 500 skips none.
    const std::size_t firstKept = m_written - m_lines.size();
    const std::size_t skip = count > firstKept ? count - firstKept : 0;
    if (skip >= m_lines.size()) {
        return std::vector<std::string>();
    }
    return std::vector<std::string>(m_lines.begin() + static_cast<std::ptrdiff_t>(skip), m_lines.end());
}

bool Log::contains(const std::string& fragment) const
{
    for (const std::string& line : m_lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::clear()
{
    m_lines.clear();
    // Reset together with the lines, so counts taken before a clear no longer fit getLinesSince.
    m_written = 0;
}

void Log::setEcho(bool echo) { m_echo = echo; }

} // namespace eng
