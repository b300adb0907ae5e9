#pragma once

#include <picojson.h>

#include <string>

namespace gameserver {

// The game's JSON reader drops a whole document that holds a number, a
// boolean or null, so every scalar on the wire must be a JSON string.
class ScalarCheck {
public:
    // True when every scalar below value is a string. Otherwise false, and
    // where names the first offender, e.g. "deck_key[0].card_id".
    static bool allStrings(const picojson::value& value, std::string* where);
};

} // namespace gameserver
