#pragma once

#include <string>

namespace velkaris {

// Implemented by the screen that runs QuestBattleItemUseConfirmInitNetworkManager.
class QuestBattleItemUseConfirmInitNetworkManagerDelegate {
public:
    // The player's recovery items (0 or more), those for the player's own use
    // and the id of this revival.
    virtual void onHttpJsonRequestSuccess_QuestBattleItemUseConfirmInitNetworkManager(int recoveryItemCnt,
                                                                                      int recoveryItemForSelfCnt,
                                                                                      std::string recoveryId) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattleItemUseConfirmInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattleItemUseConfirmInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
