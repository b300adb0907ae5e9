#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

class ChainSkillResultLogSummary;

// One chain made during the battle and its skills (not owned).
class ChainResultLog final {
public:
    ChainResultLog() = default;
    ~ChainResultLog();

    BATTLE_LOG_FIELD(int, ChainCnt)
    BATTLE_LOG_FIELD(std::string, SkillNameUnion)
    BATTLE_LOG_FIELD(ChainSkillResultLogSummary*, ChainSkillResultLogSummary)
};

} // namespace velkaris
