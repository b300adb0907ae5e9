#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

// Text helpers used all over the system. Static, stateless, never fail.
class StringUtils {
public:
    // The int at the start of text, read like a stream extraction in the C
    // locale: leading white space skipped, optional sign, decimal digits up to
    // the first other character. 0 when no number starts there (also for the
    // empty text); clamped to the int limits when out of range.
    static int toInt(const std::string& text);
    // The float at the start of text, read the same way (decimal point and
    // exponent accepted); 0 when no number starts there.
    static float toFloat(const std::string& text);
    // True when every character is one of "-0123456789 \t" (so also for the
    // empty text, a lone "-" or "1-2").
    static bool isInteger(const std::string& text);
    // A copy of text with every occurrence of from replaced by to, left to
    // right; inserted text is never searched again. An empty from gives text
    // unchanged.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    // The pieces of text between delimiters, empty pieces kept ("a,,b" gives
    // "a", "", "b"). The empty text gives no piece; an empty delimiter gives
    // text alone.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    // Text from outside as a log line shows it: the text itself when it is
    // at most kLoggedBytes long, else getExcerpt of it and " (N bytes)" with
    // its whole length. Pages and bodies can be large; the log keeps lines,
    // not bytes.
    static std::string getLogExcerpt(const std::string& text);
    // The text when it is at most maxBytes long; else its first maxBytes
    // bytes or fewer (never half a UTF-8 character) and "...".
    static std::string getExcerpt(const std::string& text, std::size_t maxBytes);
    static constexpr std::size_t kLoggedBytes = 512;
    // The game's current time as decimal whole seconds since the Unix epoch.
    // The format does not change the result (callers pass "%Y%m%d").
    static std::string getUnixTime(const char* format);
};

} // namespace corvane
