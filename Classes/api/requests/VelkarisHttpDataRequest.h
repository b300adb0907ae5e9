#pragma once

#include "common/http/CommonHttpDataRequest.h"

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace velkaris {

// Base of the game's parameter objects. An endpoint's parameter class
// overrides getPath and has a non-virtual init(arguments...) that first
// calls VelkarisHttpDataRequest::init() and then sets its parameters with
// the setters below, in the order the server's documentation lists them.
// Every value is a text, so the server sees only JSON strings.
class VelkarisHttpDataRequest : public corvane::CommonHttpDataRequest {
public:
    // CommonHttpDataRequest::init(): an empty parameter dictionary.
    void init();

protected:
    // Parameter values; no-ops before init.
    void setText(const std::string& key, const std::string& value);
    // Decimal text, sign kept ("12", "0", "-3").
    void setInteger(const std::string& key, int value);
    // Fixed-point text with six decimals ("640.000000").
    void setDecimal(const std::string& key, float value);
    // A nested object set under key, owned by the parameters, for the
    // caller to fill with the static setters below; null before init.
    eng::Dictionary* setDictionary(const std::string& key);

    static void setText(eng::Dictionary* target, const std::string& key, const std::string& value);
    static void setInteger(eng::Dictionary* target, const std::string& key, int value);
    static void setDecimal(eng::Dictionary* target, const std::string& key, float value);
};

} // namespace velkaris
