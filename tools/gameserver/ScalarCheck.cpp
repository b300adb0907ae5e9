#include "ScalarCheck.h"

namespace gameserver {

namespace {

bool check(const picojson::value& value, const std::string& at, std::string* where)
{
    if (value.is<std::string>()) {
        return true;
    }
    if (value.is<picojson::array>()) {
        const picojson::array& array = value.get<picojson::array>();
        for (size_t i = 0; i < array.size(); ++i) {
            if (!check(array[i], at + "[" + std::to_string(i) + "]", where)) {
                return false;
            }
        }
        return true;
    }
    if (value.is<picojson::object>()) {
        for (const auto& entry : value.get<picojson::object>()) {
            if (!check(entry.second, at.empty() ? entry.first : at + "." + entry.first, where)) {
                return false;
            }
        }
        return true;
    }
    *where = at.empty() ? "(top level)" : at;
    return false;
}

} // namespace

bool ScalarCheck::allStrings(const picojson::value& value, std::string* where)
{
    return check(value, "", where);
}

} // namespace gameserver
