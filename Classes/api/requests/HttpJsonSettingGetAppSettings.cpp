/*
 * Destroying the settings request logs the event first and calls the inherited release() last.
 */
#include "api/requests/HttpJsonSettingGetAppSettings.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataSettingGetAppSettingsRequest::~HttpDataSettingGetAppSettingsRequest()
{
    eng::log("HttpDataSettingGetAppSettingsRequest destructor");
    release();
}

} // namespace velkaris
