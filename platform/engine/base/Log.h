#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace eng {

// The platform log's priorities, in Android's numbering.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// The engine's printf-style log. Lines go to stderr (unless muted); the most
// recent ones are kept so that tests, and the host that writes them to its
// file, can read what the system wrote. What is kept is bounded: a run of
// any length keeps at most kKeptLines lines.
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

// printf-style entry point used everywhere.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A line of the platform's own log (the phone's logcat): kept with the
// engine's lines as "D/tag: text" (the priority's letter, the tag, the text).
void platformLog(LogPriority priority, const char* tag, const char* text);

} // namespace eng
