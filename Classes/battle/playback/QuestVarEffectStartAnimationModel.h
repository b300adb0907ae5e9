#pragma once

#include "platform/engine/nodes/Node.h"

namespace velkaris {

class ActionCharacterLogSummary;
class QuestCardModel;
class QuestMassNormalModel;

// The wave model's step after an action log: the timed effects it started
// have been shown by the action playback already, so this shows nothing and
// is finished at once.
class QuestVarEffectStartAnimationModel : public eng::Node {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // The process-wide instance, made on first use and never freed.
    static QuestVarEffectStartAnimationModel* getInstance();

    ~QuestVarEffectStartAnimationModel() override;
    using eng::Node::init;
    // Keeps the pointers (none owned; the tutorial flag is not kept); state 0.
    virtual bool init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* actingCards,
                      QuestCardModel* otherCards, ActionCharacterLogSummary* actionSummary, bool tutorialFlag);
    void executeAnimationSelf();
    void executeAnimationEnemy();
    bool isAnimationFinished() const;

    int getState() const { return m_state; }

private:
    QuestVarEffectStartAnimationModel() = default;

    static QuestVarEffectStartAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    QuestMassNormalModel* m_questMassModel = nullptr;
    QuestCardModel* m_actingCardModel = nullptr;
    QuestCardModel* m_otherCardModel = nullptr;
    ActionCharacterLogSummary* m_actionSummary = nullptr;
};

} // namespace velkaris
