/*
 * Declares the playback that turns the battle's log operations into animations on screen, behind
 * the QuestBattlePlayback interface. Callers work through that interface and name a kind of
 * animation by its Model value. The kinds with an init of their own get their data there and are
 * started without arguments or with none but the layer; the rest are reset by initAnimation and
 * receive their data when started.
 */
#pragma once

#include "battle/model/QuestBattlePlayback.h"

namespace velkaris {

// The battle log playback the wave model drives: each operation goes to the
// animation model of its kind (their process-wide instances). The battle
// scene puts it in place with
//     QuestBattlePlayback::setInstance(QuestBattleAnimationPlayback::getInstance());
class QuestBattleAnimationPlayback final : public QuestBattlePlayback {
public:
    // The process-wide instance, made on first use and never freed.
    static QuestBattleAnimationPlayback* getInstance();

    // Has an effect only for WAVE_START, TURN_SWITCH, GAME_CLEAR, WAVE_WIN and GAME_OVER.
    void initAnimation(Model model) override;
    // Meant to be polled: it only reads the state of the model and returns at once. A value
    // without a model counts as finished.
    bool isAnimationFinished(Model model) override;
    void executeWaveStartAnimation(eng::Node* layer, int waveNo, int waveCount) override;
    void initVarEffectEndAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cards,
                                   VarEffectEndCharacterLogSummary* summary) override;
    void executeVarEffectEndAnimation() override;
    // side is read as QuestTurnSwitchAnimationModel::SIDE_TYPE, without a range check.
    void executeTurnSwitchAnimation(eng::Node* layer, int side) override;
    void initAttackSortInitAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cards,
                                     QuestBattleModelDelegate* delegate) override;
    void executeAttackSortInitAnimation() override;
    void initActionAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* actingSide,
                             QuestCardModel* otherSide, ActionCharacterLogSummary* summary, bool tutorial) override;
    void executeActionAnimationSelf() override;
    // Serves the action animation only, not the variable effect ones.
    void updateBuffPlayTimer(float dt) override;
    void initVarEffectStartAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* actingSide,
                                     QuestCardModel* otherSide, ActionCharacterLogSummary* summary,
                                     bool tutorial) override;
    void executeVarEffectStartAnimationSelf() override;
    void initTurnBehindAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cards,
                                 TurnBehindLogSummary* summary) override;
    void executeTurnBehindAnimation() override;
    void initLineNarrationAnimation(eng::Node* layer, LineNarrationLogSummary* summary) override;
    void executeLineNarrationAnimation() override;
    void executeGameClearAnimation(eng::Node* layer) override;
    void executeWaveWinAnimation(eng::Node* layer) override;
    void executeGameOverAnimation(eng::Node* layer) override;

private:
    // Private, so that getInstance is the one way to obtain an object and callers share the same
    // one.
    QuestBattleAnimationPlayback() = default;
};

} // namespace velkaris
