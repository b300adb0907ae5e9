#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/EnemyMoveLog.h"

namespace velkaris {

// The enemies' moves of one enemy turn, in the order they are to be played.
// Only the script bridge makes it, one per call.
class EnemyMoveLogSummary {
public:
    EnemyMoveLogSummary() = default;
    ~EnemyMoveLogSummary();
    EnemyMoveLogSummary(const EnemyMoveLogSummary&) = delete;
    EnemyMoveLogSummary& operator=(const EnemyMoveLogSummary&) = delete;

    // Ten next squares, zeros included.
    void addEnemyMoveLog(int spriteId, int currentPos, int nextPos1, int nextPos2, int nextPos3, int nextPos4,
                         int nextPos5, int nextPos6, int nextPos7, int nextPos8, int nextPos9, int nextPos10);
    int getEnemyMoveLogListCount() const { return m_logs.count(); }
    EnemyMoveLog* getEnemyMoveLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<EnemyMoveLog> m_logs;
};

} // namespace velkaris
