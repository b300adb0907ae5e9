#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

// A timed effect that an action starts on a target. Despite the names, the
// playbacks play the animation named by SkillSsbsFileName from the effect
// file named by SkillSsbsAnimeName.
class VarEffectStartSkillLog final {
    BATTLE_LOG_FIELD(int, VarEffectKindType)
    BATTLE_LOG_FIELD(int, VarEffectStatus)
    BATTLE_LOG_FIELD(int, VarEffectValue)
    BATTLE_LOG_FIELD(std::string, VarEffectLabel)
    BATTLE_LOG_FIELD(std::string, VarEffectSePath)
    BATTLE_LOG_FIELD(std::string, VarEffectIconPath)
    BATTLE_LOG_FIELD(std::string, SkillSsbsFileName)
    BATTLE_LOG_FIELD(std::string, SkillSsbsAnimeName)
};

} // namespace velkaris
