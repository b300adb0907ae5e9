#pragma once

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace velkaris {

// Safe reads of a parsed server answer: a missing object, a missing key, a
// value of another kind or an index outside its list never crash; they read
// as "" or 0, and a missing list counts 0.
class VelkarisResponseValue {
public:
    // The text under key; "".
    static std::string getText(const eng::Dictionary* object, const std::string& key);
    // That text read as a decimal integer (StringUtils::toInt); 0.
    static int getInteger(const eng::Dictionary* object, const std::string& key);
    // The number of elements of the list under key; 0.
    static int getCount(const eng::Dictionary* object, const std::string& list);
    // Object index of the list under key; null when there is none.
    static const eng::Dictionary* getElement(const eng::Dictionary* object, const std::string& list, int index);
};

} // namespace velkaris
