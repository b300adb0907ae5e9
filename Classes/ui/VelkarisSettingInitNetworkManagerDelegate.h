#pragma once

namespace velkaris {

class HttpDataSettingGetAppSettingsNormalResponse;

// Implemented by the settings screen, which reads the player's app settings
// through VelkarisSettingInitNetworkManager.
class VelkarisSettingInitNetworkManagerDelegate {
public:
    // The accepted answer, readable during the call only: the manager
    // deletes it afterwards.
    virtual void onHttpJsonRequestCompletedDidFinished_VelkarisSettingInitNetworkManager(
        HttpDataSettingGetAppSettingsNormalResponse* response) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_VelkarisSettingInitNetworkManager(int statusCode) = 0;

protected:
    ~VelkarisSettingInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
