#include "battle/model/QuestBattlePlayback.h"

namespace velkaris {

namespace {

// Plays nothing and is always finished.
class NoPlayback final : public QuestBattlePlayback {
public:
    void initAnimation(Model) override {}
    // Has to be true: a caller that waits for an animation to end would otherwise wait forever, as
    // nothing here ever runs.
    bool isAnimationFinished(Model) override { return true; }
    void executeWaveStartAnimation(eng::Node*, int, int) override {}
    void initVarEffectEndAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*,
                                   VarEffectEndCharacterLogSummary*) override
    {
    }
    void executeVarEffectEndAnimation() override {}
    void executeTurnSwitchAnimation(eng::Node*, int) override {}
    void initAttackSortInitAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*,
                                     QuestBattleModelDelegate*) override
    {
    }
    void executeAttackSortInitAnimation() override {}
    void initActionAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*, QuestCardModel*,
                             ActionCharacterLogSummary*, bool) override
    {
    }
    void executeActionAnimationSelf() override {}
    void updateBuffPlayTimer(float) override {}
    void initVarEffectStartAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*, QuestCardModel*,
                                     ActionCharacterLogSummary*, bool) override
    {
    }
    void executeVarEffectStartAnimationSelf() override {}
    void initTurnBehindAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*, TurnBehindLogSummary*) override {}
    void executeTurnBehindAnimation() override {}
    void initLineNarrationAnimation(eng::Node*, LineNarrationLogSummary*) override {}
    void executeLineNarrationAnimation() override {}
    void executeGameClearAnimation(eng::Node*) override {}
    void executeWaveWinAnimation(eng::Node*) override {}
    void executeGameOverAnimation(eng::Node*) override {}
};

// One object can serve everyone because it holds no state.
NoPlayback s_noPlayback;
QuestBattlePlayback* s_playback = nullptr;

} // namespace

QuestBattlePlayback* QuestBattlePlayback::getInstance() { return s_playback != nullptr ? s_playback : &s_noPlayback; }

// Only the pointer is kept, and the playback set before is not deleted. Whoever sets one must keep
// it alive while it is in use, and pass null before destroying it, which brings the silent
// playback back.
void QuestBattlePlayback::setInstance(QuestBattlePlayback* playback) { s_playback = playback; }

} // namespace velkaris
