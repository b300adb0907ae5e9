#pragma once

#include <string>
#include <vector>

namespace eng {

// The engine's printf-style log. Lines go to stderr (unless muted) and are
// kept so that tests can read what the system wrote.
class Log {
public:
    static Log* getInstance();

    void write(const std::string& line);
    const std::vector<std::string>& getLines() const;
    bool contains(const std::string& fragment) const;
    void clear();
    void setEcho(bool echo);

private:
    Log() = default;
    std::vector<std::string> m_lines;
    bool m_echo = false;
};

// printf-style entry point used everywhere.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace eng
