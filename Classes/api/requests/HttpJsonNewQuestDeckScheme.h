#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/deck_scheme": the player's decks. No parameters.

class HttpDataNewQuestDeckSchemeRequest : public VelkarisHttpDataRequest {
public:
    std::string getPath() override { return "newquest/deck_scheme"; }
};

// One row per deck: its cards in the list "deck_key" (index j), each card
// with its skills in its own list "skill_key" (index k).
class HttpDataNewQuestDeckSchemeArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    // Handed on to the battle preparation for the deck shown.
    std::string getDeckId(int i) const { return getText(i, "deck_id"); }
    int getDeckKeyCnt(int i) const { return getListCount(i, "deck_key"); }
    int getCardId(int i, int j) const { return getListInteger(i, "deck_key", j, "card_id"); }
    std::string getCardName(int i, int j) const { return getListText(i, "deck_key", j, "card_name"); }
    int getCardAttribute(int i, int j) const { return getListInteger(i, "deck_key", j, "card_attribute"); }
    int getPositionNo(int i, int j) const { return getListInteger(i, "deck_key", j, "position_no"); }
    std::string getImgPath(int i, int j) const { return getListText(i, "deck_key", j, "img_path"); }
    std::string getImgFile(int i, int j) const { return getListText(i, "deck_key", j, "img_file"); }
    int getCardLevel(int i, int j) const { return getListInteger(i, "deck_key", j, "card_level"); }
    int getAttackValue(int i, int j) const { return getListInteger(i, "deck_key", j, "attack_value"); }
    int getDefenceValue(int i, int j) const { return getListInteger(i, "deck_key", j, "defence_value"); }
    int getCardMoveType(int i, int j) const { return getListInteger(i, "deck_key", j, "card_move_type"); }
    int getSkillKeyCnt(int i, int j) const { return getListCount(i, "deck_key", j, "skill_key"); }
    int getQuestUseFlag(int i, int j, int k) const
    {
        return getListInteger(i, "deck_key", j, "skill_key", k, "quest_use_flag");
    }
    std::string getSkillName(int i, int j, int k) const
    {
        return getListText(i, "deck_key", j, "skill_key", k, "skill_name");
    }
    std::string getSkillDiscription(int i, int j, int k) const
    {
        return getListText(i, "deck_key", j, "skill_key", k, "skill_discription");
    }
};

class HttpJsonNewQuestDeckScheme
    : public VelkarisHttpEndpoint<HttpJsonNewQuestDeckScheme, HttpDataNewQuestDeckSchemeRequest> {};

} // namespace velkaris
