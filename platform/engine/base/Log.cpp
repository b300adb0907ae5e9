#include "platform/engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

Log* Log::getInstance()
{
    static Log instance;
    return &instance;
}

void Log::write(const std::string& line)
{
    m_lines.push_back(line);
    if (m_echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

const std::vector<std::string>& Log::getLines() const { return m_lines; }

bool Log::contains(const std::string& fragment) const
{
    for (const std::string& line : m_lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::clear() { m_lines.clear(); }

void Log::setEcho(bool echo) { m_echo = echo; }

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        line.resize(static_cast<size_t>(length));
        std::vsnprintf(&line[0], line.size() + 1, format, args);
    }
    va_end(args);
    Log::getInstance()->write(line);
}

} // namespace eng
