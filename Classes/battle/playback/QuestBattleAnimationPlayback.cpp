/*
 * Routes the battle's playback operations to the animation models, each a process-wide instance,
 * and holds no state of its own. A kind of animation is first prepared, either through
 * initAnimation or through an init with its own arguments, then started with its execute method,
 * and then polled through isAnimationFinished with the matching Model value. Since the models are
 * shared instances, preparing or starting a kind again acts on the same object as before, so a
 * caller should see one run finished before it begins the next of that kind.
 */
#include "battle/playback/QuestBattleAnimationPlayback.h"

#include "battle/playback/LineNarrationAnimationModel.h"
#include "battle/playback/QuestAnimationModel.h"
#include "battle/playback/QuestAttackSortInitAnimationModel.h"
#include "battle/playback/QuestGameClearAnimationModel.h"
#include "battle/playback/QuestGameOverAnimationModel.h"
#include "battle/playback/QuestTurnBehindAnimationModel.h"
#include "battle/playback/QuestTurnSwitchAnimationModel.h"
#include "battle/playback/QuestVarEffectEndAnimationModel.h"
#include "battle/playback/QuestVarEffectStartAnimationModel.h"
#include "battle/playback/QuestWaveStartAnimationModel.h"
#include "battle/playback/QuestWaveWinAnimationModel.h"

namespace velkaris {

QuestBattleAnimationPlayback* QuestBattleAnimationPlayback::getInstance()
{
    // The local static is set on the first call only, and the language guards that first call
    // against concurrent callers. The object lives on the heap, so no destructor runs at program
    // exit.
    static QuestBattleAnimationPlayback* instance = new QuestBattleAnimationPlayback();
    return instance;
}

// Resets the five kinds whose init takes no arguments; their layer comes later, with the execute
// call. For the other six values this does nothing, so a call here does not replace, for example,
// initActionAnimation for ACTION.
void QuestBattleAnimationPlayback::initAnimation(Model model)
{
    switch (model) {
    case WAVE_START:
        QuestWaveStartAnimationModel::getInstance()->init();
        break;
    case TURN_SWITCH:
        QuestTurnSwitchAnimationModel::getInstance()->init();
        break;
    case GAME_CLEAR:
        QuestGameClearAnimationModel::getInstance()->init();
        break;
    case WAVE_WIN:
        QuestWaveWinAnimationModel::getInstance()->init();
        break;
    case GAME_OVER:
        QuestGameOverAnimationModel::getInstance()->init();
        break;
    default:
        // The others take their arguments in their own init.
        break;
    }
}

bool QuestBattleAnimationPlayback::isAnimationFinished(Model model)
{
    // Each value has to ask the same model that its init and execute methods use; a mismatch would
    // let the battle wait on an animation that was never started. There is no default label, so a
    // compiler that warns about switches can point out a Model value added without a case.
    switch (model) {
    case WAVE_START:
        return QuestWaveStartAnimationModel::getInstance()->isAnimationFinished();
    case VAR_EFFECT_END:
        return QuestVarEffectEndAnimationModel::getInstance()->isAnimationFinished();
    case TURN_SWITCH:
        return QuestTurnSwitchAnimationModel::getInstance()->isAnimationFinished();
    case ATTACK_SORT_INIT:
        return QuestAttackSortInitAnimationModel::getInstance()->isAnimationFinished();
    case ACTION:
        return QuestAnimationModel::getInstance()->isAnimationFinished();
    case VAR_EFFECT_START:
        return QuestVarEffectStartAnimationModel::getInstance()->isAnimationFinished();
    case TURN_BEHIND:
        return QuestTurnBehindAnimationModel::getInstance()->isAnimationFinished();
    case LINE_NARRATION:
        return LineNarrationAnimationModel::getInstance()->isAnimationFinished();
    case GAME_CLEAR:
        return QuestGameClearAnimationModel::getInstance()->isAnimationFinished();
    case WAVE_WIN:
        return QuestWaveWinAnimationModel::getInstance()->isAnimationFinished();
    case GAME_OVER:
        return QuestGameOverAnimationModel::getInstance()->isAnimationFinished();
    }
    // Reached only by a value that matches no case. Answering true keeps a caller that polls for
    // the end from waiting forever on a kind that has no model.
    return true;
}

void QuestBattleAnimationPlayback::executeWaveStartAnimation(eng::Node* layer, int waveNo, int waveCount)
{
    QuestWaveStartAnimationModel::getInstance()->executeAnimation(layer, waveNo, waveCount);
}

// Hands over the arguments without starting anything; executeVarEffectEndAnimation takes none and
// works with what was given here, so this call comes first.
void QuestBattleAnimationPlayback::initVarEffectEndAnimation(eng::Node* layer, QuestMassNormalModel* grid,
                                                             QuestCardModel* cards,
                                                             VarEffectEndCharacterLogSummary* summary)
{
    QuestVarEffectEndAnimationModel::getInstance()->init(layer, grid, cards, summary);
}

void QuestBattleAnimationPlayback::executeVarEffectEndAnimation()
{
    QuestVarEffectEndAnimationModel::getInstance()->executeAnimation();
}

void QuestBattleAnimationPlayback::executeTurnSwitchAnimation(eng::Node* layer, int side)
{
    // The interface passes the side as a plain int, and the cast does not check it: a number that
    // names no enumerator reaches the model unchanged.
    QuestTurnSwitchAnimationModel::getInstance()->executeAnimation(
        layer, static_cast<QuestTurnSwitchAnimationModel::SIDE_TYPE>(side));
}

// The model keeps these pointers without owning them, so the objects have to outlive its use of
// them. The delegate is its way to the icons, which belong to the battle screen.
void QuestBattleAnimationPlayback::initAttackSortInitAnimation(eng::Node* layer, QuestMassNormalModel* grid,
                                                               QuestCardModel* cards,
                                                               QuestBattleModelDelegate* delegate)
{
    QuestAttackSortInitAnimationModel::getInstance()->init(layer, grid, cards, delegate);
}

// The model reports finished as soon as this returns, although the icons are still jumping in; a
// poll of ATTACK_SORT_INIT therefore does not wait for their movement.
void QuestBattleAnimationPlayback::executeAttackSortInitAnimation()
{
    QuestAttackSortInitAnimationModel::getInstance()->executeAnimation();
}

// The two card models are given by role, acting side first, and not as player and enemy. When the
// enemies act, their cards are the first of the two; swapping them would exchange the roles.
void QuestBattleAnimationPlayback::initActionAnimation(eng::Node* layer, QuestMassNormalModel* grid,
                                                       QuestCardModel* actingSide, QuestCardModel* otherSide,
                                                       ActionCharacterLogSummary* summary, bool tutorial)
{
    QuestAnimationModel::getInstance()->init(layer, grid, actingSide, otherSide, summary, tutorial);
}

void QuestBattleAnimationPlayback::executeActionAnimationSelf()
{
    QuestAnimationModel::getInstance()->executeAnimationSelf();
}

// Goes to the instance that plays ACTION, so the time passed here does not reach the model behind
// VAR_EFFECT_START, even though the two are prepared with the same argument list.
void QuestBattleAnimationPlayback::updateBuffPlayTimer(float dt)
{
    QuestAnimationModel::getInstance()->updateBuffPlayTimer(dt);
}

// Takes the same arguments in the same order as initActionAnimation but prepares a different
// instance, polled as VAR_EFFECT_START; preparing one leaves the other as it was.
void QuestBattleAnimationPlayback::initVarEffectStartAnimation(eng::Node* layer, QuestMassNormalModel* grid,
                                                               QuestCardModel* actingSide, QuestCardModel* otherSide,
                                                               ActionCharacterLogSummary* summary, bool tutorial)
{
    QuestVarEffectStartAnimationModel::getInstance()->init(layer, grid, actingSide, otherSide, summary, tutorial);
}

void QuestBattleAnimationPlayback::executeVarEffectStartAnimationSelf()
{
    QuestVarEffectStartAnimationModel::getInstance()->executeAnimationSelf();
}

void QuestBattleAnimationPlayback::initTurnBehindAnimation(eng::Node* layer, QuestMassNormalModel* grid,
                                                           QuestCardModel* cards, TurnBehindLogSummary* summary)
{
    QuestTurnBehindAnimationModel::getInstance()->init(layer, grid, cards, summary);
}

void QuestBattleAnimationPlayback::executeTurnBehindAnimation()
{
    QuestTurnBehindAnimationModel::getInstance()->executeAnimation();
}

void QuestBattleAnimationPlayback::initLineNarrationAnimation(eng::Node* layer, LineNarrationLogSummary* summary)
{
    LineNarrationAnimationModel::getInstance()->init(layer, summary);
}

void QuestBattleAnimationPlayback::executeLineNarrationAnimation()
{
    LineNarrationAnimationModel::getInstance()->executeAnimation();
}

// The model turns finished only after its next-frame callback has run and the banner has ended, in
// either order, so GAME_CLEAR has to be polled over several frames.
void QuestBattleAnimationPlayback::executeGameClearAnimation(eng::Node* layer)
{
    QuestGameClearAnimationModel::getInstance()->executeAnimation(layer);
}

void QuestBattleAnimationPlayback::executeWaveWinAnimation(eng::Node* layer)
{
    QuestWaveWinAnimationModel::getInstance()->executeAnimation(layer);
}

// GAME_OVER stays unfinished for 2 s beyond the banner's last frame, because the model holds the
// picture that long before it sets its end flag.
void QuestBattleAnimationPlayback::executeGameOverAnimation(eng::Node* layer)
{
    QuestGameOverAnimationModel::getInstance()->executeAnimation(layer);
}

} // namespace velkaris
