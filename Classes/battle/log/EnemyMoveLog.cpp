/*
 * Reads the squares of an enemy's path by index, within bounds.
 */
#include "battle/log/EnemyMoveLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

EnemyMoveLog::~EnemyMoveLog() { eng::log("EnemyMoveLog destructor"); }

int EnemyMoveLog::getNextPos(int index) const
{
    // An index past the end reads like the end of the path: with ten squares stored, index 10
    // gives 0, so a walk to the first 0 stops even on a full path.
    if (index < 0 || index >= getNextPosListCount()) {
        return 0;
    }
    return m_nextPosList[static_cast<std::size_t>(index)];
}

} // namespace velkaris
