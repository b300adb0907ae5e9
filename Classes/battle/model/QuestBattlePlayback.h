#pragma once

namespace eng {
class Node;
}

namespace velkaris {

class ActionCharacterLogSummary;
class LineNarrationLogSummary;
class QuestBattleModelDelegate;
class QuestCardModel;
class QuestMassNormalModel;
class TurnBehindLogSummary;
class VarEffectEndCharacterLogSummary;

// The battle log playback as the wave model drives it: one animation model
// per kind (each a process-wide singleton of the playback), started through
// its init and execute operations and polled with isAnimationFinished on the
// wave's ticks. The battle scene installs an implementation that forwards to
// the models' singletons; until then a playback of nothing answers every
// poll with finished, so a wave goes on.
class QuestBattlePlayback {
public:
    enum Model : int {
        WAVE_START,       // QuestWaveStartAnimationModel
        VAR_EFFECT_END,   // QuestVarEffectEndAnimationModel
        TURN_SWITCH,      // QuestTurnSwitchAnimationModel
        ATTACK_SORT_INIT, // QuestAttackSortInitAnimationModel
        ACTION,           // QuestAnimationModel
        VAR_EFFECT_START, // QuestVarEffectStartAnimationModel
        TURN_BEHIND,      // QuestTurnBehindAnimationModel
        LINE_NARRATION,   // LineNarrationAnimationModel
        GAME_CLEAR,       // QuestGameClearAnimationModel
        WAVE_WIN,         // QuestWaveWinAnimationModel
        GAME_OVER,        // QuestGameOverAnimationModel
    };

    // The playback in use: the installed one, else the playback of nothing.
    static QuestBattlePlayback* getInstance();
    // Null goes back to the playback of nothing.
    static void setInstance(QuestBattlePlayback* playback);

    // init() of the models that take no arguments: WAVE_START, TURN_SWITCH,
    // GAME_CLEAR, WAVE_WIN and GAME_OVER.
    virtual void initAnimation(Model model) = 0;
    virtual bool isAnimationFinished(Model model) = 0;

    // The wave number banner (the last-battle banner on the last wave).
    virtual void executeWaveStartAnimation(eng::Node* layer, int waveNo, int waveCount) = 0;
    virtual void initVarEffectEndAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cards,
                                           VarEffectEndCharacterLogSummary* summary) = 0;
    virtual void executeVarEffectEndAnimation() = 0;
    // side 0 the player's turn banner, 1 the enemies'.
    virtual void executeTurnSwitchAnimation(eng::Node* layer, int side) = 0;
    virtual void initAttackSortInitAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cards,
                                             QuestBattleModelDelegate* delegate) = 0;
    virtual void executeAttackSortInitAnimation() = 0;
    // The acting side's cards come first.
    virtual void initActionAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* actingSide,
                                     QuestCardModel* otherSide, ActionCharacterLogSummary* summary, bool tutorial) = 0;
    virtual void executeActionAnimationSelf() = 0;
    // Every frame while an action log plays: starts queued buff effects.
    virtual void updateBuffPlayTimer(float dt) = 0;
    virtual void initVarEffectStartAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* actingSide,
                                             QuestCardModel* otherSide, ActionCharacterLogSummary* summary,
                                             bool tutorial) = 0;
    virtual void executeVarEffectStartAnimationSelf() = 0;
    // Given the cards of the side that did not just act.
    virtual void initTurnBehindAnimation(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cards,
                                         TurnBehindLogSummary* summary) = 0;
    virtual void executeTurnBehindAnimation() = 0;
    virtual void initLineNarrationAnimation(eng::Node* layer, LineNarrationLogSummary* summary) = 0;
    virtual void executeLineNarrationAnimation() = 0;
    virtual void executeGameClearAnimation(eng::Node* layer) = 0;
    virtual void executeWaveWinAnimation(eng::Node* layer) = 0;
    virtual void executeGameOverAnimation(eng::Node* layer) = 0;

protected:
    ~QuestBattlePlayback() = default;
};

} // namespace velkaris
