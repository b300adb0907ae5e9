#include "common/http/CommonHttpDataNormalResponse.h"

#include "common/util/JsonUtils.h"
#include "platform/engine/base/Dictionary.h"

namespace corvane {

CommonHttpDataNormalResponse::CommonHttpDataNormalResponse() : m_dictionary(nullptr) {}

CommonHttpDataNormalResponse::~CommonHttpDataNormalResponse()
{
    if (m_dictionary != nullptr) {
        m_dictionary->release();
    }
}

void CommonHttpDataNormalResponse::init(const std::string& text)
{
    eng::Dictionary* previous = m_dictionary;
    m_dictionary = JsonUtils::parseToDictionary(text);
    if (previous != nullptr) {
        previous->release();
    }
}

eng::Dictionary* CommonHttpDataNormalResponse::getDictionary() const
{
    return m_dictionary;
}

} // namespace corvane
