#include "api/requests/HttpJsonSettingGetAppSettings.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

HttpDataSettingGetAppSettingsRequest::~HttpDataSettingGetAppSettingsRequest()
{
    eng::log("HttpDataSettingGetAppSettingsRequest destructor");
    release();
}

} // namespace velkaris
