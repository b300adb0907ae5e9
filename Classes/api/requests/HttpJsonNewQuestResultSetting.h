#pragma once

#include "api/requests/QuestWaveResults.h"
#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/result_setting": the outcome of a quest, after a win (quest
// result 1) or when the player gives up (0).

// "battle_id", "quest_result" and "wave1_result" to "wave6_result", always
// all six; the server knows the quest and the friend from the battle id.
class HttpDataNewQuestResultSettingRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& battleId, int questResult, const QuestWaveResults& waveResults);
    std::string getPath() override { return "newquest/result_setting"; }
};

// Everything the result pages show. Lists: "exp_key", "char_key" (one row
// per card), "item_key" (items won) and "mission_clear_key" (mission-clear
// rewards), each read by row index i.
class HttpDataNewQuestResultSettingNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: accepted.
    int getResultType() const { return getInteger("result_type"); }
    int getBeforeLevel() const { return getInteger("before_level"); }
    int getAfterLevel() const { return getInteger("after_level"); }
    int getGainExp() const { return getInteger("gain_exp"); }
    int getGainGold() const { return getInteger("gain_gold"); }
    int getPlusLovePt() const { return getInteger("plus_love_pt"); }

    int getExpKeyCnt() const { return getListCount("exp_key"); }
    int getLowerLimitExp(int i) const { return getListInteger("exp_key", i, "lower_limit_exp"); }
    int getHigherLimitExp(int i) const { return getListInteger("exp_key", i, "higher_limit_exp"); }
    int getProgressExp(int i) const { return getListInteger("exp_key", i, "progress_exp"); }

    int getCharKeyCnt() const { return getListCount("char_key"); }
    std::string getImgPath(int i) const { return getListText("char_key", i, "img_path"); }
    std::string getImgFile(int i) const { return getListText("char_key", i, "img_file"); }
    std::string getCardName(int i) const { return getListText("char_key", i, "card_name"); }
    int getBeforeAttackValue(int i) const { return getListInteger("char_key", i, "before_attack_value"); }
    int getBeforeDefenceValue(int i) const { return getListInteger("char_key", i, "before_defence_value"); }
    int getBeforeCardLovePt(int i) const { return getListInteger("char_key", i, "before_card_love_pt"); }
    int getMaxCardLovePt(int i) const { return getListInteger("char_key", i, "max_card_love_pt"); }
    int getAfterAttackValue(int i) const { return getListInteger("char_key", i, "after_attack_value"); }
    int getAfterDefenceValue(int i) const { return getListInteger("char_key", i, "after_defence_value"); }
    int getAfterCardLovePt(int i) const { return getListInteger("char_key", i, "after_card_love_pt"); }

    int getItemKeyCnt() const { return getListCount("item_key"); }
    std::string getItemName(int i) const { return getListText("item_key", i, "item_name"); }
    std::string getItemImgPath(int i) const { return getListText("item_key", i, "item_img_path"); }
    std::string getItemImgFile(int i) const { return getListText("item_key", i, "item_img_file"); }

    int getMissionClearKeyCnt() const { return getListCount("mission_clear_key"); }
    std::string getMissionItemName(int i) const { return getListText("mission_clear_key", i, "mission_item_name"); }
    std::string getMissionItemImgPath(int i) const
    {
        return getListText("mission_clear_key", i, "mission_item_img_path");
    }
    std::string getMissionItemImgFile(int i) const
    {
        return getListText("mission_clear_key", i, "mission_item_img_file");
    }
    int getMissionItemCount(int i) const { return getListInteger("mission_clear_key", i, "mission_item_count"); }
};

class HttpJsonNewQuestResultSetting
    : public VelkarisHttpEndpoint<HttpJsonNewQuestResultSetting, HttpDataNewQuestResultSettingRequest> {};

} // namespace velkaris
