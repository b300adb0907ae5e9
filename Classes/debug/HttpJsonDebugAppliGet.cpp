/*
 * Posts JSON to one path under the configured web API root by way of CommonHttpJson, whose own
 * init and header lines are used unchanged.
 */
#include "debug/HttpJsonDebugAppliGet.h"

#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Ref.h"

#include <sstream>

namespace velkaris {

HttpJsonDebugAppliGet* HttpJsonDebugAppliGet::create() { return eng::createObject<HttpJsonDebugAppliGet>(); }

HttpJsonDebugAppliGet::HttpJsonDebugAppliGet() = default;

HttpJsonDebugAppliGet::~HttpJsonDebugAppliGet() = default;

bool HttpJsonDebugAppliGet::init() { return CommonHttpJson::init(); }

std::vector<std::string> HttpJsonDebugAppliGet::getRequestHeaders() { return CommonHttpJson::getRequestHeaders(); }

void HttpJsonDebugAppliGet::execute(const std::string& key, const std::string& json, const std::string& tag)
{
    std::ostringstream url;
    // The root is read at each call and must end in a slash: "R/" gives "R/kanvo_debug/appliget".
    url << corvane::CommonConfigManager::getInstance()->getWebApiRootUrl() << "kanvo_debug/appliget";
    CommonHttpJson::execute(url.str(), key, json, tag);
}

} // namespace velkaris
