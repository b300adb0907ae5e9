/*
 * A playback step that draws nothing: init stores its arguments and sets the state idle, and
 * either execute method sets it finished at once, so isAnimationFinished is true right after the
 * call.
 */
#include "battle/playback/QuestVarEffectStartAnimationModel.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

QuestVarEffectStartAnimationModel* QuestVarEffectStartAnimationModel::m_instance = nullptr;

QuestVarEffectStartAnimationModel* QuestVarEffectStartAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestVarEffectStartAnimationModel();
    }
    return m_instance;
}

QuestVarEffectStartAnimationModel::~QuestVarEffectStartAnimationModel()
{
    eng::log("QuestVarEffectStartAnimationModel destructor");
}

bool QuestVarEffectStartAnimationModel::init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* actingCards,
                                             QuestCardModel* otherCards, ActionCharacterLogSummary* actionSummary,
                                             bool /*tutorialFlag*/)
{
    // If the base init fails, the stored pointers and the state keep their earlier values.
    if (!eng::Node::init()) {
        return false;
    }
    m_layer = layer;
    m_questMassModel = grid;
    m_actingCardModel = actingCards;
    m_otherCardModel = otherCards;
    m_actionSummary = actionSummary;
    m_state = STATE_IDLE;
    return true;
}

// Both sides end the same way; the stored cards and summary are not read.
void QuestVarEffectStartAnimationModel::executeAnimationSelf() { m_state = STATE_FINISHED; }

void QuestVarEffectStartAnimationModel::executeAnimationEnemy() { m_state = STATE_FINISHED; }

bool QuestVarEffectStartAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

} // namespace velkaris
