/*
 * Sends one setting, the draw type, to the server and reads back a result code. The value passes
 * through the request's parameter dictionary, which init creates and fills in one call.
 */
#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "setting/update_app_settings": changes the cut-in draw type.

class HttpDataSettingUpdateAppSettingsRequest : public VelkarisHttpDataRequest {
public:
    HttpDataSettingUpdateAppSettingsRequest() = default;
    // Logs "HttpDataSettingUpdateAppSettingsRequest destructor".
    ~HttpDataSettingUpdateAppSettingsRequest();
    // "draw_type": 1 type A, 0 type B.
    void init(int drawType)
    {
        // Has to come first: it creates the dictionary, and before that setInteger would silently
        // drop the value.
        VelkarisHttpDataRequest::init();
        // Stored as text, so a drawType of 1 goes out as "1".
        setInteger("draw_type", drawType);
    }
    std::string getPath() override { return "setting/update_app_settings"; }
};

class HttpDataSettingUpdateAppSettingsNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: success.
    int getResultType() const { return getInteger("result_type"); }
};

class HttpJsonSettingUpdateAppSettings
    : public VelkarisHttpEndpoint<HttpJsonSettingUpdateAppSettings, HttpDataSettingUpdateAppSettingsRequest> {};

} // namespace velkaris
