/*
 * Reads the result type from the answer, closes the loading layer and clears the stored recovery
 * id, and only then reports the type to the screen.
 */
#include "api/managers/QuestBattleVonuCoinPurchaseNetworkManager.h"
#include "api/SingletonUserCache.h"

#include <memory>

namespace velkaris {

void QuestBattleVonuCoinPurchaseNetworkManager::onAccepted(HttpDataNewQuestVonuCoinPurchaseNormalResponse* response)
{
    const std::unique_ptr<HttpDataNewQuestVonuCoinPurchaseNormalResponse> answer(response);
    const int resultType = answer->getResultType();
    closeLoading();
    SingletonUserCache::getInstance()->clearRecoveryId();
    report(kSuccess, resultType);
}

} // namespace velkaris
