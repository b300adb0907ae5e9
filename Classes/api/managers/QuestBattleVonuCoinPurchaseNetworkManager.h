#pragma once

#include "api/managers/QuestBattleVonuCoinPurchaseNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestVonuCoinPurchase.h"

#include <string>

namespace velkaris {

// Buys a recovery item with premium currency ("newquest/vonu_coin_purchase"):
// execute(battleId, vonuCoinId). Every answer object is accepted, whatever
// its result type. The recovery id is cleared before the screen hears the
// result type, so that the item-use screen asks for a fresh one; the
// premium-currency id is the screen's to clear.
class QuestBattleVonuCoinPurchaseNetworkManager
    : public VelkarisRequestNetworkManager<
          QuestBattleVonuCoinPurchaseNetworkManager, QuestBattleVonuCoinPurchaseNetworkManagerDelegate,
          HttpJsonNewQuestVonuCoinPurchase, HttpDataNewQuestVonuCoinPurchaseNormalResponse> {
public:
    static constexpr auto kSuccess = &QuestBattleVonuCoinPurchaseNetworkManagerDelegate::
                                         onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseNetworkManager;
    static constexpr auto kFailure = &QuestBattleVonuCoinPurchaseNetworkManagerDelegate::
                                         onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseNetworkManager;

    // Shared with other managers; each tests it in its own completion only.
    static std::string getTag() { return "newquestrecoverybattle"; }

    void onAccepted(HttpDataNewQuestVonuCoinPurchaseNormalResponse* answer);
};

} // namespace velkaris
