#pragma once

#include "api/managers/QuestMapInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestMissionProgress.h"

namespace velkaris {

// The quest map's missions ("newquest/mission_progress", empty tag):
// execute() takes no argument; an answer with at least one row is accepted.
class QuestMapInitNetworkManager
    : public VelkarisRequestNetworkManager<QuestMapInitNetworkManager, QuestMapInitNetworkManagerDelegate,
                                           HttpJsonNewQuestMissionProgress,
                                           HttpDataNewQuestMissionProgressArrayResponse> {
public:
    static constexpr auto kSuccess =
        &QuestMapInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestMapInitNetworkManager;
    static constexpr auto kFailure =
        &QuestMapInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestMapInitNetworkManager;
};

} // namespace velkaris
