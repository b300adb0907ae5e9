#pragma once

#include <picojson.h>

#include <string>

namespace json {

// The one JSON reader of the app: pages' calls, layouts, effects, the
// settings file and the host's record files all read through it, and the
// game's own reader keeps the same limits. It never throws: picojson alone
// throws on a number beyond a double ("1e999") and recurses once per nested
// object, so a few bytes could abort the app or exhaust the stack.
class JsonReader {
public:
    // Containers nested deeper than this are refused.
    static const int kMaxDepth = 100;

    // Reads the JSON value at the start of text into out (leading blanks are
    // skipped, what follows the value is ignored). False, with out null and
    // error saying why and where ("syntax error at line 3, column 14"), when
    // the text holds no value, nests arrays or objects more than kMaxDepth
    // deep or writes a number beyond the range of a double. Lines and columns
    // count from 1; a column counts bytes.
    static bool parse(const std::string& text, picojson::value* out, std::string* error);

    JsonReader() = delete;
};

} // namespace json
