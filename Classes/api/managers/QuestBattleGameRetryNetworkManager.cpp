/*
 * Finishes an accepted revival answer: closes the loading layer, clears the stored recovery id and
 * passes the result type to the screen.
 */
#include "api/managers/QuestBattleGameRetryNetworkManager.h"
#include "api/SingletonUserCache.h"

#include <memory>

namespace velkaris {

void QuestBattleGameRetryNetworkManager::onAccepted(HttpDataNewQuestRecoveryBattleNormalResponse* response)
{
    // Frees the answer on return.
    const std::unique_ptr<HttpDataNewQuestRecoveryBattleNormalResponse> answer(response);
    const int resultType = answer->getResultType();
    closeLoading();
    SingletonUserCache::getInstance()->clearRecoveryId();
    report(kSuccess, resultType);
}

} // namespace velkaris
