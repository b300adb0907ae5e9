#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

// One line of the narration panel of the enemies' turn.
class LineNarrationLog final {
public:
    LineNarrationLog() = default;
    ~LineNarrationLog();

    BATTLE_LOG_FIELD(int, No)
    BATTLE_LOG_FIELD(std::string, LineMessage)
    BATTLE_LOG_FIELD(float, DisplayTime)
};

} // namespace velkaris
