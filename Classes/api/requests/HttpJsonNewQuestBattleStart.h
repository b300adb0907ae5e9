#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/battle_start": the server's go-ahead for a prepared battle.

// "battle_id", "quest_id", "user_id" (the friend's, "-1" without one) and
// "deck_id".
class HttpDataNewQuestBattleStartRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& battleId, int questId, const std::string& userId, const std::string& deckId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
        setInteger("quest_id", questId);
        setText("user_id", userId);
        setText("deck_id", deckId);
    }
    std::string getPath() override { return "newquest/battle_start"; }
};

class HttpDataNewQuestBattleStartNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: the battle may begin.
    int getResultType() const { return getInteger("result_type"); }
};

class HttpJsonNewQuestBattleStart
    : public VelkarisHttpEndpoint<HttpJsonNewQuestBattleStart, HttpDataNewQuestBattleStartRequest> {};

} // namespace velkaris
