#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"

#include <string>

namespace velkaris {

// The card row shared by the deck, friend deck and enemy answers: one row
// per card (i), its skills in the list "skill_key" (j), each skill's range
// in the list "skill_range_key" (k) of "pos" texts. The battle screen
// builds one battle card per row and one skill record per skill from
// these; the battle scripts read most of the numbers.
class VelkarisCardRowArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    // The grid square (1 to 35) the card starts the wave on.
    int getPositionNo(int i) const { return getInteger(i, "position_no"); }
    int getCardId(int i) const { return getInteger(i, "card_id"); }
    std::string getCardName(int i) const { return getText(i, "card_name"); }
    // 1 short range, 2 flying, 3 long range.
    int getCardMoveType(int i) const { return getInteger(i, "card_move_type"); }
    int getCardMoveRange(int i) const { return getInteger(i, "card_move_range"); }
    int getCardSpeed(int i) const { return getInteger(i, "card_speed"); }
    int getCardLevel(int i) const { return getInteger(i, "card_level"); }
    int getCardRank(int i) const { return getInteger(i, "card_rank"); }
    int getCardLovePt(int i) const { return getInteger(i, "card_love_pt"); }
    int getCardAttribute(int i) const { return getInteger(i, "card_attribute"); }
    // The card image: active media root + path + file, nothing between.
    std::string getImgPath(int i) const { return getText(i, "img_path"); }
    std::string getImgFile(int i) const { return getText(i, "img_file"); }
    // Maximum HP.
    int getHpValue(int i) const { return getInteger(i, "hp_value"); }
    int getAttackValue(int i) const { return getInteger(i, "attack_value"); }
    int getDefenceValue(int i) const { return getInteger(i, "defence_value"); }
    // Range pattern 1 to 6 of the normal attack.
    int getAttackRangeType(int i) const { return getInteger(i, "attack_range_type"); }
    int getSpecialCompleteMagn(int i) const { return getInteger(i, "special_complete_magn"); }
    // The chain cut-in image, by the same address rule as the card image.
    std::string getChainImagePath(int i) const { return getText(i, "chain_image_path"); }
    std::string getChainImageFile(int i) const { return getText(i, "chain_image_file"); }

    int getSkillKeyCnt(int i) const { return getListCount(i, "skill_key"); }
    int getSkillId(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_id"); }
    std::string getSkillName(int i, int j) const { return getListText(i, "skill_key", j, "skill_name"); }
    std::string getSkillDiscription(int i, int j) const { return getListText(i, "skill_key", j, "skill_discription"); }
    // The skill's script class: "lua/src/skill/" + class + ".lua"; "" loads
    // nothing.
    std::string getSkillClass(int i, int j) const { return getListText(i, "skill_key", j, "skill_class"); }
    std::string getSkillEffectKey(int i, int j) const { return getListText(i, "skill_key", j, "skill_effect_key"); }
    int getSkillEffectValue(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_effect_value"); }
    int getSkillType(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_type"); }
    int getSkillCooperation(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_cooperation"); }
    std::string getSkillNameTop(int i, int j) const { return getListText(i, "skill_key", j, "skill_name_top"); }
    std::string getSkillNameMiddle(int i, int j) const { return getListText(i, "skill_key", j, "skill_name_middle"); }
    std::string getSkillNameLast(int i, int j) const { return getListText(i, "skill_key", j, "skill_name_last"); }
    int getSkillAvoidRate(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_avoid_rate"); }
    int getSkillLevel(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_level"); }
    int getSkillRate(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_rate"); }
    // 1: used in quests.
    int getQuestUseFlag(int i, int j) const { return getListInteger(i, "skill_key", j, "quest_use_flag"); }
    int getSkillAttribute(int i, int j) const { return getListInteger(i, "skill_key", j, "skill_attribute"); }
    int getSkillRangeKeyCnt(int i, int j) const { return getListCount(i, "skill_key", j, "skill_range_key"); }
    // "column,row" offset from the card's square.
    std::string getPos(int i, int j, int k) const
    {
        return getListText(i, "skill_key", j, "skill_range_key", k, "pos");
    }
};

} // namespace velkaris
