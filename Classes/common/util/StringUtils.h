#pragma once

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
    // The game's current time as decimal whole seconds since the Unix epoch.
    // The format does not change the result (callers pass "%Y%m%d").
    static std::string getUnixTime(const char* format);
};

} // namespace corvane
