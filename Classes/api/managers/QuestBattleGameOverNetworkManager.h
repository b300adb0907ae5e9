#pragma once

#include "api/managers/QuestBattleGameOverNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"

#include <string>

namespace velkaris {

// Reports that the player gave up ("newquest/result_setting", quest result
// 0): execute(battleId, questResult, waveResults). Every answer object is
// accepted, whatever its result type; the battle-start mark is cleared
// before the screen hears the result type.
// The screen starts the battle-record upload itself.
class QuestBattleGameOverNetworkManager
    : public VelkarisRequestNetworkManager<QuestBattleGameOverNetworkManager, QuestBattleGameOverNetworkManagerDelegate,
                                           HttpJsonNewQuestResultSetting, HttpDataNewQuestResultSettingNormalResponse> {
public:
    static constexpr auto kSuccess =
        &QuestBattleGameOverNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager;
    static constexpr auto kFailure =
        &QuestBattleGameOverNetworkManagerDelegate::onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager;

    // Shared with other managers; each tests it in its own completion only.
    static std::string getTag() { return "newquestrecoverybattle"; }

    void onAccepted(HttpDataNewQuestResultSettingNormalResponse* answer);
};

} // namespace velkaris
