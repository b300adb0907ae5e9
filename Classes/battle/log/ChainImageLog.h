/*
 * Holds one number and a set of texts for a cut-in row. Getters hand out copies, so a row changes
 * only through its setters.
 */
#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

// One row of an action's chain cut-in.
class ChainImageLog final {
public:
    ChainImageLog() = default;
    ~ChainImageLog();

    BATTLE_LOG_FIELD(int, No)
    BATTLE_LOG_FIELD(std::string, ImgPath)
    BATTLE_LOG_FIELD(std::string, ImgFile)
    BATTLE_LOG_FIELD(std::string, ChainSePath)
    BATTLE_LOG_FIELD(std::string, SkillName)
    BATTLE_LOG_FIELD(std::string, SkillNameTop)
    BATTLE_LOG_FIELD(std::string, SkillNameMiddle)
    BATTLE_LOG_FIELD(std::string, SkillNameLast)
    BATTLE_LOG_FIELD(std::string, SkillNameUnion)
};

} // namespace velkaris
