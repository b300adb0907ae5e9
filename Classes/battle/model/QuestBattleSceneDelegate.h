#pragma once

#include "platform/engine/base/Vec2.h"

namespace eng {
class Node;
}

namespace velkaris {

class QuestCardSprite;

// The battle screen as the battle model sees it, declared beside the model
// so that the model never looks up at the screen. The screen attaches itself
// with QuestBattleModel::setQuestBattleSceneDelegate; QuestBattleModelDelegate
// (what the wave model, the log summaries and the playback call) is these
// ten operations and one more.
class QuestBattleSceneDelegate {
public:
    // Boxes of kind type (1 bronze, 2 silver, 3 gold) were dropped: the model
    // is told how many fell, counts them and tells the screen the running
    // total of that kind.
    virtual void onDropItem(int type, int count) = 0;
    // The screen refreshes the shown gold from the battle model.
    virtual void onDropGold(int gold) = 0;
    // Where the counter of that treasure kind stands (a flying box's target).
    virtual eng::Vec2 getDropItemIconLocation(int type) = 0;
    virtual int getAttackSortIconCnt() = 0;
    virtual eng::Vec2 getAttackSortIconLocation(int index) = 0;
    // Where attack-order icons go while not in use.
    virtual eng::Vec2 getHideAttackSortLocation() = 0;
    // The node of an attack-order icon, found by a name built from the number.
    virtual eng::Node* getAttackSortSprite(int number) = 0;
    virtual QuestCardSprite* getQuestCardSprite(int spriteId) = 0;
    virtual void hideHeaderMenuButton() = 0;
    virtual void showHeaderMenuButton() = 0;

protected:
    ~QuestBattleSceneDelegate() = default;
};

} // namespace velkaris
