#pragma once

#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonSettingUpdateAppSettings.h"
#include "ui/VelkarisSettingUpdateNetworkManagerDelegate.h"

#include <string>

namespace velkaris {

// Changes the cut-in draw type ("setting/update_app_settings"):
// execute(drawType) sends it as "draw_type"; only an answer whose
// "result_type" is 1 is a success, any other refuses with the status it
// came with (so a 200 shows the retry question).
class VelkarisSettingUpdateNetworkManager
    : public VelkarisRequestNetworkManager<VelkarisSettingUpdateNetworkManager,
                                           VelkarisSettingUpdateNetworkManagerDelegate,
                                           HttpJsonSettingUpdateAppSettings,
                                           HttpDataSettingUpdateAppSettingsNormalResponse> {
public:
    static constexpr auto kSuccess =
        &VelkarisSettingUpdateNetworkManagerDelegate::onHttpJsonRequestSuccess_VelkarisSettingUpdateNetworkManager;
    static constexpr auto kFailure =
        &VelkarisSettingUpdateNetworkManagerDelegate::onHttpJsonRequestFailed_VelkarisSettingUpdateNetworkManager;

    // "newquestrecoveryitemconfirm", as the read request.
    static std::string getTag();
    static bool isAccepted(const HttpDataSettingUpdateAppSettingsNormalResponse& answer);
    // Loading layer away and the delegate's success call, without the answer.
    void onAccepted(HttpDataSettingUpdateAppSettingsNormalResponse* answer);
    // As VelkarisSettingInitNetworkManager's.
    void forgetDelegate(const VelkarisSettingUpdateNetworkManagerDelegate* delegate);
};

} // namespace velkaris
