#pragma once

#include "api/managers/QuestDeckInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonNewQuestDeckScheme.h"

namespace velkaris {

// The player's decks ("newquest/deck_scheme", empty tag): execute() takes
// no argument; an answer with at least one row is accepted.
class QuestDeckInitNetworkManager
    : public VelkarisRequestNetworkManager<QuestDeckInitNetworkManager, QuestDeckInitNetworkManagerDelegate,
                                           HttpJsonNewQuestDeckScheme, HttpDataNewQuestDeckSchemeArrayResponse> {
public:
    static constexpr auto kSuccess =
        &QuestDeckInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestDeckInitNetworkManager;
    static constexpr auto kFailure =
        &QuestDeckInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestDeckInitNetworkManager;
};

} // namespace velkaris
