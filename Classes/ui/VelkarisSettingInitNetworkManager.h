#pragma once

#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonSettingGetAppSettings.h"
#include "ui/VelkarisSettingInitNetworkManagerDelegate.h"

#include <string>

namespace velkaris {

// Reads the player's app settings ("setting/get_app_settings"): execute()
// takes no argument; an answer that is a JSON object is accepted and lent
// to the screen for the length of its success call.
class VelkarisSettingInitNetworkManager
    : public VelkarisRequestNetworkManager<VelkarisSettingInitNetworkManager, VelkarisSettingInitNetworkManagerDelegate,
                                           HttpJsonSettingGetAppSettings,
                                           HttpDataSettingGetAppSettingsNormalResponse> {
public:
    static constexpr auto kSuccess = &VelkarisSettingInitNetworkManagerDelegate::
        onHttpJsonRequestCompletedDidFinished_VelkarisSettingInitNetworkManager;
    static constexpr auto kFailure =
        &VelkarisSettingInitNetworkManagerDelegate::onHttpJsonRequestFailed_VelkarisSettingInitNetworkManager;

    // "newquestrecoveryitemconfirm", shared with quest managers; each
    // manager tests it in its own completion only.
    static std::string getTag();
    // Loading layer away, the delegate's success call, then the answer goes.
    void onAccepted(HttpDataSettingGetAppSettingsNormalResponse* answer);
    // A screen that goes away forgets its run: a late answer reaches
    // neither it nor its loading layer.
    void forgetDelegate(const VelkarisSettingInitNetworkManagerDelegate* delegate);
};

} // namespace velkaris
