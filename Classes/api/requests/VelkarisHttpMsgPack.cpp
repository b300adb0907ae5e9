/*
 * Makes each upload a POST and extends the library's header lines with those of the device; setup
 * and sending stay with CommonHttpMsgPack.
 */
#include "api/requests/VelkarisHttpMsgPack.h"

#include "api/requests/VelkarisDeviceHeaders.h"
#include "platform/engine/base/Ref.h"

namespace velkaris {

VelkarisHttpMsgPack* VelkarisHttpMsgPack::create()
{
    return eng::createObject<VelkarisHttpMsgPack>();
}

VelkarisHttpMsgPack::VelkarisHttpMsgPack() = default;

VelkarisHttpMsgPack::~VelkarisHttpMsgPack() = default;

bool VelkarisHttpMsgPack::init()
{
    return CommonHttpMsgPack::init();
}

eng::HttpRequest::Type VelkarisHttpMsgPack::getHttpRequestType()
{
    return eng::HttpRequest::Type::POST;
}

std::vector<std::string> VelkarisHttpMsgPack::getRequestHeaders()
{
    // A local copy, so the added lines do not pile up from one request to the next.
    std::vector<std::string> headers = CommonHttpMsgPack::getRequestHeaders();
    VelkarisDeviceHeaders::append(&headers);
    return headers;
}

void VelkarisHttpMsgPack::execute(const std::string& url, const std::string& key, const std::string& json,
                                  const std::string& tag)
{
    // Qualified, as the bare name would call this method again without end.
    CommonHttpMsgPack::execute(url, key, json, tag);
}

} // namespace velkaris
