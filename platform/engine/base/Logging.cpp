/*
 * Formats messages of any length, or adds a priority letter and tag, and hands each finished line
 * to the one Log.
 */
#include "platform/engine/base/Logging.h"

#include "platform/engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace eng {

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses up its argument list, hence the copy.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    // An empty result or a formatting error still writes an empty line.
    if (length > 0) {
        line.resize(static_cast<size_t>(length));
        std::vsnprintf(&line[0], line.size() + 1, format, args);
    }
    va_end(args);
    Log::getInstance()->write(line);
}

void platformLog(LogPriority priority, const char* tag, const char* text)
{
    const char letters[] = "??VDIWE";
    const int index = static_cast<int>(priority);
    // Debug is 3 and picks 'D'; values outside the table give '?'.
    const char letter = index >= 0 && index < 7 ? letters[index] : '?';
    Log::getInstance()->write(std::string(1, letter) + "/" + tag + ": " + text);
}

} // namespace eng
