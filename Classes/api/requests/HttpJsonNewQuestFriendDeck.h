#pragma once

#include "api/requests/VelkarisCardRowArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/friend_deck": the friend's card chosen for the battle.

// "battle_id", "user_id": the friend's user id.
class HttpDataNewQuestFriendDeckRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& battleId, const std::string& userId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
        setText("user_id", userId);
    }
    std::string getPath() override { return "newquest/friend_deck"; }
};

// Card rows of the player's side, with the friend's own fields.
class HttpDataNewQuestFriendDeckArrayResponse : public VelkarisCardRowArrayResponse {
public:
    std::string getUserId(int i) const { return getText(i, "user_id"); }
    std::string getUserName(int i) const { return getText(i, "user_name"); }
    int getFriendType(int i) const { return getInteger(i, "friend_type"); }
};

class HttpJsonNewQuestFriendDeck
    : public VelkarisHttpEndpoint<HttpJsonNewQuestFriendDeck, HttpDataNewQuestFriendDeckRequest> {};

} // namespace velkaris
