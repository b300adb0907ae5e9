#pragma once

#include "api/managers/QuestBattleGameRetryNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestRecoveryBattle.h"

#include <string>

namespace velkaris {

// Spends one recovery item and revives the battle ("newquest/recovery_battle"):
// execute(battleId, recoveryId, questId, waveNo). Every answer object is
// accepted, whatever its result type; the stored recovery id is cleared
// before the screen hears the result type.
class QuestBattleGameRetryNetworkManager
    : public VelkarisRequestNetworkManager<QuestBattleGameRetryNetworkManager,
                                           QuestBattleGameRetryNetworkManagerDelegate, HttpJsonNewQuestRecoveryBattle,
                                           HttpDataNewQuestRecoveryBattleNormalResponse> {
public:
    static constexpr auto kSuccess =
        &QuestBattleGameRetryNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestBattleGameRetryNetworkManager;
    static constexpr auto kFailure =
        &QuestBattleGameRetryNetworkManagerDelegate::onHttpJsonRequestFailed_QuestBattleGameRetryNetworkManager;

    // Shared with other managers; each tests it in its own completion only.
    static std::string getTag() { return "newquestrecoverybattle"; }

    void onAccepted(HttpDataNewQuestRecoveryBattleNormalResponse* answer);
};

} // namespace velkaris
