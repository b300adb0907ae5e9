/*
 * Destroying the settings update request logs its name, then calls the inherited release().
 */
#include "api/requests/HttpJsonSettingUpdateAppSettings.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataSettingUpdateAppSettingsRequest::~HttpDataSettingUpdateAppSettingsRequest()
{
    eng::log("HttpDataSettingUpdateAppSettingsRequest destructor");
    release();
}

} // namespace velkaris
