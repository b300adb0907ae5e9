#pragma once

#include "battle/log/BattleLogList.h"

namespace velkaris {

class VarEffectEndSkillLogSummary;

// One card whose timed effects run out; the playback finds it by sprite id.
class VarEffectEndCharacterLog final {
    BATTLE_LOG_FIELD(int, SpriteId)
    BATTLE_LOG_FIELD(int, MassNo)
    BATTLE_LOG_FIELD(VarEffectEndSkillLogSummary*, VarEffectEndSkillLogSummary)
};

} // namespace velkaris
