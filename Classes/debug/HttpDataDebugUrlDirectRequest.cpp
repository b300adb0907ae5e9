/*
 * Fills the tool's form with one fixed pair, added after the base class's own init has run, and
 * supplies a path of its own through getPath.
 */
#include "debug/HttpDataDebugUrlDirectRequest.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataDebugUrlDirectRequest::HttpDataDebugUrlDirectRequest() = default;

HttpDataDebugUrlDirectRequest::~HttpDataDebugUrlDirectRequest()
{
    eng::log("HttpDataDebugUrlDirectRequest destructor");
}

void HttpDataDebugUrlDirectRequest::init()
{
    VelkarisHttpDataRequest::init();
    setText("test_id", "1");
}

std::string HttpDataDebugUrlDirectRequest::getPath() { return "kanvo_debug/appli_get"; }

} // namespace velkaris
