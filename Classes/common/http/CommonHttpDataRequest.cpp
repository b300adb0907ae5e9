#include "common/http/CommonHttpDataRequest.h"

#include "common/store/CommonConfigManager.h"
#include "common/util/JsonUtils.h"
#include "platform/engine/base/Dictionary.h"

namespace corvane {

CommonHttpDataRequest::CommonHttpDataRequest() : m_parameters(nullptr) {}

CommonHttpDataRequest::~CommonHttpDataRequest()
{
    release();
}

void CommonHttpDataRequest::init()
{
    release();
    m_parameters = new eng::Dictionary();
}

std::string CommonHttpDataRequest::getPath()
{
    return std::string();
}

std::string CommonHttpDataRequest::getUri()
{
    return CommonConfigManager::getInstance()->getWebApiRootUrl() + getPath();
}

std::string CommonHttpDataRequest::getJson()
{
    if (m_parameters == nullptr) {
        return std::string();
    }
    return JsonUtils::parseCCDictionaryToJson(m_parameters);
}

void CommonHttpDataRequest::release()
{
    if (m_parameters != nullptr) {
        m_parameters->release();
        m_parameters = nullptr;
    }
}

eng::Dictionary* CommonHttpDataRequest::getParameters() const
{
    return m_parameters;
}

} // namespace corvane
