#pragma once

#include <string>

namespace velkaris {

// Implemented by the screen that runs QuestBattleVonuCoinPurchaseInitNetworkManager.
class QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate {
public:
    // The premium-currency balance (0 or more), the id of this purchase and
    // the price of one recovery item.
    virtual void onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseInitNetworkManager(int vonuCoinCnt,
                                                                                        std::string vonuCoinId,
                                                                                        int vonuCoinUseCnt) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
