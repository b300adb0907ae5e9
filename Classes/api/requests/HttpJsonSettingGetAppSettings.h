#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "setting/get_app_settings": the player's app settings on the server. No
// parameters.

class HttpDataSettingGetAppSettingsRequest : public VelkarisHttpDataRequest {
public:
    HttpDataSettingGetAppSettingsRequest() = default;
    // Logs "HttpDataSettingGetAppSettingsRequest destructor".
    ~HttpDataSettingGetAppSettingsRequest();
    std::string getPath() override { return "setting/get_app_settings"; }
};

class HttpDataSettingGetAppSettingsNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // The cut-in draw type: 1 type A, anything else type B.
    int getDrawType() const { return getInteger("draw_type"); }
};

class HttpJsonSettingGetAppSettings
    : public VelkarisHttpEndpoint<HttpJsonSettingGetAppSettings, HttpDataSettingGetAppSettingsRequest> {};

} // namespace velkaris
