#pragma once

#include "api/managers/QuestBattleItemUseConfirmInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestRecoveryItemConfirm.h"

#include <string>

namespace velkaris {

// The item-use screen's question how many recovery items the player holds
// ("newquest/recovery_item_confirm"): execute(battleId). The screen gets the
// counts and the recovery id, never the answer.
class QuestBattleItemUseConfirmInitNetworkManager
    : public VelkarisRequestNetworkManager<
          QuestBattleItemUseConfirmInitNetworkManager, QuestBattleItemUseConfirmInitNetworkManagerDelegate,
          HttpJsonNewQuestRecoveryItemConfirm, HttpDataNewQuestRecoveryItemConfirmNormalResponse> {
public:
    static constexpr auto kSuccess = &QuestBattleItemUseConfirmInitNetworkManagerDelegate::
                                         onHttpJsonRequestSuccess_QuestBattleItemUseConfirmInitNetworkManager;
    static constexpr auto kFailure = &QuestBattleItemUseConfirmInitNetworkManagerDelegate::
                                         onHttpJsonRequestFailed_QuestBattleItemUseConfirmInitNetworkManager;

    // Shared with other managers; each tests it in its own completion only.
    static std::string getTag() { return "newquestrecoveryitemconfirm"; }
    // An answer object with a count of 0 or more.
    static bool isAccepted(const HttpDataNewQuestRecoveryItemConfirmNormalResponse& answer)
    {
        return answer.getDictionary() != nullptr && answer.getRecoveryItemCnt() >= 0;
    }
    void onAccepted(HttpDataNewQuestRecoveryItemConfirmNormalResponse* answer);
};

} // namespace velkaris
