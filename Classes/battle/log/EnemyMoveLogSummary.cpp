/*
 * Packs one enemy's move, always with ten squares, into a record and appends it to the turn's
 * list.
 */
#include "battle/log/EnemyMoveLogSummary.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

EnemyMoveLogSummary::~EnemyMoveLogSummary() { eng::log("EnemyMoveLogSummary destructor"); }

void EnemyMoveLogSummary::addEnemyMoveLog(int spriteId, int currentPos, int nextPos1, int nextPos2, int nextPos3,
                                          int nextPos4, int nextPos5, int nextPos6, int nextPos7, int nextPos8,
                                          int nextPos9, int nextPos10)
{
    auto* log = new EnemyMoveLog();
    log->setSpriteId(spriteId);
    log->setCurrentPos(currentPos);
    // Argument order is path order. For 12, 13 and eight zeros the stored count is still 10, and
    // the last square before the first 0 is 13, at index 1.
    for (int massNo :
         {nextPos1, nextPos2, nextPos3, nextPos4, nextPos5, nextPos6, nextPos7, nextPos8, nextPos9, nextPos10}) {
        log->addNextPos(massNo);
    }
    m_logs.add(log);
}

} // namespace velkaris
