#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "setting/get_info": the server settings.

// "last_version_no": the settings version kept in the common cache.
class HttpDataDownloadSettingRequest : public VelkarisHttpDataRequest {
public:
    void init();
    std::string getPath() override { return "setting/get_info"; }
};

// The whole answer object is the server settings (getDictionary()).
class HttpDataDownloadSettingNormalResponse : public VelkarisHttpDataNormalResponse {};

class HttpJsonDownloadSetting : public VelkarisHttpEndpoint<HttpJsonDownloadSetting, HttpDataDownloadSettingRequest> {};

} // namespace velkaris
