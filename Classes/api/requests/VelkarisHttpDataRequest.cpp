/*
 * Fills the request's parameter dictionary with text values. The member setters pass the request's
 * own dictionary to the static ones, and numbers are formatted first, so each value ends in the
 * static setText.
 */
#include "api/requests/VelkarisHttpDataRequest.h"

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

#include <cstdio>

namespace velkaris {

void VelkarisHttpDataRequest::init()
{
    CommonHttpDataRequest::init();
}

void VelkarisHttpDataRequest::setText(const std::string& key, const std::string& value)
{
    setText(getParameters(), key, value);
}

void VelkarisHttpDataRequest::setInteger(const std::string& key, int value)
{
    setInteger(getParameters(), key, value);
}

void VelkarisHttpDataRequest::setDecimal(const std::string& key, float value)
{
    setDecimal(getParameters(), key, value);
}

eng::Dictionary* VelkarisHttpDataRequest::setDictionary(const std::string& key)
{
    eng::Dictionary* parameters = getParameters();
    if (parameters == nullptr) {
        return nullptr;
    }
    eng::Dictionary* nested = eng::Dictionary::create();
    // Attached while still empty; the caller fills it afterwards through the returned pointer.
    parameters->setObject(nested, key);
    return nested;
}

void VelkarisHttpDataRequest::setText(eng::Dictionary* target, const std::string& key, const std::string& value)
{
    // Lets callers hand on setDictionary's null result without a check.
    if (target != nullptr) {
        target->setObject(eng::String::create(value), key);
    }
}

void VelkarisHttpDataRequest::setInteger(eng::Dictionary* target, const std::string& key, int value)
{
    setText(target, key, std::to_string(value));
}

void VelkarisHttpDataRequest::setDecimal(eng::Dictionary* target, const std::string& key, float value)
{
    // Large enough for the longest finite float: sign, 39 digits, point, six decimals and
    // terminator make 48.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    setText(target, key, text);
}

} // namespace velkaris
