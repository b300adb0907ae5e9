#include "battle/script/BattleLogKeeper.h"

namespace velkaris {

BattleLogKeeper* BattleLogKeeper::getInstance()
{
    static BattleLogKeeper* instance = new BattleLogKeeper();
    return instance;
}

void BattleLogKeeper::releaseAll()
{
    // Taken out first: a destructor may log, nothing may keep meanwhile.
    std::vector<Kept> objects;
    objects.swap(m_objects);
    for (const Kept& kept : objects) {
        kept.destroy(kept.object);
    }
}

} // namespace velkaris
