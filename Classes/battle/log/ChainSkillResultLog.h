#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

// One skill of a chain made during the battle.
class ChainSkillResultLog final {
public:
    ChainSkillResultLog() = default;
    ~ChainSkillResultLog();

    BATTLE_LOG_FIELD(std::string, SkillName)
    BATTLE_LOG_FIELD(std::string, SkillNameTop)
    BATTLE_LOG_FIELD(std::string, SkillNameMiddle)
    BATTLE_LOG_FIELD(std::string, SkillNameLast)
    BATTLE_LOG_FIELD(std::string, ImgPath)
    BATTLE_LOG_FIELD(std::string, ImgFile)
};

} // namespace velkaris
