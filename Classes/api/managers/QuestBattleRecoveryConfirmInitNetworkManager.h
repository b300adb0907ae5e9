#pragma once

#include "api/managers/QuestBattleRecoveryConfirmInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestRecoveryItemConfirm.h"

#include <string>

namespace velkaris {

// The defeat screen's question how many recovery items the player holds
// ("newquest/recovery_item_confirm"): execute(battleId). The screen gets the
// counts and the recovery id, never the answer.
class QuestBattleRecoveryConfirmInitNetworkManager
    : public VelkarisRequestNetworkManager<
          QuestBattleRecoveryConfirmInitNetworkManager, QuestBattleRecoveryConfirmInitNetworkManagerDelegate,
          HttpJsonNewQuestRecoveryItemConfirm, HttpDataNewQuestRecoveryItemConfirmNormalResponse> {
public:
    static constexpr auto kSuccess = &QuestBattleRecoveryConfirmInitNetworkManagerDelegate::
                                         onHttpJsonRequestSuccess_QuestBattleRecoveryConfirmInitNetworkManager;
    static constexpr auto kFailure = &QuestBattleRecoveryConfirmInitNetworkManagerDelegate::
                                         onHttpJsonRequestFailed_QuestBattleRecoveryConfirmInitNetworkManager;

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
