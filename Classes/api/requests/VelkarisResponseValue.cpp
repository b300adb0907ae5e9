#include "api/requests/VelkarisResponseValue.h"

#include "common/util/StringUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

namespace velkaris {

namespace {

const eng::Array* getList(const eng::Dictionary* object, const std::string& list)
{
    if (object == nullptr) {
        return nullptr;
    }
    return dynamic_cast<const eng::Array*>(object->objectForKey(list));
}

} // namespace

std::string VelkarisResponseValue::getText(const eng::Dictionary* object, const std::string& key)
{
    if (object == nullptr) {
        return std::string();
    }
    const auto* text = dynamic_cast<const eng::String*>(object->objectForKey(key));
    return text != nullptr ? text->getString() : std::string();
}

int VelkarisResponseValue::getInteger(const eng::Dictionary* object, const std::string& key)
{
    return corvane::StringUtils::toInt(getText(object, key));
}

int VelkarisResponseValue::getCount(const eng::Dictionary* object, const std::string& list)
{
    const eng::Array* elements = getList(object, list);
    return elements != nullptr ? elements->count() : 0;
}

const eng::Dictionary* VelkarisResponseValue::getElement(const eng::Dictionary* object, const std::string& list,
                                                         int index)
{
    const eng::Array* elements = getList(object, list);
    if (elements == nullptr) {
        return nullptr;
    }
    return dynamic_cast<const eng::Dictionary*>(elements->objectAtIndex(index));
}

} // namespace velkaris
