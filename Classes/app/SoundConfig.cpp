/*
 * Supplies three fixed lists of sound names, for music, effects and voices, each built afresh so
 * that a caller may change its copy freely.
 */
#include "app/SoundConfig.h"

namespace velkaris {

std::vector<std::string> SoundConfig::getBgmList()
{
    return {"bgm/battle", "bgm/bbs",   "bgm/hanyou", "bgm/menu",
            "bgm/mypage", "bgm/quest", "bgm/quest2", "bgm/quest3"};
}

std::vector<std::string> SoundConfig::getSeList()
{
    // Names must match those the screens play. TitleScene plays "se/titlebottan" on a tap, so
    // respelling it here alone would leave that sound out of the preload.
    return {"se/choice",      "se/click",     "se/damage",          "se/death",
            "se/Decision",    "se/details",   "se/enemy_damage",    "se/gold_drop",
            "se/item_get01",  "se/landing",   "se/lose",            "se/lvup_jingle",
            "se/quest_clear_jingle",          "se/quest_start_jingle",
            "se/start_ablity", "se/timestop", "se/titlebottan",     "se/turn_start"};
}

std::vector<std::string> SoundConfig::getVoiceList()
{
    // "voice/Velcaris_effected_01" is the voice TitleScene plays on entering.
    return {"voice/attack1_1",     "voice/attack1_2",     "voice/attack1_3",     "voice/attack1_4",
            "voice/attack1_5",     "voice/levelup",       "voice/quest_boss",    "voice/quest_start_1",
            "voice/quest_start_2", "voice/quest_start_3", "voice/quest_clear_1", "voice/quest_clear_2",
            "voice/quest_clear_3", "voice/quest_failed_1", "voice/quest_failed_2", "voice/quest_failed_3",
            "voice/Velcaris_effected_01", "voice/Velcaris_effected_14",
            "voice/Velcaris_effected_18", "voice/Velcaris_effected_27"};
}

} // namespace velkaris
