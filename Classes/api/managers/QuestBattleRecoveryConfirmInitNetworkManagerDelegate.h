#pragma once

#include <string>

namespace velkaris {

// Implemented by the screen that runs QuestBattleRecoveryConfirmInitNetworkManager.
class QuestBattleRecoveryConfirmInitNetworkManagerDelegate {
public:
    // The player's recovery items (0 or more), those for the player's own use
    // and the id of this revival.
    virtual void onHttpJsonRequestSuccess_QuestBattleRecoveryConfirmInitNetworkManager(int recoveryItemCnt,
                                                                                       int recoveryItemForSelfCnt,
                                                                                       std::string recoveryId) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattleRecoveryConfirmInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattleRecoveryConfirmInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
