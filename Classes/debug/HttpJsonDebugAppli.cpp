/*
 * Posts JSON to one path under the web API root, asking the configuration for that root at each
 * call; everything else is handed on to VelkarisHttpJson.
 */
#include "debug/HttpJsonDebugAppli.h"

#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Ref.h"

#include <sstream>

namespace velkaris {

HttpJsonDebugAppli* HttpJsonDebugAppli::create() { return eng::createObject<HttpJsonDebugAppli>(); }

HttpJsonDebugAppli::HttpJsonDebugAppli() = default;

HttpJsonDebugAppli::~HttpJsonDebugAppli() = default;

bool HttpJsonDebugAppli::init() { return VelkarisHttpJson::init(); }

std::vector<std::string> HttpJsonDebugAppli::getRequestHeaders() { return VelkarisHttpJson::getRequestHeaders(); }

void HttpJsonDebugAppli::execute(const std::string& key, const std::string& json, const std::string& tag)
{
    std::ostringstream url;
    // No separator is added, so the root must end in a slash: "R/" gives "R/kanvo_debug/appli".
    url << corvane::CommonConfigManager::getInstance()->getWebApiRootUrl() << "kanvo_debug/appli";
    VelkarisHttpJson::execute(url.str(), key, json, tag);
}

} // namespace velkaris
