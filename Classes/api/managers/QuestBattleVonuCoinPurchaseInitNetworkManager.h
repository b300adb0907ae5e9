#pragma once

#include "api/managers/QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestVonuCoinConfirm.h"

#include <string>

namespace velkaris {

// The currency screen's question for the premium-currency balance and the
// price of an item ("newquest/vonu_coin_confirm"): execute(battleId). The
// screen gets the balance, the purchase id and the price.
class QuestBattleVonuCoinPurchaseInitNetworkManager
    : public VelkarisRequestNetworkManager<
          QuestBattleVonuCoinPurchaseInitNetworkManager, QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate,
          HttpJsonNewQuestVonuCoinConfirm, HttpDataNewQuestVonuCoinConfirmNormalResponse> {
public:
    static constexpr auto kSuccess = &QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate::
                                         onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseInitNetworkManager;
    static constexpr auto kFailure = &QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate::
                                         onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseInitNetworkManager;

    // Shared with other managers; each tests it in its own completion only.
    static std::string getTag() { return "newquestrecoveryitemconfirm"; }
    // An answer object with a balance of 0 or more.
    static bool isAccepted(const HttpDataNewQuestVonuCoinConfirmNormalResponse& answer)
    {
        return answer.getDictionary() != nullptr && answer.getVonuCoinCnt() >= 0;
    }
    void onAccepted(HttpDataNewQuestVonuCoinConfirmNormalResponse* answer);
};

} // namespace velkaris
