/*
 * Passes the balance, purchase id and price of an accepted answer to the screen, and frees the
 * answer when onAccepted returns.
 */
#include "api/managers/QuestBattleVonuCoinPurchaseInitNetworkManager.h"

#include <memory>

namespace velkaris {

void QuestBattleVonuCoinPurchaseInitNetworkManager::onAccepted(HttpDataNewQuestVonuCoinConfirmNormalResponse* response)
{
    const std::unique_ptr<HttpDataNewQuestVonuCoinConfirmNormalResponse> answer(response);
    succeed(kSuccess, answer->getVonuCoinCnt(), answer->getVonuCoinId(), answer->getVonuCoinUseCnt());
}

} // namespace velkaris
