#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

class TurnBehindCharacterLogSummary;

// One effect at the end of a side's turn and the cards it touched.
class TurnBehindLog final {
    BATTLE_LOG_FIELD(int, TurnBehindType)
    BATTLE_LOG_FIELD(std::string, SkillPlistDir)
    BATTLE_LOG_FIELD(std::string, SkillPlistFile)
    BATTLE_LOG_FIELD(std::string, SePath)
    BATTLE_LOG_FIELD(TurnBehindCharacterLogSummary*, TurnBehindCharacterLogSummary)
};

} // namespace velkaris
