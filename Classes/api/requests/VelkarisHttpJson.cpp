/*
 * Makes each request of the JSON client a POST and extends the library's header lines with those
 * of the device; setup and sending stay with CommonHttpJson.
 */
#include "api/requests/VelkarisHttpJson.h"

#include "api/requests/VelkarisDeviceHeaders.h"
#include "platform/engine/base/Ref.h"

namespace velkaris {

VelkarisHttpJson* VelkarisHttpJson::create()
{
    return eng::createObject<VelkarisHttpJson>();
}

VelkarisHttpJson::VelkarisHttpJson() = default;

VelkarisHttpJson::~VelkarisHttpJson() = default;

bool VelkarisHttpJson::init()
{
    return CommonHttpJson::init();
}

eng::HttpRequest::Type VelkarisHttpJson::getHttpRequestType()
{
    return eng::HttpRequest::Type::POST;
}

std::vector<std::string> VelkarisHttpJson::getRequestHeaders()
{
    std::vector<std::string> headers = CommonHttpJson::getRequestHeaders();
    // Two lines from the library, six from append() and two bar heights make the ten, in the order
    // of these calls.
    VelkarisDeviceHeaders::append(&headers);
    VelkarisDeviceHeaders::appendBarHeights(&headers);
    return headers;
}

void VelkarisHttpJson::execute(const std::string& url, const std::string& key, const std::string& json,
                               const std::string& tag)
{
    CommonHttpJson::execute(url, key, json, tag);
}

} // namespace velkaris
