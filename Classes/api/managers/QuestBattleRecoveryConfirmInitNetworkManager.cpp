/*
 * Gives the screen the two item counts and the recovery id from an accepted answer, which is freed
 * once onAccepted returns.
 */
#include "api/managers/QuestBattleRecoveryConfirmInitNetworkManager.h"

#include <memory>

namespace velkaris {

void QuestBattleRecoveryConfirmInitNetworkManager::onAccepted(
    HttpDataNewQuestRecoveryItemConfirmNormalResponse* response)
{
    const std::unique_ptr<HttpDataNewQuestRecoveryItemConfirmNormalResponse> answer(response);
    succeed(kSuccess, answer->getRecoveryItemCnt(), answer->getRecoveryItemForSelfCnt(), answer->getRecoveryId());
}

} // namespace velkaris
