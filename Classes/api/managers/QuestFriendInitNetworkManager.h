#pragma once

#include "api/managers/QuestFriendInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestFriend.h"

namespace velkaris {

// The friends offered for a quest ("newquest/friend", empty tag):
// execute(questId). Every answer is accepted, an empty list included (the
// friend screen then offers to search again).
class QuestFriendInitNetworkManager
    : public VelkarisRequestNetworkManager<QuestFriendInitNetworkManager, QuestFriendInitNetworkManagerDelegate,
                                           HttpJsonNewQuestFriend, HttpDataNewQuestFriendArrayResponse> {
public:
    static constexpr auto kSuccess =
        &QuestFriendInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestFriendInitNetworkManager;
    static constexpr auto kFailure =
        &QuestFriendInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestFriendInitNetworkManager;

    static bool isAccepted(const HttpDataNewQuestFriendArrayResponse& /*answer*/) { return true; }
};

} // namespace velkaris
