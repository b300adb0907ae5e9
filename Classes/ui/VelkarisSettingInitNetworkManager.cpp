/*
 * Hands an accepted settings answer to the delegate, frees it, and lets a departing screen detach
 * itself.
 */
#include "ui/VelkarisSettingInitNetworkManager.h"

namespace velkaris {

std::string VelkarisSettingInitNetworkManager::getTag()
{
    return "newquestrecoveryitemconfirm";
}

void VelkarisSettingInitNetworkManager::onAccepted(HttpDataSettingGetAppSettingsNormalResponse* answer)
{
    succeed(kSuccess, answer);
    delete answer;
}

void VelkarisSettingInitNetworkManager::forgetDelegate(const VelkarisSettingInitNetworkManagerDelegate* delegate)
{
    // The comparison keeps one screen's departure from cutting off a run that belongs to another.
    if (m_delegate == delegate) {
        m_delegate = nullptr;
        m_loadingLayer = nullptr;
    }
}

} // namespace velkaris
