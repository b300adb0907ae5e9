/*
 * Accepts a settings answer only when it has a dictionary and result type 1, and frees it before
 * reporting success, so the delegate's success call carries no data.
 */
#include "ui/VelkarisSettingUpdateNetworkManager.h"

namespace velkaris {

std::string VelkarisSettingUpdateNetworkManager::getTag()
{
    return "newquestrecoveryitemconfirm";
}

bool VelkarisSettingUpdateNetworkManager::isAccepted(const HttpDataSettingUpdateAppSettingsNormalResponse& answer)
{
    return answer.getDictionary() != nullptr && answer.getResultType() == 1;
}

void VelkarisSettingUpdateNetworkManager::onAccepted(HttpDataSettingUpdateAppSettingsNormalResponse* answer)
{
    delete answer;
    succeed(kSuccess);
}

void VelkarisSettingUpdateNetworkManager::forgetDelegate(const VelkarisSettingUpdateNetworkManagerDelegate* delegate)
{
    // A delegate that is no longer the current one must not clear its successor's pointers.
    if (m_delegate == delegate) {
        m_delegate = nullptr;
        m_loadingLayer = nullptr;
    }
}

} // namespace velkaris
