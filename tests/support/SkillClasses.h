#pragma once

// The skill classes the card rows of an answer name (deck, friend, enemy):
// what a rule set has to be loaded with before those cards fight.

#include <picojson.h>

#include <string>
#include <vector>

namespace skillclasses {

// Every non-empty skill class of the rows, in their order, after names'.
inline void append(const picojson::value& rows, std::vector<std::string>* names)
{
    for (const picojson::value& row : rows.get<picojson::array>()) {
        for (const picojson::value& skill : row.get("skill_key").get<picojson::array>()) {
            const std::string name = skill.get("skill_class").to_str();
            if (!name.empty()) {
                names->push_back(name);
            }
        }
    }
}

} // namespace skillclasses
