#pragma once

// The lines every part of the system writes, kept apart from the log's own
// class (Log.h) so that this header, which nearly every file includes,
// stays small and rarely changes.

namespace eng {

// The platform log's priorities, in Android's numbering.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// printf-style entry point used everywhere: one line of the engine's log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A line of the platform's own log (the phone's logcat): kept with the
// engine's lines as "D/tag: text" (the priority's letter, the tag, the text).
void platformLog(LogPriority priority, const char* tag, const char* text);

} // namespace eng
