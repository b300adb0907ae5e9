#pragma once

#include "api/requests/VelkarisCardRowArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/deck": the player's cards for a battle.

// "battle_id", "deck_id" ("tutorial" in the tutorial battle).
class HttpDataNewQuestDeckRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& battleId, const std::string& deckId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
        setText("deck_id", deckId);
    }
    std::string getPath() override { return "newquest/deck"; }
};

// Card rows of the player's side.
class HttpDataNewQuestDeckArrayResponse : public VelkarisCardRowArrayResponse {};

class HttpJsonNewQuestDeck : public VelkarisHttpEndpoint<HttpJsonNewQuestDeck, HttpDataNewQuestDeckRequest> {};

} // namespace velkaris
