#include "common/http/CommonHttpDataForceUpdateNormalResponse.h"

#include "platform/engine/base/Dictionary.h"

namespace corvane {

std::string CommonHttpDataForceUpdateNormalResponse::getUrl() const
{
    const eng::Dictionary* dictionary = getDictionary();
    if (dictionary == nullptr) {
        return std::string();
    }
    return dictionary->valueForKey("url")->getString();
}

} // namespace corvane
