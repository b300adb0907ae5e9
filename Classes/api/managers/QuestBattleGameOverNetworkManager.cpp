/*
 * Finishes an accepted give-up answer: closes the loading layer, clears the stored battle mark and
 * passes the result type to the screen.
 */
#include "api/managers/QuestBattleGameOverNetworkManager.h"
#include "api/SingletonUserCache.h"

#include <memory>

namespace velkaris {

void QuestBattleGameOverNetworkManager::onAccepted(HttpDataNewQuestResultSettingNormalResponse* response)
{
    // Frees the answer on return.
    const std::unique_ptr<HttpDataNewQuestResultSettingNormalResponse> answer(response);
    const int resultType = answer->getResultType();
    closeLoading();
    SingletonUserCache::getInstance()->clearBattleStart();
    report(kSuccess, resultType);
}

} // namespace velkaris
