/*
 * Posts JSON through CommonHttpJson to an address held in the settings; init, headers, key, json
 * and tag pass through unchanged.
 */
#include "debug/HttpJsonDebugInfo.h"

#include "platform/engine/base/Ref.h"
#include "platform/settings/Settings.h"

namespace velkaris {

HttpJsonDebugInfo* HttpJsonDebugInfo::create() { return eng::createObject<HttpJsonDebugInfo>(); }

HttpJsonDebugInfo::HttpJsonDebugInfo() = default;

HttpJsonDebugInfo::~HttpJsonDebugInfo() = default;

bool HttpJsonDebugInfo::init() { return CommonHttpJson::init(); }

std::vector<std::string> HttpJsonDebugInfo::getRequestHeaders() { return CommonHttpJson::getRequestHeaders(); }

void HttpJsonDebugInfo::execute(const std::string& key, const std::string& json, const std::string& tag)
{
    // Asked for at each call and not kept, so the address needs no set-up before execute.
    CommonHttpJson::execute(settings::Settings::getInstance()->getDebugJsonTestUrl(), key, json, tag);
}

} // namespace velkaris
