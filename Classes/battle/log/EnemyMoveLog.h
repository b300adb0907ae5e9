#pragma once

#include "battle/log/BattleLogList.h"

#include <vector>

namespace velkaris {

// The planned move of one enemy card: the squares of its path, a 0 ending
// it; the automatic move takes the last square before the first 0.
class EnemyMoveLog final {
public:
    EnemyMoveLog() = default;
    ~EnemyMoveLog();

    void addNextPos(int massNo) { m_nextPosList.push_back(massNo); }
    // 0 (no square) outside 0..count-1.
    int getNextPos(int index) const;
    int getNextPosListCount() const { return static_cast<int>(m_nextPosList.size()); }

    BATTLE_LOG_FIELD(int, SpriteId)
    BATTLE_LOG_FIELD(int, CurrentPos)

private:
    std::vector<int> m_nextPosList;
};

} // namespace velkaris
