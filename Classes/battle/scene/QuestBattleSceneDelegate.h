#pragma once

#include "platform/engine/base/Vec2.h"

namespace eng {
class Node;
}

namespace velkaris {

class QuestCardSprite;

// The battle screen as the battle model sees it: the first ten operations of
// QuestBattleModelDelegate, in the same order. The screen attaches itself
// with QuestBattleModel::setQuestBattleSceneDelegate.
class QuestBattleSceneDelegate {
public:
    // Shows the running total of that treasure kind.
    virtual void onDropItem(int type, int total) = 0;
    // Refreshes the shown gold from the battle model.
    virtual void onDropGold(int gold) = 0;
    virtual eng::Vec2 getDropItemIconLocation(int type) = 0;
    virtual int getAttackSortIconCnt() = 0;
    virtual eng::Vec2 getAttackSortIconLocation(int index) = 0;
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
