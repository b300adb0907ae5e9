#pragma once

namespace velkaris {

// Implemented by the screen that runs QuestBattleVonuCoinPurchaseNetworkManager.
class QuestBattleVonuCoinPurchaseNetworkManagerDelegate {
public:
    // The answer's result type, untested: 1 bought the item. The stored
    // recovery id is already cleared (the premium-currency id is the
    // screen's to clear).
    virtual void onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseNetworkManager(int resultType) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattleVonuCoinPurchaseNetworkManagerDelegate() = default;
};

} // namespace velkaris
