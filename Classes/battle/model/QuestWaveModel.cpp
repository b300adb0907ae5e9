/*
 * Runs one wave of a quest battle as a state machine. A scheduled update calls the step of the
 * current state; the step waits for its animation in QuestBattlePlayback, then calls an execute
 * method that starts the next phase and sets its state. Where a phase needs a battle result, the
 * execute method first gets a summary from the script bridge. A round is the player's half, then
 * the enemies', until checkClear or checkDefeat finds a side dead. In the tutorial, narrations
 * stop the update, and narrationEndCallBack takes up the phase and starts it again.
 */
#include "battle/model/QuestWaveModel.h"

#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/model/QuestBattleModelDelegate.h"
#include "battle/model/QuestBattlePlayback.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestTutorialNarrationPlayer.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "store/S2logModel.h"
#include "story/TutorialConfig.h"

#include <utility>

namespace velkaris {

namespace {

// In seconds. A finished animation is noticed at the next tick, so each change of phase can lag by
// about this much.
const float kUpdateInterval = 0.1f;
const float kBeforeSkillGap = 0.2f;
// The turn banners of the playback.
const int kBannerSelf = 0;
const int kBannerEnemy = 1;
// The script calls' kinds of action.
const int kActionAttack = 1;
const int kActionBeforeSkill = 2;
// The tutorial actions of one player turn.
const int kTutorialActionCount = 3;

// Narration groups of the tutorial battle.
const int kNarrationFirstTurn = 1;
const int kNarrationCardA = 4;
const int kNarrationCardB = 5;
const int kNarrationCardC = 6;
const int kNarrationEnemyTurn = 7;
const int kNarrationSecondTurn = 8;
const int kNarrationSecondWave = 10;

// 0 means that the card has no narration. The groups start at 1, so playSelfActionNarration can
// test for 0.
int narrationOfCard(int cardId)
{
    switch (cardId) {
    case TutorialConfig::kTutorialCardA:
        return kNarrationCardA;
    case TutorialConfig::kTutorialCardB:
        return kNarrationCardB;
    case TutorialConfig::kTutorialCardC:
        return kNarrationCardC;
    default:
        return 0;
    }
}

// A side without a model counts as dead, so a wave that was given no enemy model is cleared at the
// first checkClear instead of running on.
bool isDeadAll(const QuestCardModel* cards) { return cards == nullptr || cards->isDeadAll(); }

// A missing model counts as done, so stepSelfMove does not wait for cards that nobody can move.
bool isOperateAll(const QuestCardModel* cards) { return cards == nullptr || cards->isOperateAll(); }

} // namespace

QuestWaveModel* QuestWaveModel::create()
{
    // A wave whose init fails is deleted here, so the caller gets either null or an object already
    // handed to autorelease, and deletes neither.
    auto* wave = new QuestWaveModel();
    if (wave->init()) {
        wave->autorelease();
        return wave;
    }
    delete wave;
    return nullptr;
}

// Frees none of the card models, the grid, the layer or the delegate. The setters below only store
// these pointers, so what they point to must stay valid while the wave runs.
QuestWaveModel::~QuestWaveModel() = default;

bool QuestWaveModel::init()
{
    if (!eng::Node::init()) {
        return false;
    }
    m_waveBattleState = WAVE_INIT;
    return true;
}

void QuestWaveModel::onEnter() { eng::Node::onEnter(); }

void QuestWaveModel::onExit() { eng::Node::onExit(); }

// --- accessors ------------------------------------------------------------------

QuestMassNormalModel* QuestWaveModel::getQuestMassModel() const { return m_questMassModel; }

void QuestWaveModel::setQuestMassModel(QuestMassNormalModel* grid) { m_questMassModel = grid; }

QuestCardModel* QuestWaveModel::getQuestCardSelfModel() const { return m_questCardSelfModel; }

void QuestWaveModel::setQuestCardSelfModel(QuestCardModel* cards) { m_questCardSelfModel = cards; }

QuestCardModel* QuestWaveModel::getQuestCardEnemyModel() const { return m_questCardEnemyModel; }

void QuestWaveModel::setQuestCardEnemyModel(QuestCardModel* cards) { m_questCardEnemyModel = cards; }

int QuestWaveModel::getWaveNo() const { return m_waveNo; }

// Waves count from 1: the tutorial steers the turns of wave 1 and plays its last narration at the
// start of wave 2.
void QuestWaveModel::setWaveNo(int waveNo) { m_waveNo = waveNo; }

int QuestWaveModel::getEnemyId() const { return m_enemyId; }

void QuestWaveModel::setEnemyId(int enemyId) { m_enemyId = enemyId; }

std::string QuestWaveModel::getBgmPath() const { return m_bgmPath; }

void QuestWaveModel::setBgmPath(std::string bgmPath) { m_bgmPath = std::move(bgmPath); }

eng::Node* QuestWaveModel::getLayer() const { return m_layer; }

void QuestWaveModel::setLayer(eng::Node* layer) { m_layer = layer; }

void QuestWaveModel::setTutorialFlag(bool tutorial)
{
    // The two flags start equal but part later: continueAfterSelfBanner drops m_tutorialFlag once
    // a wave after the first is under way, while m_tutorialBattleFlag keeps telling that the
    // battle is a tutorial.
    m_tutorialFlag = tutorial;
    m_tutorialBattleFlag = tutorial;
}

bool QuestWaveModel::isTutorialFlag() const { return m_tutorialFlag; }

bool QuestWaveModel::isTutorialBattleFlag() const { return m_tutorialBattleFlag; }

void QuestWaveModel::setQuestBattleModelDelegate(QuestBattleModelDelegate* delegate)
{
    m_questBattleModelDelegate = delegate;
}

void QuestWaveModel::setLastWave(bool lastWave) { m_lastWave = lastWave; }

bool QuestWaveModel::isLastWave() const { return m_lastWave; }

// --- running ------------------------------------------------------------------------

void QuestWaveModel::executeUpdate(bool resume)
{
    // The argument matters only in defeat. From another state a resume just polls on from where
    // the wave stood, and with false even a lost wave keeps its state.
    m_resume = resume;
    if (resume && (m_waveBattleState == GAME_OVER || m_waveBattleState == QUEST_LOST)) {
        // A continue was paid for: the battle goes on with the next player
        // turn instead of resting in defeat.
        m_selfActionTimer = 0.0f;
        m_enemyActionTimer = 0.0f;
        // The wave banner is skipped and both turn counts are kept: a wave lost in enemy turn 3
        // goes on with player turn 4. No card is revived in this method, so if the player's cards
        // are all still dead by the next checkDefeat, the wave is lost again.
        executeSelfVarEffectEnd();
    }
    schedule(&QuestWaveModel::update, kUpdateInterval);
}

// The state is left alone, so a later executeUpdate goes on from the same phase. buffUpdate has a
// schedule of its own, which this does not end.
void QuestWaveModel::stopUpdate() { unschedule(&QuestWaveModel::update); }

// Rewinds the state and nothing else: turn counts, timers and the tutorial index keep their
// values, and no step runs until executeUpdate has scheduled the update.
void QuestWaveModel::executeStart() { m_waveBattleState = WAVE_INIT; }

int QuestWaveModel::getWaveBattleState() const { return m_waveBattleState; }

bool QuestWaveModel::isOperation() const { return m_waveBattleState == SELF_MOVE; }

void QuestWaveModel::executeEnemyNarrationDirection() {}

// The schedule stays in place, but update returns at once, so no step runs and the action timers
// stand still until clearPause.
void QuestWaveModel::executePause() { m_pause = true; }

void QuestWaveModel::clearPause() { m_pause = false; }

bool QuestWaveModel::isPause() const { return m_pause; }

int QuestWaveModel::getSelfTurnCnt() const { return m_selfTurnCnt; }

int QuestWaveModel::getEnemyTurnCnt() const { return m_enemyTurnCnt; }

// The two halves of a round count separately: after player turn 2 has begun and one enemy turn has
// been played, this gives 2 + 1 = 3.
int QuestWaveModel::getTotalTurnCnt() const { return m_selfTurnCnt + m_enemyTurnCnt; }

// Before the first turn the count is 0, which is neither even nor odd here: 0 gives false for both
// tests, 1 is odd, 2 is even. Without the test for 0, effects tied to even turns would match
// before the side has moved.
bool QuestWaveModel::isEvenSelfTurn() const { return m_selfTurnCnt != 0 && m_selfTurnCnt % 2 == 0; }

bool QuestWaveModel::isOddSelfTurn() const { return m_selfTurnCnt % 2 != 0; }

bool QuestWaveModel::isEvenEnemyTurn() const { return m_enemyTurnCnt != 0 && m_enemyTurnCnt % 2 == 0; }

bool QuestWaveModel::isOddEnemyTurn() const { return m_enemyTurnCnt % 2 != 0; }

bool QuestWaveModel::isEvenTurn(int side) const
{
    return side == QuestCardSprite::SIDE_TYPE_SELF ? isEvenSelfTurn() : isEvenEnemyTurn();
}

bool QuestWaveModel::isOddTurn(int side) const
{
    return side == QuestCardSprite::SIDE_TYPE_SELF ? isOddSelfTurn() : isOddEnemyTurn();
}

// A plain write that does none of the work of a phase. The next tick runs the step of the given
// state, so whatever that step waits for must already have been started.
void QuestWaveModel::setWaveBattleState(int state) { m_waveBattleState = state; }

// Runs one step per tick. A state set by a step is looked at on the following tick, which gives
// the animation just started time to begin before it is polled.
void QuestWaveModel::update(float dt)
{
    if (m_pause) {
        return;
    }
    switch (m_waveBattleState) {
    case WAVE_INIT:
        stepWaveInit();
        break;
    case WAVE_BANNER:
        stepWaveBanner();
        break;
    case SELF_BEFORE_SKILL_WAIT:
        stepSelfBeforeSkillWait();
        break;
    case SELF_BEFORE_SKILL:
        stepSelfBeforeSkill();
        break;
    case SELF_BEFORE_SKILL_VAR_EFFECT:
        stepSelfBeforeSkillVarEffect();
        break;
    case BEFORE_SKILL_GAP:
        stepBeforeSkillGap(dt);
        break;
    case ENEMY_BEFORE_SKILL:
        stepEnemyBeforeSkill();
        break;
    case ENEMY_BEFORE_SKILL_VAR_EFFECT:
        stepEnemyBeforeSkillVarEffect();
        break;
    case SELF_VAR_EFFECT_END:
        stepSelfVarEffectEnd();
        break;
    case SELF_BANNER:
        stepSelfBanner();
        break;
    case SELF_ATTACK_SORT:
        stepSelfAttackSort();
        break;
    case SELF_MOVE:
        stepSelfMove();
        break;
    case SELF_ACTION_LOG:
        stepSelfActionLog();
        break;
    case SELF_ACTION:
        stepSelfAction(dt);
        break;
    case SELF_VAR_EFFECT_START:
        stepSelfVarEffectStart();
        break;
    case SELF_TURN_BEHIND:
        stepSelfTurnBehind();
        break;
    case WAVE_CLEAR:
        stepWaveClear();
        break;
    case ENEMY_VAR_EFFECT_END:
        stepEnemyVarEffectEnd();
        break;
    case ENEMY_NARRATION:
        stepEnemyNarration();
        break;
    case ENEMY_BANNER:
        stepEnemyBanner();
        break;
    case ENEMY_MOVE:
        stepEnemyMove();
        break;
    case ENEMY_ACTION_LOG:
        stepEnemyActionLog();
        break;
    case ENEMY_ACTION:
        stepEnemyAction(dt);
        break;
    case ENEMY_VAR_EFFECT_START:
        stepEnemyVarEffectStart();
        break;
    case ENEMY_TURN_BEHIND:
        stepEnemyTurnBehind();
        break;
    case GAME_OVER:
        stepGameOver();
        break;
    case SCRIPT_ERROR:
        // Reached on the tick after acceptScriptResult refused a summary. The state stays
        // SCRIPT_ERROR, so getWaveBattleState still tells why the wave stopped.
        stopUpdate();
        break;
    default:
        // 17, 18 and 29 rest with the update stopped; others do nothing.
        break;
    }
}

// --- the steps ------------------------------------------------------------------------

void QuestWaveModel::stepWaveInit()
{
    const int waveCount = getWaveCount();
    QuestBattleTrace::recordWaveStart(m_waveNo, waveCount, m_questCardSelfModel, m_questCardEnemyModel);
    playback()->initAnimation(QuestBattlePlayback::WAVE_START);
    playback()->executeWaveStartAnimation(m_layer, m_waveNo, waveCount);
    m_waveBattleState = WAVE_BANNER;
}

void QuestWaveModel::stepWaveBanner()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::WAVE_START)) {
        return;
    }
    playback()->initAnimation(QuestBattlePlayback::WAVE_START);
    // The first player turn starts like the later ones, with the end of effects, so no special
    // case is needed for turn 1.
    executeSelfVarEffectEnd();
}

// Head of the before-skill chain: the player's skills and their effects, a short gap, the enemies'
// skills and their effects, and then the normal player turn. Neither turn count rises along the
// way.
void QuestWaveModel::stepSelfBeforeSkillWait()
{
    if (playback()->isAnimationFinished(QuestBattlePlayback::ATTACK_SORT_INIT)) {
        executeSelfBeforeSkillAttack();
    }
}

void QuestWaveModel::stepSelfBeforeSkill()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::ACTION)) {
        return;
    }
    stopBuffUpdate();
    // With the last enemy dead, checkClear has already set the next state, so the effects must not
    // start over it.
    if (!checkClear()) {
        executeSelfVarEffectStartOfBeforeSkill();
    }
}

void QuestWaveModel::stepSelfBeforeSkillVarEffect()
{
    if (playback()->isAnimationFinished(QuestBattlePlayback::VAR_EFFECT_START)) {
        m_waveBattleState = BEFORE_SKILL_GAP;
    }
}

void QuestWaveModel::stepBeforeSkillGap(float dt)
{
    // The test comes before the sum, so with ticks of 0.1 the first two only add (0.1, then 0.2)
    // and the third goes on. The timer is reset on leaving so that a later gap has its full
    // length.
    if (m_beforeSkillGapTimer >= kBeforeSkillGap) {
        m_beforeSkillGapTimer = 0.0f;
        executeEnemyBeforeSkillAttack();
        return;
    }
    m_beforeSkillGapTimer += dt;
}

void QuestWaveModel::stepEnemyBeforeSkill()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::ACTION)) {
        return;
    }
    stopBuffUpdate();
    if (!checkDefeat()) {
        executeEnemyVarEffectStartOfBeforeSkill();
    }
}

void QuestWaveModel::stepEnemyBeforeSkillVarEffect()
{
    // The chain ends by joining the normal loop at the start of a player turn.
    if (playback()->isAnimationFinished(QuestBattlePlayback::VAR_EFFECT_START)) {
        executeSelfVarEffectEnd();
    }
}

void QuestWaveModel::stepSelfVarEffectEnd()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::VAR_EFFECT_END)) {
        return;
    }
    m_waveBattleState = SELF_BANNER;
    // The turn's count rises once the player may move.
    QuestBattleTrace::recordPhase(QuestCardSprite::SIDE_TYPE_SELF, m_selfTurnCnt + 1);
    playback()->initAnimation(QuestBattlePlayback::TURN_SWITCH);
    playback()->executeTurnSwitchAnimation(m_layer, kBannerSelf);
}

void QuestWaveModel::stepSelfBanner()
{
    // Every tick: end-of-turn effects may have killed the last enemy.
    if (checkClear()) {
        return;
    }
    if (!playback()->isAnimationFinished(QuestBattlePlayback::TURN_SWITCH)) {
        return;
    }
    // True means that the overlay is up and narrationEndCallBack will do the rest. False means
    // that nothing shows, so the same work is done in this tick. Turn 3 of wave 1, for example,
    // has no narration and takes the second way.
    if (m_tutorialFlag) {
        if (!playSelfBannerNarration()) {
            continueAfterSelfBanner();
        }
        return;
    }
    // The status switch goes to the side that is not about to act: the enemies here, the player's
    // cards in stepEnemyBanner.
    if (m_questCardEnemyModel != nullptr) {
        m_questCardEnemyModel->updateStatusTurnSwitch();
    }
    playback()->initAnimation(QuestBattlePlayback::TURN_SWITCH);
    executeSelfAttackSortResult();
}

void QuestWaveModel::stepSelfAttackSort()
{
    if (playback()->isAnimationFinished(QuestBattlePlayback::ATTACK_SORT_INIT)) {
        executeSelfMove();
    }
}

void QuestWaveModel::stepSelfMove()
{
    // Both must hold: the player is done with the cards, and the animation of the attack order has
    // ended. Until then each tick returns and the state stays SELF_MOVE, which is what isOperation
    // reports.
    if (!isOperateAll(m_questCardSelfModel) ||
        !playback()->isAnimationFinished(QuestBattlePlayback::ATTACK_SORT_INIT)) {
        return;
    }
    // executeSelfMove has already counted this turn, so the tutorial turns are 1 and 2 here. From
    // turn 3 on, wave 1 attacks in the normal way.
    if (m_tutorialFlag && m_waveNo == 1 && isTutorialActionTurn()) {
        stepTutorialSelfMove();
        return;
    }
    executeSelfAttack();
}

void QuestWaveModel::stepSelfActionLog()
{
    cardColorRestore();
    executeSelfDirection();
}

void QuestWaveModel::stepSelfAction(float dt)
{
    // The phase ends when the playback reports the end or when the summed tick times reach
    // ACTION_TIME_LIMIT, so an animation that never reports its end cannot hold the battle. Paused
    // ticks add nothing to the sum.
    if (!playback()->isAnimationFinished(QuestBattlePlayback::ACTION) && m_selfActionTimer < ACTION_TIME_LIMIT) {
        m_selfActionTimer += dt;
        return;
    }
    // Reset for the next turn; a value left over would shorten that turn's limit.
    m_selfActionTimer = 0.0f;
    stopBuffUpdate();
    if (!checkClear()) {
        executeSelfVarEffectStart();
    }
}

void QuestWaveModel::stepSelfVarEffectStart()
{
    if (playback()->isAnimationFinished(QuestBattlePlayback::VAR_EFFECT_START)) {
        executeSelfTurnBehind();
    }
}

void QuestWaveModel::stepSelfTurnBehind()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::TURN_BEHIND)) {
        return;
    }
    if (!checkClear()) {
        // The player's turn is over; a wave that ends syncs in checkClear.
        S2logModel::syncS2Log();
        executeEnemyVarEffectEnd();
    }
}

void QuestWaveModel::stepWaveClear()
{
    // checkClear chose the banner by the same flag. If m_lastWave changed in between, this step
    // would wait for an animation that was not the one started.
    const QuestBattlePlayback::Model banner =
        m_lastWave ? QuestBattlePlayback::GAME_CLEAR : QuestBattlePlayback::WAVE_WIN;
    if (!playback()->isAnimationFinished(banner)) {
        return;
    }
    playback()->initAnimation(banner);
    m_waveBattleState = m_lastWave ? QUEST_WON : WAVE_WON;
    QuestBattleTrace::recordWaveResult(m_waveNo, getWaveCount(), m_lastWave ? "won: the quest is won" : "won");
    // From here the wave does nothing by itself. The result stays readable through
    // getWaveBattleState, and the next wave is not started here.
    stopUpdate();
}

void QuestWaveModel::stepEnemyVarEffectEnd()
{
    if (playback()->isAnimationFinished(QuestBattlePlayback::VAR_EFFECT_END)) {
        executeEnemyNarrationAction();
    }
}

void QuestWaveModel::stepEnemyNarration()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::LINE_NARRATION)) {
        return;
    }
    m_waveBattleState = ENEMY_BANNER;
    // Plus one because startEnemyMove counts the turn only after the banner: the first enemy turn
    // is recorded as 1 while m_enemyTurnCnt is still 0.
    QuestBattleTrace::recordPhase(QuestCardSprite::SIDE_TYPE_ENEMY, m_enemyTurnCnt + 1);
    playback()->initAnimation(QuestBattlePlayback::TURN_SWITCH);
    playback()->executeTurnSwitchAnimation(m_layer, kBannerEnemy);
}

void QuestWaveModel::stepEnemyBanner()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::TURN_SWITCH)) {
        return;
    }
    // Only the first enemy turn of wave 1 is steered. The count is still 0 at its banner, and from
    // the second enemy turn on the normal move is used.
    if (m_tutorialFlag && m_waveNo == 1 && m_enemyTurnCnt == 0) {
        if (!playEnemyBannerNarration()) {
            continueAfterEnemyBanner();
        }
        return;
    }
    if (m_questCardSelfModel != nullptr) {
        m_questCardSelfModel->updateStatusTurnSwitch();
    }
    playback()->initAnimation(QuestBattlePlayback::TURN_SWITCH);
    executeEnemyMove();
}

void QuestWaveModel::stepEnemyMove()
{
    // The attack waits until the move begun by startAutoMove has ended. Without an enemy model
    // there is nothing to wait for.
    if (m_questCardEnemyModel == nullptr || m_questCardEnemyModel->isAutoMoveStatusEnd()) {
        executeEnemyAttack();
    }
}

void QuestWaveModel::stepEnemyActionLog() { executeEnemyDirection(); }

void QuestWaveModel::stepEnemyAction(float dt)
{
    // The same rule as in stepSelfAction, with a timer of its own.
    if (!playback()->isAnimationFinished(QuestBattlePlayback::ACTION) && m_enemyActionTimer < ACTION_TIME_LIMIT) {
        m_enemyActionTimer += dt;
        return;
    }
    m_enemyActionTimer = 0.0f;
    stopBuffUpdate();
    if (!checkDefeat()) {
        executeEnemyVarEffectStart();
    }
}

void QuestWaveModel::stepEnemyVarEffectStart()
{
    if (playback()->isAnimationFinished(QuestBattlePlayback::VAR_EFFECT_START)) {
        executeEnemyTurnBehind();
    }
}

void QuestWaveModel::stepEnemyTurnBehind()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::TURN_BEHIND)) {
        return;
    }
    if (!checkDefeat()) {
        // The enemies' turn is over.
        S2logModel::syncS2Log();
        executeSelfVarEffectEnd();
    }
}

void QuestWaveModel::stepGameOver()
{
    if (!playback()->isAnimationFinished(QuestBattlePlayback::GAME_OVER)) {
        return;
    }
    playback()->initAnimation(QuestBattlePlayback::GAME_OVER);
    // The wave rests here unless executeUpdate(true) takes it back into a player turn.
    m_waveBattleState = QUEST_LOST;
    QuestBattleTrace::recordWaveResult(m_waveNo, getWaveCount(), "lost");
    stopUpdate();
}

// --- the work of each phase ---------------------------------------------------------------

void QuestWaveModel::executeSelfVarEffectEnd()
{
    // Starts a player turn; the wave banner, the before-skill chain, the end of an enemy turn and
    // a resume after defeat all come through here. Without a script bridge the summary is null,
    // which counts as a failed script.
    VarEffectEndCharacterLogSummary* summary =
        scripts() != nullptr ? scripts()->createVarEffectEndAiLogSelfAction() : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_varEffectEndCharacterLogSummary = summary;
    playback()->initVarEffectEndAnimation(m_layer, m_questMassModel, m_questCardSelfModel, summary);
    playback()->executeVarEffectEndAnimation();
    m_waveBattleState = SELF_VAR_EFFECT_END;
}

void QuestWaveModel::executeSelfAttackSortResult()
{
    // An attack order belongs to the side about to act, so the other side's is cleared first.
    // startEnemyMove does the reverse.
    if (m_questCardEnemyModel != nullptr) {
        m_questCardEnemyModel->clearAttackSort();
    }
    if (m_questCardSelfModel != nullptr) {
        // This turn is not counted yet, so 0 and 1 stand for player turns 1 and 2, whose attack
        // order the tutorial sets itself. Turn 3 and later waves use the normal order.
        if (m_tutorialFlag && m_waveNo == 1 && m_selfTurnCnt == 0) {
            m_questCardSelfModel->tutorialAssignAttackSort1();
        } else if (m_tutorialFlag && m_waveNo == 1 && m_selfTurnCnt == 1) {
            m_questCardSelfModel->tutorialAssignAttackSort2();
        } else {
            m_questCardSelfModel->assignAttackSort();
        }
    }
    playback()->initAttackSortInitAnimation(m_layer, m_questMassModel, m_questCardSelfModel,
                                            m_questBattleModelDelegate);
    playback()->executeAttackSortInitAnimation();
    m_waveBattleState = SELF_ATTACK_SORT;
}

void QuestWaveModel::executeSelfMove()
{
    if (m_questBattleModelDelegate != nullptr) {
        m_questBattleModelDelegate->showHeaderMenuButton();
    }
    if (m_questCardSelfModel != nullptr) {
        m_questCardSelfModel->startOperateAll();
    }
    // Counted here and not at the banner. Code that runs earlier in the turn sees the number of
    // turns already played, code that runs later sees the current turn; the tutorial's tests
    // depend on which side of this line they are.
    ++m_selfTurnCnt;
    m_waveBattleState = SELF_MOVE;
}

void QuestWaveModel::executeSelfAttack()
{
    if (m_questBattleModelDelegate != nullptr) {
        m_questBattleModelDelegate->hideHeaderMenuButton();
    }
    ActionCharacterLogSummary* summary =
        scripts() != nullptr ? scripts()->createAiLogSelfAction(kActionAttack, m_tutorialFlag) : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_actionCharacterLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    // Nothing is played yet: on the next tick stepSelfActionLog hands the stored summary to the
    // playback.
    m_waveBattleState = SELF_ACTION_LOG;
}

// Makes one tutorial action. stepTutorialSelfMove calls it three times in a turn, and each call
// replaces m_actionCharacterLogSummary, so the effects phase afterwards works from the summary of
// the third action.
void QuestWaveModel::executeSelfAttackTutorial()
{
    if (m_questBattleModelDelegate != nullptr) {
        m_questBattleModelDelegate->hideHeaderMenuButton();
    }
    ActionCharacterLogSummary* summary = scripts() != nullptr ? scripts()->createAiLogSelfActionTutorial() : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_actionCharacterLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    m_waveBattleState = SELF_ACTION_LOG;
}

void QuestWaveModel::executeSelfDirection()
{
    // The acting side is passed first and the other side second; executeEnemyDirection passes them
    // the other way round.
    playback()->initActionAnimation(m_layer, m_questMassModel, m_questCardSelfModel, m_questCardEnemyModel,
                                    m_actionCharacterLogSummary, m_tutorialFlag);
    if (m_tutorialFlag && m_waveNo == 1 && isTutorialActionTurn()) {
        if (m_selfTurnCnt == 1) {
            // Each tutorial action of the first turn follows its card's
            // narration; a card without one plays at once.
            if (!playSelfActionNarration()) {
                continueTutorialAction();
            }
            return;
        }
        // Tutorial turn 2 has no card narrations, so the action plays at once. Going back to
        // SELF_MOVE lets stepTutorialSelfMove start the next action or end the turn.
        m_waveBattleState = SELF_MOVE;
        playback()->executeActionAnimationSelf();
        return;
    }
    playback()->executeActionAnimationSelf();
    m_waveBattleState = SELF_ACTION;
    // Runs beside the update while the action plays; stepSelfAction takes it off again through
    // stopBuffUpdate.
    schedule(&QuestWaveModel::buffUpdate);
    m_selfActionTimer = 0.0f;
}

void QuestWaveModel::executeSelfVarEffectStart()
{
    // Works from the summary that the action was played from, so m_actionCharacterLogSummary must
    // not be replaced between the two phases.
    playback()->initVarEffectStartAnimation(m_layer, m_questMassModel, m_questCardSelfModel, m_questCardEnemyModel,
                                            m_actionCharacterLogSummary, m_tutorialFlag);
    playback()->executeVarEffectStartAnimationSelf();
    m_waveBattleState = SELF_VAR_EFFECT_START;
}

void QuestWaveModel::executeSelfTurnBehind()
{
    TurnBehindLogSummary* summary = scripts() != nullptr ? scripts()->createTurnBehindAiLogSelfAction() : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_turnBehindLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    // Takes the cards of the other side: the enemies after the player's turn, the player's cards
    // after the enemies'.
    playback()->initTurnBehindAnimation(m_layer, m_questMassModel, m_questCardEnemyModel, summary);
    playback()->executeTurnBehindAnimation();
    m_waveBattleState = SELF_TURN_BEHIND;
}

void QuestWaveModel::executeEnemyVarEffectEnd()
{
    VarEffectEndCharacterLogSummary* summary =
        scripts() != nullptr ? scripts()->createVarEffectEndAiLogEnemyAction() : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_varEffectEndCharacterLogSummary = summary;
    playback()->initVarEffectEndAnimation(m_layer, m_questMassModel, m_questCardEnemyModel, summary);
    playback()->executeVarEffectEndAnimation();
    m_waveBattleState = ENEMY_VAR_EFFECT_END;
}

// The enemies' half has this extra phase before its banner, while the player's half goes from the
// end of effects straight to the banner.
void QuestWaveModel::executeEnemyNarrationAction()
{
    LineNarrationLogSummary* summary = scripts() != nullptr ? scripts()->createNarrationLogEnemyAction() : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_lineNarrationLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    m_waveBattleState = ENEMY_NARRATION;
    playback()->initLineNarrationAnimation(m_layer, summary);
    playback()->executeLineNarrationAnimation();
}

void QuestWaveModel::executeEnemyMove() { startEnemyMove(false); }

void QuestWaveModel::executeEnemyMoveTutorial() { startEnemyMove(true); }

void QuestWaveModel::startEnemyMove(bool tutorial)
{
    if (m_questCardSelfModel != nullptr) {
        m_questCardSelfModel->clearAttackSort();
    }
    if (m_questCardEnemyModel != nullptr) {
        m_questCardEnemyModel->assignAttackSort();
        m_questCardEnemyModel->startOperateAll();
    }
    ++m_enemyTurnCnt;
    // Set before the script's answer is checked, so that on failure SCRIPT_ERROR is written last
    // and stays. The turn has been counted by then even if the script fails.
    m_waveBattleState = ENEMY_MOVE;
    EnemyMoveLogSummary* summary = nullptr;
    if (scripts() != nullptr) {
        summary = tutorial ? scripts()->createAiLogEnemyMoveTutorial() : scripts()->createAiLogEnemyMove();
    }
    // Like every other script call: the error dialog instead of waiting for a
    // move that never starts.
    if (!acceptScriptResult(summary)) {
        return;
    }
    if (m_questCardEnemyModel != nullptr) {
        m_questCardEnemyModel->startAutoMove(summary, m_layer, m_questMassModel);
    }
}

void QuestWaveModel::executeEnemyAttack()
{
    // In the second wave of a tutorial battle the two flags arrive as false and true: the steering
    // is over, but the script can still tell that the battle belongs to the tutorial.
    ActionCharacterLogSummary* summary =
        scripts() != nullptr ? scripts()->createAiLogEnemyAction(kActionAttack, m_tutorialFlag, m_tutorialBattleFlag)
                             : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_actionCharacterLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    m_waveBattleState = ENEMY_ACTION_LOG;
}

void QuestWaveModel::executeEnemyDirection()
{
    playback()->initActionAnimation(m_layer, m_questMassModel, m_questCardEnemyModel, m_questCardSelfModel,
                                    m_actionCharacterLogSummary, m_tutorialFlag);
    // The same call plays both sides: "Self" means the side passed first to initActionAnimation,
    // here the enemies.
    playback()->executeActionAnimationSelf();
    schedule(&QuestWaveModel::buffUpdate);
    m_enemyActionTimer = 0.0f;
    m_waveBattleState = ENEMY_ACTION;
}

void QuestWaveModel::executeEnemyVarEffectStart()
{
    playback()->initVarEffectStartAnimation(m_layer, m_questMassModel, m_questCardEnemyModel, m_questCardSelfModel,
                                            m_actionCharacterLogSummary, m_tutorialFlag);
    playback()->executeVarEffectStartAnimationSelf();
    m_waveBattleState = ENEMY_VAR_EFFECT_START;
}

void QuestWaveModel::executeEnemyTurnBehind()
{
    TurnBehindLogSummary* summary = scripts() != nullptr ? scripts()->createTurnBehindAiLogEnemyAction() : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_turnBehindLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    playback()->initTurnBehindAnimation(m_layer, m_questMassModel, m_questCardSelfModel, summary);
    playback()->executeTurnBehindAnimation();
    m_waveBattleState = ENEMY_TURN_BEHIND;
}

void QuestWaveModel::executeSelfBeforeSkillAttack()
{
    if (m_questBattleModelDelegate != nullptr) {
        m_questBattleModelDelegate->hideHeaderMenuButton();
    }
    // The tutorial flag is passed as false whatever the battle is, as before-skills have no
    // tutorial variant here.
    ActionCharacterLogSummary* summary =
        scripts() != nullptr ? scripts()->createAiLogSelfAction(kActionBeforeSkill, false) : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_actionCharacterLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    playback()->initActionAnimation(m_layer, m_questMassModel, m_questCardSelfModel, m_questCardEnemyModel, summary,
                                    m_tutorialFlag);
    playback()->executeActionAnimationSelf();
    // The playback is started in this same call, without the extra tick of SELF_ACTION_LOG. This
    // state also has no time limit: stepSelfBeforeSkill waits until the playback reports the end.
    m_waveBattleState = SELF_BEFORE_SKILL;
    schedule(&QuestWaveModel::buffUpdate);
}

void QuestWaveModel::executeSelfVarEffectStartOfBeforeSkill()
{
    playback()->initVarEffectStartAnimation(m_layer, m_questMassModel, m_questCardSelfModel, m_questCardEnemyModel,
                                            m_actionCharacterLogSummary, m_tutorialFlag);
    playback()->executeVarEffectStartAnimationSelf();
    m_waveBattleState = SELF_BEFORE_SKILL_VAR_EFFECT;
}

void QuestWaveModel::executeEnemyBeforeSkillAttack()
{
    ActionCharacterLogSummary* summary =
        scripts() != nullptr ? scripts()->createAiLogEnemyAction(kActionBeforeSkill, false, false) : nullptr;
    if (!acceptScriptResult(summary)) {
        return;
    }
    m_actionCharacterLogSummary = summary;
    summary->setQuestBattleModelDelegate(m_questBattleModelDelegate);
    playback()->initActionAnimation(m_layer, m_questMassModel, m_questCardEnemyModel, m_questCardSelfModel, summary,
                                    m_tutorialFlag);
    playback()->executeActionAnimationSelf();
    m_waveBattleState = ENEMY_BEFORE_SKILL;
    schedule(&QuestWaveModel::buffUpdate);
}

void QuestWaveModel::executeEnemyVarEffectStartOfBeforeSkill()
{
    playback()->initVarEffectStartAnimation(m_layer, m_questMassModel, m_questCardEnemyModel, m_questCardSelfModel,
                                            m_actionCharacterLogSummary, m_tutorialFlag);
    playback()->executeVarEffectStartAnimationSelf();
    m_waveBattleState = ENEMY_BEFORE_SKILL_VAR_EFFECT;
}

void QuestWaveModel::cardColorRestore()
{
    if (m_questCardSelfModel == nullptr) {
        return;
    }
    for (QuestCardSprite* card : m_questCardSelfModel->getQuestCardSpriteList()) {
        QuestCardAbnormalStatusSummary* statuses = card->getQuestCardAbnormalStatusSummary();
        if (!statuses->getPoison()->isAbnormalStatus()) {
            card->setColor(eng::Color3B::WHITE);
        }
        if (!statuses->getBurn()->isAbnormalStatus()) {
            card->setColor(eng::Color3B::WHITE);
        }
    }
}

// More than a test: when it returns true, the state is already WAVE_CLEAR and the banner is
// running, so the caller must return without starting another phase.
bool QuestWaveModel::checkClear()
{
    if (!isDeadAll(m_questCardEnemyModel)) {
        return false;
    }
    m_waveBattleState = WAVE_CLEAR;
    // The wave ends with the turn being played: its records go to the disk.
    S2logModel::syncS2Log();
    if (m_lastWave) {
        playback()->initAnimation(QuestBattlePlayback::GAME_CLEAR);
        playback()->executeGameClearAnimation(m_layer);
    } else {
        playback()->initAnimation(QuestBattlePlayback::WAVE_WIN);
        playback()->executeWaveWinAnimation(m_layer);
    }
    return true;
}

// The counterpart of checkClear, with the same duty for its caller. It is asked in the enemies'
// phases, checkClear in the player's.
bool QuestWaveModel::checkDefeat()
{
    if (!isDeadAll(m_questCardSelfModel)) {
        return false;
    }
    m_waveBattleState = GAME_OVER;
    S2logModel::syncS2Log();
    playback()->initAnimation(QuestBattlePlayback::GAME_OVER);
    playback()->executeGameOverAnimation(m_layer);
    return true;
}

void QuestWaveModel::buffUpdate(float dt)
{
    // Only the four states in which an action plays advance the timer, so a call that arrives in
    // another phase changes nothing.
    if (m_waveBattleState == SELF_BEFORE_SKILL || m_waveBattleState == ENEMY_BEFORE_SKILL ||
        m_waveBattleState == SELF_ACTION || m_waveBattleState == ENEMY_ACTION) {
        playback()->updateBuffPlayTimer(dt);
    }
}

void QuestWaveModel::stopBuffUpdate() { unschedule(&QuestWaveModel::buffUpdate); }

// --- tutorial ------------------------------------------------------------------------------

bool QuestWaveModel::isTutorialActionTurn() const { return m_selfTurnCnt == 1 || m_selfTurnCnt == 2; }

// Runs before the turn is counted, so m_selfTurnCnt is the number of turns already played: 0 in
// wave 1 picks group 1, 1 picks group 8, and 0 in wave 2 picks group 10. Other turns return false
// and the caller goes on without a narration.
bool QuestWaveModel::playSelfBannerNarration()
{
    if (m_waveNo == 1 && m_selfTurnCnt == 0) {
        return playTutorialNarration(SELF_BANNER, kNarrationFirstTurn);
    }
    if (m_waveNo == 1 && m_selfTurnCnt == 1) {
        return playTutorialNarration(SELF_BANNER, kNarrationSecondTurn);
    }
    if (m_waveNo == 2 && m_selfTurnCnt == 0) {
        return playTutorialNarration(SELF_BANNER, kNarrationSecondWave);
    }
    return false;
}

bool QuestWaveModel::playSelfActionNarration()
{
    // Set also for a card without a narration: the tutorial goes on to its
    // next action as after one.
    m_narrationReturnState = SELF_ACTION_LOG;
    if (m_questCardSelfModel == nullptr) {
        return false;
    }
    const std::vector<QuestCardSprite*> cards = m_questCardSelfModel->getQuestCardSpriteList();
    // The index counts the actions already begun in this turn and also picks the card: 0 is the
    // first one. With only two cards, the third action has index 2, falls outside the list and
    // plays without a narration.
    if (m_tutorialActionIndex < 0 || m_tutorialActionIndex >= static_cast<int>(cards.size())) {
        return false;
    }
    const int order = narrationOfCard(cards[static_cast<std::size_t>(m_tutorialActionIndex)]->getCardId());
    return order != 0 && playTutorialNarration(SELF_ACTION_LOG, order);
}

bool QuestWaveModel::playEnemyBannerNarration()
{
    // The first player turn leaves the index at 3. Without this reset, stepTutorialSelfMove would
    // take turn 2 as finished before its first action.
    m_tutorialActionIndex = 0;
    return playTutorialNarration(ENEMY_BANNER, kNarrationEnemyTurn);
}

bool QuestWaveModel::playTutorialNarration(int returnState, int order)
{
    // Kept also when no overlay shows: the caller then goes on as the
    // narration's end would.
    m_narrationReturnState = returnState;
    QuestTutorialNarrationPlayer* player = QuestTutorialNarrationPlayer::getInstance();
    // Leaves before the update is stopped, so there is nothing to start again on this path.
    if (player == nullptr || m_layer == nullptr) {
        return false;
    }
    // Stopped first: an overlay may end at once and start the update again.
    stopUpdate();
    if (player->playTutorialNarration(m_layer, order, this)) {
        return true;
    }
    // No overlay came up, so no callback will restart the update; it has to be put back here.
    schedule(&QuestWaveModel::update, kUpdateInterval);
    return false;
}

void QuestWaveModel::stepTutorialSelfMove()
{
    // After the third action the turn joins the normal path. SELF_ACTION then waits for the
    // animation that is still playing and goes on to the effects.
    if (m_tutorialActionIndex >= kTutorialActionCount) {
        m_waveBattleState = SELF_ACTION;
        return;
    }
    // The first action of a turn follows the banner's narration, when no action of this turn has
    // played yet. The return state is still SELF_BANNER then, which lets the action start whatever
    // the playback says about ACTION.
    if (playback()->isAnimationFinished(QuestBattlePlayback::ACTION) || m_narrationReturnState == SELF_BANNER) {
        // In turn 1 continueTutorialAction raises the index, after the card's narration. Turn 2
        // does not pass through there, so it is raised here: 0 to 1, 1 to 2, 2 to 3, and the next
        // call ends the turn.
        if (m_selfTurnCnt == 2) {
            ++m_tutorialActionIndex;
        }
        executeSelfAttackTutorial();
    }
}

// The tutorial's way out of the player's banner, taken at once when no narration shows and
// otherwise from narrationEndCallBack. It does the same work as the end of stepSelfBanner.
void QuestWaveModel::continueAfterSelfBanner()
{
    if (m_questCardEnemyModel != nullptr) {
        m_questCardEnemyModel->updateStatusTurnSwitch();
    }
    playback()->initAnimation(QuestBattlePlayback::TURN_SWITCH);
    executeSelfAttackSortResult();
    // Wave 2 has had its narration by now, so the rest of the battle runs as a normal one.
    if (m_waveNo > 1) {
        m_tutorialFlag = false;
    }
}

void QuestWaveModel::continueTutorialAction()
{
    // Ends the turn without playing when three actions have already been made. On the usual way
    // the index is 0 to 2 here, because stepTutorialSelfMove catches 3 first.
    if (m_tutorialActionIndex >= kTutorialActionCount && isOperateAll(m_questCardSelfModel) && m_selfTurnCnt == 1) {
        m_waveBattleState = SELF_ACTION;
        return;
    }
    // Raised before the animation starts, so the next stepTutorialSelfMove sees this action as
    // made: 0 becomes 1 with the first card, and 3 after the third ends the turn.
    ++m_tutorialActionIndex;
    m_waveBattleState = SELF_MOVE;
    playback()->executeActionAnimationSelf();
}

// Like the end of stepEnemyBanner, but with the tutorial's enemy move.
void QuestWaveModel::continueAfterEnemyBanner()
{
    if (m_questCardSelfModel != nullptr) {
        m_questCardSelfModel->updateStatusTurnSwitch();
    }
    playback()->initAnimation(QuestBattlePlayback::TURN_SWITCH);
    executeEnemyMoveTutorial();
}

// Called by the overlay when its last panel is done, while the update is stopped.
// m_narrationReturnState, set before the overlay opened, tells which phase to take up.
void QuestWaveModel::narrationEndCallBack()
{
    switch (m_narrationReturnState) {
    case ENEMY_BANNER:
        continueAfterEnemyBanner();
        break;
    case SELF_ACTION_LOG:
        continueTutorialAction();
        break;
    case SELF_BANNER:
        continueAfterSelfBanner();
        break;
    default:
        break;
    }
    // Comes after the switch so that the first tick already finds the new state. If the enemy
    // move's script failed in there, that tick finds SCRIPT_ERROR and stops the update again.
    executeUpdate(false);
    eng::log("velkaris::QuestWaveModel::narrationEndCallBack");
}

// --- helpers --------------------------------------------------------------------------------

int QuestWaveModel::getWaveCount() const
{
    // Without a delegate the count is 0; it is used for the wave banner and the trace, not to
    // decide which wave is the last.
    return m_questBattleModelDelegate != nullptr ? m_questBattleModelDelegate->getBattleMaxWaveVal() : 0;
}

// May be null; the callers test it and treat null like a script that gave no summary.
QuestBattleScriptBridge* QuestWaveModel::scripts() const { return QuestBattleScriptBridge::getInstance(); }

// Unlike scripts(), the result is used without a null test, so a playback must be installed before
// the first tick.
QuestBattlePlayback* QuestWaveModel::playback() const { return QuestBattlePlayback::getInstance(); }

// After false the caller must return at once: a state set later would overwrite SCRIPT_ERROR, and
// the wave would go on without a summary.
bool QuestWaveModel::acceptScriptResult(const void* summary)
{
    if (summary != nullptr) {
        return true;
    }
    m_waveBattleState = SCRIPT_ERROR;
    return false;
}

} // namespace velkaris
