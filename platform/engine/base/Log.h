#pragma once

#include "platform/engine/base/Logging.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace eng {

// The engine's log, which eng::log and eng::platformLog (Logging.h) write
// to. Lines go to stderr (unless muted); the most recent ones are kept so
// that tests, and the host that writes them to its file, can read what the
// system wrote. What is kept is bounded: a run of any length keeps at most
// kKeptLines lines.
class Log {
public:
    // The last few thousand lines: far more than a test or a frame writes.
    static const std::size_t kKeptLines;

    static Log* getInstance();

    void write(const std::string& line);
    // The kept lines, oldest first.
    std::vector<std::string> getLines() const;
    // Lines written since the start or the last clear(), kept or not.
    std::size_t getWrittenCount() const;
    // The kept lines written after the first `count` (getWrittenCount()
    // values), oldest first; those already dropped are missing.
    std::vector<std::string> getLinesSince(std::size_t count) const;
    // True when a kept line holds fragment.
    bool contains(const std::string& fragment) const;
    void clear();
    void setEcho(bool echo);

private:
    Log() = default;
    std::deque<std::string> m_lines;
    std::size_t m_written = 0;
    bool m_echo = false;
};

} // namespace eng
