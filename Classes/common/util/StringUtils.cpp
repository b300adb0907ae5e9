/*
 * Reads numbers from byte strings and cuts, replaces and splits them, keeping no state between
 * calls; only the time helper looks outside its arguments, at the engine clock. Results are new
 * values, so the caller's text stays as it was. Empty text or an empty search string is settled by
 * an early return before a loop starts.
 */
#include "common/util/StringUtils.h"

#include "platform/engine/scheduling/Clock.h"

#include <climits>
#include <locale>
#include <sstream>

namespace corvane {

namespace {

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int StringUtils::toInt(const std::string& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isCSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that INT_MIN fits.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool digits = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        digits = true;
        // Growth stops once the limit is passed, so a long run of digits cannot overflow: the last
        // step gives at most ten times the limit plus 9. The index still moves over the remaining
        // digits.
        if (magnitude <= limit) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
        ++i;
    }
    if (!digits) {
        return 0;
    }
    if (magnitude > limit) {
        return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

float StringUtils::toFloat(const std::string& text)
{
    std::istringstream stream(text);
    // Keeps the decimal point a '.' whatever global locale the program has set.
    stream.imbue(std::locale::classic());
    float value = 0.0f;
    stream >> value;
    return value;
}

std::string StringUtils::getExcerpt(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text;
    }
    // Cut before a character, not inside one.
    std::size_t length = maxBytes;
    // text[length] is the first byte dropped, and it exists because the text is longer than
    // maxBytes. While it is a UTF-8 continuation byte, the cut moves back: bytes 61 C3 A9 with
    // maxBytes 2 give length 1, so "a...".
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80) {
        --length;
    }
    return text.substr(0, length) + "...";
}

std::string StringUtils::getLogExcerpt(const std::string& text)
{
    if (text.size() <= kLoggedBytes) {
        return text;
    }
    return getExcerpt(text, kLoggedBytes) + " (" + std::to_string(text.size()) + " bytes)";
}

bool StringUtils::isInteger(const std::string& text)
{
    return text.find_first_not_of("-0123456789 \t") == std::string::npos;
}

std::string StringUtils::replace(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result = text;
    if (from.empty()) {
        return result;
    }
    std::size_t position = result.find(from);
    while (position != std::string::npos) {
        result.replace(position, from.size(), to);
        // Resuming behind the inserted text keeps the loop finite when to contains from, as with
        // "a" replaced by "aa".
        position = result.find(from, position + to.size());
    }
    return result;
}

std::vector<std::string> StringUtils::split(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    std::size_t position = text.find(delimiter, start);
    while (position != std::string::npos) {
        pieces.push_back(text.substr(start, position - start));
        start = position + delimiter.size();
        position = text.find(delimiter, start);
    }
    // The rest after the last delimiter, empty when the text ends with one: "a," gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string StringUtils::getUnixTime(const char* /*format*/)
{
    return std::to_string(eng::Clock::getInstance()->epochSeconds());
}

} // namespace corvane
