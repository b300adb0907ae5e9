#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/friend": the friends offered as support for one quest.

// "quest_id": the chosen quest.
class HttpDataNewQuestFriendRequest : public VelkarisHttpDataRequest {
public:
    void init(int questId)
    {
        VelkarisHttpDataRequest::init();
        setInteger("quest_id", questId);
    }
    std::string getPath() override { return "newquest/friend"; }
};

// One row per friend player, with the fields of the friend's leader card
// flattened into the row and its skills in the list "skill_key"; j indexes
// that list.
class HttpDataNewQuestFriendArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    // Handed on to the battle preparation as the chosen friend.
    std::string getUserId(int i) const { return getText(i, "user_id"); }
    std::string getUserName(int i) const { return getText(i, "user_name"); }
    int getLevel(int i) const { return getInteger(i, "level"); }
    int getFriendType(int i) const { return getInteger(i, "friend_type"); }
    std::string getLeaderCardName(int i) const { return getText(i, "leader_card_name"); }
    std::string getLeaderImgPath(int i) const { return getText(i, "leader_img_path"); }
    std::string getLeaderImgFile(int i) const { return getText(i, "leader_img_file"); }
    int getLeaderCardLevel(int i) const { return getInteger(i, "leader_card_level"); }
    int getLeaderAttackValue(int i) const { return getInteger(i, "leader_attack_value"); }
    int getLeaderDefenceValue(int i) const { return getInteger(i, "leader_defence_value"); }
    int getLeaderCardMoveType(int i) const { return getInteger(i, "leader_card_move_type"); }
    int getSkillKeyCnt(int i) const { return getListCount(i, "skill_key"); }
    int getQuestUseFlag(int i, int j) const { return getListInteger(i, "skill_key", j, "quest_use_flag"); }
    std::string getSkillName(int i, int j) const { return getListText(i, "skill_key", j, "skill_name"); }
    std::string getSkillDiscription(int i, int j) const { return getListText(i, "skill_key", j, "skill_discription"); }
};

class HttpJsonNewQuestFriend : public VelkarisHttpEndpoint<HttpJsonNewQuestFriend, HttpDataNewQuestFriendRequest> {};

} // namespace velkaris
