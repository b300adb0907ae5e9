#pragma once

namespace eng {
class Node;
}

namespace fx {
class Player;
}

namespace velkaris {

class QuestCardModel;
class QuestMassNormalModel;
class VarEffectEndCharacterLogSummary;

// The end of timed effects at the start of a side's turn: for each ended
// effect its end animation over the card, its sound, and its status icon
// switched off. Finished at once when no animation starts, else when the
// first one started has played its last frame. An effect whose file is
// missing still has its icon switched off; an entry naming no card of the
// side is left out.
class QuestVarEffectEndAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // The process-wide instance, made on first use and never freed.
    static QuestVarEffectEndAnimationModel* getInstance();

    // Keeps the arguments (none owned); state 0.
    virtual bool init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cardModel,
                      VarEffectEndCharacterLogSummary* summary);
    void executeAnimation();
    void SSCallbackFunc(fx::Player* player);
    bool isAnimationFinished() const;

    int getState() const { return m_state; }

private:
    QuestVarEffectEndAnimationModel() = default;

    static QuestVarEffectEndAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    QuestMassNormalModel* m_questMassModel = nullptr;
    QuestCardModel* m_questCardModel = nullptr;
    VarEffectEndCharacterLogSummary* m_summary = nullptr;
};

} // namespace velkaris
