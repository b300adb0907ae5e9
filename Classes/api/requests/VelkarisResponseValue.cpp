/*
 * Walks a parsed answer step by step: getElement goes down into a list, and the other getters read
 * what is there. Each value carries the place it came from, so a miss on the way down is logged at
 * the later read with its full path.
 */
#include "api/requests/VelkarisResponseValue.h"

#include "common/util/StringUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/String.h"

#include <utility>

namespace velkaris {

namespace {

const eng::Array* getList(const eng::Dictionary* object, const std::string& list)
{
    if (object == nullptr) {
        return nullptr;
    }
    // A cast of null gives null, so a missing key and a value that is no list end alike.
    return dynamic_cast<const eng::Array*>(object->objectForKey(list));
}

} // namespace

VelkarisResponseValue::VelkarisResponseValue(const eng::Dictionary* object, std::string place)
    : m_object(object), m_place(std::move(place))
{
}

VelkarisResponseValue VelkarisResponseValue::getElement(const std::string& list, int index) const
{
    // Built before the checks, so that even a missing element has its name: index 1 of deck_key
    // below [2] gives [2].deck_key[1].
    const std::string place = placeOf(list) + "[" + std::to_string(index) + "]";
    const eng::Array* elements = getList(m_object, list);
    if (elements == nullptr || index < 0 || index >= elements->count()) {
        return VelkarisResponseValue(nullptr, place);
    }
    return VelkarisResponseValue(dynamic_cast<const eng::Dictionary*>(elements->objectAtIndex(index)), place);
}

std::string VelkarisResponseValue::getText(const std::string& key) const
{
    const auto* text = m_object != nullptr ? dynamic_cast<const eng::String*>(m_object->objectForKey(key)) : nullptr;
    if (text == nullptr) {
        eng::log("response value missing: %s", placeOf(key).c_str());
        return std::string();
    }
    return text->getString();
}

int VelkarisResponseValue::getInteger(const std::string& key) const
{
    // Goes through getText, so a number has to arrive as text; a value of another kind reads as
    // missing.
    return corvane::StringUtils::toInt(getText(key));
}

int VelkarisResponseValue::getCount(const std::string& list) const
{
    const eng::Array* elements = getList(m_object, list);
    if (elements == nullptr) {
        eng::log("response list missing: %s", placeOf(list).c_str());
        return 0;
    }
    return elements->count();
}

std::string VelkarisResponseValue::placeOf(const std::string& key) const
{
    return m_place.empty() ? key : m_place + "." + key;
}

} // namespace velkaris
