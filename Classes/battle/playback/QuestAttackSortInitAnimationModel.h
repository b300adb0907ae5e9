#pragma once

namespace eng {
class Node;
}

namespace velkaris {

class QuestBattleModelDelegate;
class QuestCardModel;
class QuestMassNormalModel;

// The attack-order icons of the player's cards: at the start of the
// player's turn they jump into the order bar in attack order, and each
// played action (of either side) takes the first remaining one away and
// moves the others up. The icons and their places belong to the battle
// screen, reached through the battle model delegate. At most six icons fit
// the bar; further cards get none.
class QuestAttackSortInitAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };
    static constexpr int ICON_SLOT_COUNT = 6;
    // The tag of an icon's entry jump.
    static constexpr int ENTRY_ACTION_TAG = 1;

    // The process-wide instance, made on first use and never freed.
    static QuestAttackSortInitAnimationModel* getInstance();

    // Keeps the arguments (none owned); state 0.
    virtual bool init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cardModel,
                      QuestBattleModelDelegate* delegate);
    // Lays out the icons of the living cards; finished before it returns,
    // while the icons go on jumping in on their own.
    void executeAnimation();
    void endAnimation();
    bool isAnimationFinished() const;
    // Slides the first remaining icon out and moves the others up; nothing
    // once every icon has gone.
    void popAnimationIcon();
    // Ends the entry jump of the icon in that slot at once, on its place.
    void setAttackSortIconLocation(int index);

    int getState() const;
    // The icon in the slot (0 the first in attack order); null when empty.
    eng::Node* getIconSlot(int index) const;
    int getPopIndex() const;

private:
    QuestAttackSortInitAnimationModel() = default;
    void clearIconSlots();

    static QuestAttackSortInitAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    QuestMassNormalModel* m_questMassModel = nullptr;
    QuestCardModel* m_questCardModel = nullptr;
    QuestBattleModelDelegate* m_delegate = nullptr;
    eng::Node* m_iconSlots[ICON_SLOT_COUNT] = {}; // retained
    int m_popIndex = 0;
};

} // namespace velkaris
