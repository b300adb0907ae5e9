#pragma once

#include "platform/engine/base/Vec2.h"

namespace eng {
class Node;
}

namespace velkaris {

class QuestCardSprite;

// How the wave model, the log summaries and the playback reach the battle
// screen without knowing it. The battle model implements it and forwards to
// the attached screen (QuestBattleSceneDelegate holds the first ten
// operations in the same order), answering neutrally when none is attached.
class QuestBattleModelDelegate {
public:
    // count boxes of kind type (1 bronze, 2 silver, 3 gold) were dropped.
    virtual void onDropItem(int type, int count) = 0;
    virtual void onDropGold(int gold) = 0;
    // Where the counter of that treasure kind stands (a flying box's target).
    virtual eng::Vec2 getDropItemIconLocation(int type) = 0;
    virtual int getAttackSortIconCnt() = 0;
    virtual eng::Vec2 getAttackSortIconLocation(int index) = 0;
    // Where attack-order icons go while not in use.
    virtual eng::Vec2 getHideAttackSortLocation() = 0;
    virtual eng::Node* getAttackSortSprite(int number) = 0;
    virtual QuestCardSprite* getQuestCardSprite(int spriteId) = 0;
    virtual void hideHeaderMenuButton() = 0;
    virtual void showHeaderMenuButton() = 0;
    // The number of waves of the quest.
    virtual int getBattleMaxWaveVal() = 0;

protected:
    ~QuestBattleModelDelegate() = default;
};

} // namespace velkaris
