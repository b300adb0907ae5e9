/*
 * Posts a ready-made JSON body to an address the caller picks, through VelkarisHttpJson.
 */
#include "debug/HttpJsonDebugUrlDirect.h"

#include "debug/HttpDataDebugUrlDirectRequest.h"
#include "platform/engine/base/Ref.h"

namespace velkaris {

HttpJsonDebugUrlDirect* HttpJsonDebugUrlDirect::create() { return eng::createObject<HttpJsonDebugUrlDirect>(); }

HttpJsonDebugUrlDirect::HttpJsonDebugUrlDirect() = default;

HttpJsonDebugUrlDirect::~HttpJsonDebugUrlDirect() = default;

bool HttpJsonDebugUrlDirect::init() { return VelkarisHttpJson::init(); }

std::vector<std::string> HttpJsonDebugUrlDirect::getRequestHeaders() { return VelkarisHttpJson::getRequestHeaders(); }

// Tag comes first and url second, the reverse of the base's order; both are strings, so a swapped
// call still compiles.
void HttpJsonDebugUrlDirect::execute(const std::string& tag, const std::string& url)
{
    HttpDataDebugUrlDirectRequest request;
    request.init();
    VelkarisHttpJson::execute(url, "", request.getJson(), tag);
}

} // namespace velkaris
