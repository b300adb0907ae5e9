#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/battle_id": a new battle of a quest.

// "quest_id", and "battle_reward_settings", the one nested object, holding
// "love_pt": 1, or 0 in the tutorial battle.
class HttpDataNewQuestBattleIdRequest : public VelkarisHttpDataRequest {
public:
    void init(int questId, int lovePt)
    {
        VelkarisHttpDataRequest::init();
        setInteger("quest_id", questId);
        setInteger(setDictionary("battle_reward_settings"), "love_pt", lovePt);
    }
    std::string getPath() override { return "newquest/battle_id"; }
};

class HttpDataNewQuestBattleIdNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // Text everywhere: sent back and handed to the battle as it came.
    std::string getBattleId() const { return getText("battle_id"); }
};

class HttpJsonNewQuestBattleId
    : public VelkarisHttpEndpoint<HttpJsonNewQuestBattleId, HttpDataNewQuestBattleIdRequest> {};

} // namespace velkaris
