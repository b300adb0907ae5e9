#pragma once

namespace velkaris {

// Implemented by the settings screen, which changes the cut-in draw type
// through VelkarisSettingUpdateNetworkManager.
class VelkarisSettingUpdateNetworkManagerDelegate {
public:
    // The server took the new draw type.
    virtual void onHttpJsonRequestSuccess_VelkarisSettingUpdateNetworkManager() = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_VelkarisSettingUpdateNetworkManager(int statusCode) = 0;

protected:
    ~VelkarisSettingUpdateNetworkManagerDelegate() = default;
};

} // namespace velkaris
