/*
 * Unpacks an accepted answer into two counts and the recovery id for the screen; the answer itself
 * is freed when the method returns.
 */
#include "api/managers/QuestBattleItemUseConfirmInitNetworkManager.h"

#include <memory>

namespace velkaris {

void QuestBattleItemUseConfirmInitNetworkManager::onAccepted(
    HttpDataNewQuestRecoveryItemConfirmNormalResponse* response)
{
    const std::unique_ptr<HttpDataNewQuestRecoveryItemConfirmNormalResponse> answer(response);
    succeed(kSuccess, answer->getRecoveryItemCnt(), answer->getRecoveryItemForSelfCnt(), answer->getRecoveryId());
}

} // namespace velkaris
