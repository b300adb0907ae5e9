#pragma once

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace velkaris {

// One object of a parsed server answer (the answer itself, a row, or an
// element of a list below them), read safely: a missing object, a missing
// key, a value of another kind or an index outside its list never crash.
// They read as "" or 0, a missing list counts 0, and each such read writes
// one log line naming the place ("response value missing: [2].deck_key[1].
// card_name"). The answer must outlive the value.
class VelkarisResponseValue {
public:
    // object may be null (no answer object, a row index out of range);
    // place names it in the log ("" for a whole answer, "[2]" for row 2).
    VelkarisResponseValue(const eng::Dictionary* object, std::string place);

    // Element index of the list under list; a value without object when
    // there is none (the miss is logged by the read that follows).
    VelkarisResponseValue getElement(const std::string& list, int index) const;
    // The text under key; "".
    std::string getText(const std::string& key) const;
    // That text read as a decimal integer (StringUtils::toInt); 0.
    int getInteger(const std::string& key) const;
    // The number of elements of the list under list; 0.
    int getCount(const std::string& list) const;

    const eng::Dictionary* getObject() const { return m_object; }

private:
    std::string placeOf(const std::string& key) const;

    const eng::Dictionary* m_object;
    std::string m_place;
};

} // namespace velkaris
