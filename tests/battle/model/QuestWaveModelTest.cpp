/*
 * Drives a battle wave through its numbered states and checks the state, the calls made on the way
 * and when the ticks stop. startWave builds the sides, the cards and the wave on the stage, while
 * script, playback, narration and delegate are doubles built around one journal that the tests
 * read. A typical step finishes one playback model and then runs frames until the wave has updated
 * once. A table of rows describes a normal turn, and walkTo reuses it to bring a wave to a given
 * state. The tutorial tests extend the fixture with steps that end a narration.
 */
#include "BattleStage.h"
#include "WaveDoubles.h"

#include "battle/model/QuestWaveModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using velkaris::QuestBattlePlayback;
using velkaris::QuestCardModel;
using velkaris::QuestCardSprite;
using velkaris::QuestWaveModel;
using Model = velkaris::QuestBattlePlayback::Model;

const auto kSelf = QuestCardSprite::SIDE_TYPE_SELF;
const auto kEnemy = QuestCardSprite::SIDE_TYPE_ENEMY;

// A wave that counts its ticks; tests may also put it in the states no step
// enters.
class TickingWave : public QuestWaveModel {
public:
    // The wave is autoreleased, so the caller has to give it a parent soon; startWave adds it to
    // the layer.
    static TickingWave* make()
    {
        auto* wave = new TickingWave();
        wave->init();
        wave->autorelease();
        return wave;
    }
    // The count goes up before the base class runs, so tick can tell that an update took place
    // even if it left the state unchanged or stopped the wave.
    void update(float dt) override
    {
        ++ticks;
        QuestWaveModel::update(dt);
    }
    using QuestWaveModel::setWaveBattleState;
    int ticks = 0;
};

// One step of the table: what the script and playback answer before the
// tick, the state after it and the calls it made.
struct Row {
    int from;
    // Runs just before the tick, typically to finish the animation the wave is waiting for.
    std::function<void()> arrange;
    int to;
    // Calls that must appear during the step. Further calls are allowed and their order is not
    // checked.
    std::vector<std::string> calls;
    // Ticks the step may take (the enemies' moves take a few).
    int maxTicks = 1;
};

class QuestWaveModelTest : public BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        // The doubles go in through static instances, so they must be in place before startWave
        // creates a wave that asks for them.
        velkaris::QuestBattleScriptBridge::setInstance(&m_script);
        QuestBattlePlayback::setInstance(&m_playback);
        velkaris::QuestTutorialNarrationPlayer::setInstance(&m_narration);
    }

    void TearDown() override
    {
        // The doubles are members of the fixture and die with it. Resetting the instances keeps a
        // later test from reaching a destroyed object.
        velkaris::QuestBattleScriptBridge::setInstance(nullptr);
        QuestBattlePlayback::setInstance(nullptr);
        velkaris::QuestTutorialNarrationPlayer::setInstance(nullptr);
        BattleStage::TearDown();
    }

    // A wave as the preparation step and the battle screen set it up, running.
    void startWave(int waveNo = 1, bool lastWave = false, bool tutorial = false,
                   const std::vector<int>& selfCardIds = {0})
    {
        // Some tests start several waves in one run. The nodes of the one before leave the stage
        // first, so an old wave does not keep ticking beside the new one.
        for (eng::Node* node : m_built) {
            node->removeFromParent();
        }
        m_built.clear();
        m_grid->init();
        // From here on the journal belongs to this wave, so count starts from zero. The narration
        // double is not reset, and its list of played narrations goes on growing.
        m_journal.clear();
        m_self = addSide(kSelf);
        m_enemies = addSide(kEnemy);
        m_built = {m_self, m_enemies};
        // The playback double was constructed with this map and needs it to write "self" or
        // "enemy" in its journal lines. The sides are new objects, so the map is filled again.
        m_sides = {{m_self, "self"}, {m_enemies, "enemy"}};
        m_selfCards.clear();
        for (std::size_t i = 0; i < selfCardIds.size(); ++i) {
            // Player cards take the squares from 31 onwards in the bottom row, so four cards stand
            // on 31 to 34, and the enemy stands on 3 in the top row.
            m_selfCards.push_back(addCard(m_self, kSelf, 31 + static_cast<int>(i), 300, selfCardIds[i]));
            m_built.push_back(m_selfCards.back());
        }
        m_enemy = addCard(m_enemies, kEnemy, 3);
        m_built.push_back(m_enemy);
        m_wave = TickingWave::make();
        m_wave->setTutorialFlag(tutorial);
        m_wave->setQuestBattleModelDelegate(&m_delegate);
        m_wave->setEnemyId(7);
        m_wave->setBgmPath("bgm/battle");
        m_wave->setWaveNo(waveNo);
        m_wave->setLastWave(lastWave);
        m_wave->setQuestMassModel(m_grid);
        m_wave->setQuestCardSelfModel(m_self);
        m_wave->setQuestCardEnemyModel(m_enemies);
        m_wave->setLayer(m_layer);
        m_layer->addChild(m_wave, -20);
        m_built.push_back(m_wave);
        // Starts the ticks last, once cards, board and delegate are set. The wave is still in
        // state 0 when startWave returns.
        m_wave->executeUpdate(false);
    }

    // Frames until the wave's next tick; false when none came (the update is
    // stopped).
    bool tick()
    {
        // The wave updates about every 0.1 s and the stage runs about 60 frames a second, so a
        // tick comes after some 6 frames. The limit of 30 leaves room and still ends the loop when
        // the wave is stopped.
        const int before = m_wave->ticks;
        for (int i = 0; i < 30 && m_wave->ticks == before; ++i) {
            frame();
        }
        return m_wave->ticks != before;
    }

    int state() const { return m_wave->getWaveBattleState(); }
    bool running() const { return m_wave->isScheduled(&QuestWaveModel::update); }
    void finish(Model model) { m_playback.finish(model); }

    // One player turn and one enemy turn of a normal wave.
    std::vector<Row> normalTurn()
    {
        auto nothing = [] {};
        // Returns a function that finishes the given model later, when the row is played, and not
        // while the table is being built.
        auto done = [this](Model model) { return [this, model] { finish(model); }; };
        // States 0 and 1 belong to the opening of the wave. The turn proper runs from 8 to 27 and
        // then returns to 8, so a second turn would start at the third row. In state 10 the wave
        // waits for the player's cards to be done, not for an animation.
        return {
            {0, nothing, 1, {"initAnimation WAVE_START", "executeWaveStartAnimation(1, 3)"}},
            {1, done(QuestBattlePlayback::WAVE_START), 8,
             {"createVarEffectEndAiLogSelfAction", "initVarEffectEndAnimation(self)", "executeVarEffectEndAnimation"}},
            {8, done(QuestBattlePlayback::VAR_EFFECT_END), 9,
             {"initAnimation TURN_SWITCH", "executeTurnSwitchAnimation(0)"}},
            {9, done(QuestBattlePlayback::TURN_SWITCH), 12,
             {"initAttackSortInitAnimation(self)", "executeAttackSortInitAnimation"}},
            {12, done(QuestBattlePlayback::ATTACK_SORT_INIT), 10, {"showHeaderMenuButton"}},
            {10, [this] { m_self->endOperateAll(); }, 11, {"hideHeaderMenuButton", "createAiLogSelfAction(1, 0)"}},
            {11, nothing, 13, {"initActionAnimation(self, enemy, 0)", "executeActionAnimationSelf"}},
            {13, done(QuestBattlePlayback::ACTION), 14,
             {"initVarEffectStartAnimation(self, enemy, 0)", "executeVarEffectStartAnimationSelf"}},
            {14, done(QuestBattlePlayback::VAR_EFFECT_START), 15,
             {"createTurnBehindAiLogSelfAction", "initTurnBehindAnimation(enemy)", "executeTurnBehindAnimation"}},
            {15, done(QuestBattlePlayback::TURN_BEHIND), 19,
             {"createVarEffectEndAiLogEnemyAction", "initVarEffectEndAnimation(enemy)"}},
            {19, done(QuestBattlePlayback::VAR_EFFECT_END), 20,
             {"createNarrationLogEnemyAction", "initLineNarrationAnimation", "executeLineNarrationAnimation"}},
            {20, done(QuestBattlePlayback::LINE_NARRATION), 21, {"executeTurnSwitchAnimation(1)"}},
            {21, done(QuestBattlePlayback::TURN_SWITCH), 22, {"initAnimation TURN_SWITCH", "createAiLogEnemyMove"}},
            {22, nothing, 23, {"createAiLogEnemyAction(1, 0, 0)"}, 5},
            {23, nothing, 25, {"initActionAnimation(enemy, self, 0)", "executeActionAnimationSelf"}},
            {25, done(QuestBattlePlayback::ACTION), 26, {"initVarEffectStartAnimation(enemy, self, 0)"}},
            {26, done(QuestBattlePlayback::VAR_EFFECT_START), 27,
             {"createTurnBehindAiLogEnemyAction", "initTurnBehindAnimation(self)"}},
            {27, done(QuestBattlePlayback::TURN_BEHIND), 8, {"createVarEffectEndAiLogSelfAction"}},
        };
    }

    // Plays one row: the answers, then the tick (or the few it may take).
    void play(const Row& row)
    {
        row.arrange();
        tick();
        // Starts at 1 because one tick has been spent already. Extra ticks stop as soon as the
        // state changes, so a row can't run on into the next step.
        for (int i = 1; i < row.maxTicks && state() == row.from; ++i) {
            tick();
        }
    }

    // Walks the normal turn until the wave stands in that state.
    void walkTo(int wanted)
    {
        // Works on a fresh wave, since the rows are played from state 0 onwards. The state is
        // tested before each row, so the wave is left on entering the wanted state, with that
        // state's own animation still open.
        for (const Row& row : normalTurn()) {
            if (state() == wanted) {
                return;
            }
            play(row);
        }
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with the wrong state and reports more failures.
        ASSERT_EQ(state(), wanted);
    }

    // start is a journal size noted earlier; the result holds the lines written since then.
    std::vector<std::string> journalSince(std::size_t start) const
    {
        return std::vector<std::string>(m_journal.begin() + static_cast<long>(start), m_journal.end());
    }

    // Counts exact matches over the whole journal, which startWave empties, so arguments in a line
    // must match too.
    int count(const std::string& line) const
    {
        return static_cast<int>(std::count(m_journal.begin(), m_journal.end(), line));
    }

    // Declared before the doubles because members are initialised in this order, and the journal
    // and m_sides are handed to them in their initialisers.
    Journal m_journal;
    std::map<const QuestCardModel*, std::string> m_sides;
    FakeBattleScript m_script{m_journal};
    FakePlayback m_playback{m_journal, m_sides};
    FakeNarration m_narration{m_journal};
    FakeBattleDelegate m_delegate{m_journal};
    std::vector<eng::Node*> m_built;
    // These pointers are replaced by each startWave. A pointer copied before that call refers to
    // the former wave's nodes.
    QuestCardModel* m_self = nullptr;
    QuestCardModel* m_enemies = nullptr;
    std::vector<QuestCardSprite*> m_selfCards;
    QuestCardSprite* m_enemy = nullptr;
    TickingWave* m_wave = nullptr;
};

TEST_F(QuestWaveModelTest, ANormalTurnWalksTheTable)
{
    startWave();
    EXPECT_EQ(state(), QuestWaveModel::WAVE_INIT);
    EXPECT_FALSE(m_wave->isEvenSelfTurn());
    EXPECT_FALSE(m_wave->isOddSelfTurn()) << "no player turn yet";
    for (const Row& row : normalTurn()) {
        SCOPED_TRACE("from state " + std::to_string(row.from));
        // The rows build on each other, so after a wrong state the remaining ones would say
        // nothing and the test ends.
        ASSERT_EQ(state(), row.from);
        // The player may operate cards in SELF_MOVE alone, which is state 10 in the table.
        EXPECT_EQ(m_wave->isOperation(), row.from == QuestWaveModel::SELF_MOVE);
        const std::size_t start = m_journal.size();
        const int scriptCalls = m_script.scriptCalls;
        play(row);
        EXPECT_EQ(state(), row.to);
        EXPECT_LE(m_script.scriptCalls - scriptCalls, 1) << "at most one script call a step";
        const std::vector<std::string> calls = journalSince(start);
        for (const std::string& call : row.calls) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
        }
        // Leaving 12 opens the move phase: the turn counter rises from 0 to 1 and the cards can be
        // operated again.
        if (row.from == QuestWaveModel::SELF_ATTACK_SORT) {
            EXPECT_EQ(m_wave->getSelfTurnCnt(), 1) << "counted when the move phase opens";
            EXPECT_TRUE(m_wave->isOddSelfTurn());
            EXPECT_FALSE(m_selfCards[0]->isOperated());
        }
        // When the player banner ends, the attack order appears on the player's cards and not on
        // the enemy's. After the enemy banner it is the other way round.
        if (row.from == QuestWaveModel::SELF_BANNER) {
            EXPECT_EQ(m_selfCards[0]->getOrderLabel()->getString(), "1");
            EXPECT_FALSE(m_enemy->getOrderLabel()->isVisible());
        }
        if (row.from == QuestWaveModel::ENEMY_BANNER) {
            EXPECT_EQ(m_wave->getEnemyTurnCnt(), 1);
            EXPECT_FALSE(m_selfCards[0]->getOrderLabel()->isVisible());
            EXPECT_TRUE(m_enemy->getOrderLabel()->isVisible());
        }
    }
    EXPECT_TRUE(running());
    // One player turn and one enemy turn have been counted, 1 + 1 = 2. The wave is back in state 8
    // but has not opened the second player turn yet.
    EXPECT_EQ(m_wave->getTotalTurnCnt(), 2);
    EXPECT_TRUE(m_wave->isOddEnemyTurn());
    EXPECT_TRUE(m_wave->isOddTurn(1));
    EXPECT_FALSE(m_wave->isEvenTurn(2));
    // Each summary carries the battle model's delegate for the playback's drops.
    EXPECT_EQ(m_script.lastAction->getQuestBattleModelDelegate(), &m_delegate);
    EXPECT_EQ(m_script.lastTurnBehind->getQuestBattleModelDelegate(), &m_delegate);
    EXPECT_EQ(m_script.lastNarration->getQuestBattleModelDelegate(), &m_delegate);
}

TEST_F(QuestWaveModelTest, AWonWaveRestsIn17AndTheLastWonWaveIn18)
{
    struct Case {
        bool lastWave;
        Model banner;
        const char* execute;
        int rest;
    };
    for (const Case& c : {Case{false, QuestBattlePlayback::WAVE_WIN, "executeWaveWinAnimation", 17},
                          Case{true, QuestBattlePlayback::GAME_CLEAR, "executeGameClearAnimation", 18}}) {
        SCOPED_TRACE(c.rest);
        startWave(1, c.lastWave);
        walkTo(QuestWaveModel::SELF_ACTION);
        // The enemy dies while the player's actions still play. The wave takes note when they end
        // and goes to WAVE_CLEAR in place of state 14.
        m_enemy->instantDeath();
        finish(QuestBattlePlayback::ACTION);
        tick();
        EXPECT_EQ(state(), QuestWaveModel::WAVE_CLEAR);
        EXPECT_EQ(count(c.execute), 1);
        // The first of two ticks without an answer from the playback; the wave has to wait for its
        // banner.
        tick();
        EXPECT_EQ(state(), QuestWaveModel::WAVE_CLEAR) << "until the banner ends";
        finish(c.banner);
        tick();
        EXPECT_EQ(state(), c.rest);
        // The banner's animation is initialised once when it starts and once more when it has
        // ended, which makes 2.
        EXPECT_EQ(count("initAnimation " + FakePlayback::name(c.banner)), 2);
        EXPECT_FALSE(running());
        // A stopped wave gives no tick within the 30 frames, so tick answers false.
        EXPECT_FALSE(tick());
    }
}

TEST_F(QuestWaveModelTest, TheClearCheckRunsOnEveryTickOfThePlayerBanner)
{
    startWave();
    walkTo(QuestWaveModel::SELF_BANNER);
    // TURN_SWITCH is not finished here, so the wave waits in the banner. It still has to see the
    // dead enemy on the next tick, without the banner ending first.
    tick();
    EXPECT_EQ(state(), QuestWaveModel::SELF_BANNER);
    // End-of-turn effects killed the last enemy: no move phase.
    m_enemy->instantDeath();
    tick();
    EXPECT_EQ(state(), QuestWaveModel::WAVE_CLEAR);
    EXPECT_EQ(count("executeWaveWinAnimation"), 1);
    // The counter rises when the move phase opens, which does not happen here, so it stays at 0.
    EXPECT_EQ(m_wave->getSelfTurnCnt(), 0);
}

TEST_F(QuestWaveModelTest, ALostBattleRestsIn29)
{
    // Defeat is found in two places: when the enemy's actions end (25) and when the effects at the
    // end of the enemy's turn are done (27). Each waits for its own model, which is why the finish
    // below depends on the state.
    for (int at : {25, 27}) {
        SCOPED_TRACE(at);
        startWave();
        walkTo(at);
        m_selfCards[0]->instantDeath();
        finish(at == 25 ? QuestBattlePlayback::ACTION : QuestBattlePlayback::TURN_BEHIND);
        tick();
        EXPECT_EQ(state(), QuestWaveModel::GAME_OVER);
        EXPECT_EQ(count("executeGameOverAnimation"), 1);
        finish(QuestBattlePlayback::GAME_OVER);
        tick();
        EXPECT_EQ(state(), QuestWaveModel::QUEST_LOST);
        EXPECT_FALSE(running());
    }
}

TEST_F(QuestWaveModelTest, ANullSummaryFromAnyScriptCallIsAScriptError)
{
    // at is the state from which the step makes the call, so the wave can be brought there before
    // the call fails.
    struct Case {
        const char* call;
        int at;
    };
    const std::vector<Case> cases = {
        {"createVarEffectEndAiLogSelfAction", 1}, {"createAiLogSelfAction", 10},
        {"createTurnBehindAiLogSelfAction", 14},  {"createVarEffectEndAiLogEnemyAction", 15},
        {"createNarrationLogEnemyAction", 19},    {"createAiLogEnemyMove", 21},
        {"createAiLogEnemyAction", 22},           {"createTurnBehindAiLogEnemyAction", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Set before the wave starts and replaced for each case, so that one call fails while the
        // others answer as usual and walkTo can get as far as the wanted state.
        m_script.failing = {c.call};
        startWave();
        walkTo(c.at);
        // Finds the one row that leaves this state and plays it, with its own arrangement and tick
        // limit; 22 may need several ticks.
        for (const Row& row : normalTurn()) {
            if (row.from == c.at) {
                play(row);
                break;
            }
        }
        EXPECT_EQ(state(), QuestWaveModel::SCRIPT_ERROR);
        // The failing step just changes the state. The ticks end with the next update, so the
        // error state can be seen for one tick while the wave is still running.
        EXPECT_TRUE(running()) << "stopped on the next tick";
        tick();
        EXPECT_FALSE(running());
        EXPECT_EQ(state(), QuestWaveModel::SCRIPT_ERROR);
    }
    m_script.failing.clear();

    // No script bridge at all counts the same.
    velkaris::QuestBattleScriptBridge::setInstance(nullptr);
    startWave();
    // The step from 0 to 1 needs no script, so the wave first fails when the opening banner has
    // ended and the timed effects are asked for.
    tick();
    finish(QuestBattlePlayback::WAVE_START);
    tick();
    EXPECT_EQ(state(), QuestWaveModel::SCRIPT_ERROR);
}

TEST_F(QuestWaveModelTest, AnActionAnimationThatNeverEndsIsReleasedAfterNineSeconds)
{
    // 13 holds the player's actions and 25 the enemy's; both share the same time limit.
    for (int at : {13, 25}) {
        SCOPED_TRACE(at);
        startWave();
        walkTo(at);
        EXPECT_TRUE(m_wave->isScheduled(&QuestWaveModel::buffUpdate));
        int ticks = 0;
        // ACTION is not finished here, so time alone can end the state. The limit of 200 keeps the
        // test from hanging if it does not.
        while (state() == at && ticks < 200) {
            tick();
            ++ticks;
        }
        // At about 0.1 s per update, 9.0 s take 90 ticks. Rounding in the summed time can add one
        // more, hence the tolerance of 1.
        EXPECT_NEAR(ticks, 91, 1) << "the first tick at or after 9.0 s of update time";
        EXPECT_EQ(state(), at + 1);
        EXPECT_FALSE(m_wave->isScheduled(&QuestWaveModel::buffUpdate));
    }
}

TEST_F(QuestWaveModelTest, BuffTimersGetEveryFrameWhileTheActionsPlay)
{
    startWave();
    walkTo(QuestWaveModel::SELF_ACTION);
    const int before = m_playback.buffTimerCalls;
    // Half a second gives about 30 frames but only about 5 wave ticks, so a count near 30 shows
    // that buffUpdate runs per frame and not with the slower update.
    runFor(0.5);
    EXPECT_NEAR(m_playback.buffTimerCalls - before, 30, 2) << "every frame";
    finish(QuestBattlePlayback::ACTION);
    tick();
    const int after = m_playback.buffTimerCalls;
    runFor(0.5);
    EXPECT_EQ(m_playback.buffTimerCalls, after) << "unscheduled when 13 is left";
}

TEST_F(QuestWaveModelTest, APausedWaveKeepsItsState)
{
    startWave();
    walkTo(QuestWaveModel::SELF_ATTACK_SORT);
    m_wave->executePause();
    EXPECT_TRUE(m_wave->isPause());
    // The animation ends during the pause. That answer must not be lost: once the pause is
    // cleared, a single tick is enough to move on.
    finish(QuestBattlePlayback::ATTACK_SORT_INIT);
    tick();
    tick();
    EXPECT_EQ(state(), QuestWaveModel::SELF_ATTACK_SORT);
    m_wave->clearPause();
    tick();
    EXPECT_EQ(state(), QuestWaveModel::SELF_MOVE);
}

TEST_F(QuestWaveModelTest, OnlyACardBothPoisonedAndBurnedKeepsItsColourWhenTheActionsBegin)
{
    // Four cards cover the four combinations: poisoned, burned, both and neither.
    startWave(1, false, false, {0, 0, 0, 0});
    m_selfCards[0]->getQuestCardAbnormalStatusSummary()->getPoison()->setTurn(2);
    m_selfCards[1]->getQuestCardAbnormalStatusSummary()->getBurn()->setTurn(2);
    m_selfCards[2]->getQuestCardAbnormalStatusSummary()->getPoison()->setTurn(2);
    m_selfCards[2]->getQuestCardAbnormalStatusSummary()->getBurn()->setTurn(2);
    // The tint is set before walkTo, so a white card afterwards shows that the wave changed the
    // colour on its way into the action state.
    for (QuestCardSprite* card : m_selfCards) {
        card->setColor(eng::Color3B(120, 0, 160));
    }
    walkTo(QuestWaveModel::SELF_ACTION);
    // The two tests are apart: either status alone still turns the card white.
    EXPECT_EQ(m_selfCards[0]->getColor(), eng::Color3B::WHITE) << "poisoned only";
    EXPECT_EQ(m_selfCards[1]->getColor(), eng::Color3B::WHITE) << "burned only";
    EXPECT_EQ(m_selfCards[2]->getColor(), eng::Color3B(120, 0, 160)) << "both";
    EXPECT_EQ(m_selfCards[3]->getColor(), eng::Color3B::WHITE);
}

TEST_F(QuestWaveModelTest, APaidContinueResumesWithTheNextPlayerTurn)
{
    startWave();
    walkTo(QuestWaveModel::ENEMY_ACTION);
    m_selfCards[0]->instantDeath();
    finish(QuestBattlePlayback::ACTION);
    tick();
    finish(QuestBattlePlayback::GAME_OVER);
    tick();
    // The resume below makes sense from this state alone, so the test ends here if the defeat did
    // not come about.
    ASSERT_EQ(state(), QuestWaveModel::QUEST_LOST);
    ASSERT_FALSE(running());

    // The battle screen restores the cards from their clones, then resumes.
    m_selfCards[0]->tryRevival();
    m_selfCards[0]->addRestRevivalCnt(1);
    m_selfCards[0]->tryRevival();
    const std::size_t start = m_journal.size();
    // Resuming from defeat acts within the call. The script is asked and state 8 entered before
    // another tick comes, so no frame is run before the checks.
    m_wave->executeUpdate(true);
    EXPECT_EQ(state(), QuestWaveModel::SELF_VAR_EFFECT_END);
    EXPECT_EQ(journalSince(start)[0], "createVarEffectEndAiLogSelfAction");
    EXPECT_TRUE(running());
    finish(QuestBattlePlayback::VAR_EFFECT_END);
    tick();
    finish(QuestBattlePlayback::TURN_SWITCH);
    tick();
    finish(QuestBattlePlayback::ATTACK_SORT_INIT);
    tick();
    EXPECT_EQ(state(), QuestWaveModel::SELF_MOVE) << "the player moves again";
    // The turn cut short by the defeat was number 1, so the resumed move phase counts as number 2;
    // the counter does not start over.
    EXPECT_EQ(m_wave->getSelfTurnCnt(), 2);

    // A resume outside defeat only starts the ticks again.
    m_wave->stopUpdate();
    // In SELF_MOVE the same call must not start a new turn, so the state is compared again.
    m_wave->executeUpdate(true);
    EXPECT_EQ(state(), QuestWaveModel::SELF_MOVE);
    EXPECT_TRUE(running());
}

TEST_F(QuestWaveModelTest, TheBeforeSkillPhaseThatNoStepEntersRunsAsDescribed)
{
    startWave();
    // The table of a normal turn goes from 1 straight to 8, so states 2 to 7 can be reached just
    // by setting the state directly.
    m_wave->setWaveBattleState(QuestWaveModel::SELF_BEFORE_SKILL_WAIT);
    // Here the script is asked with a first argument of 2, where the normal turn passes 1. The
    // phase runs from 2 to 7 and then joins the normal turn at 8.
    const std::vector<Row> rows = {
        {2, [this] { finish(QuestBattlePlayback::ATTACK_SORT_INIT); }, 3,
         {"hideHeaderMenuButton", "createAiLogSelfAction(2, 0)", "initActionAnimation(self, enemy, 0)"}},
        {3, [this] { finish(QuestBattlePlayback::ACTION); }, 4, {"initVarEffectStartAnimation(self, enemy, 0)"}},
        {4, [this] { finish(QuestBattlePlayback::VAR_EFFECT_START); }, 5, {}},
        {5, [] {}, 6, {"createAiLogEnemyAction(2, 0, 0)", "initActionAnimation(enemy, self, 0)"}, 4},
        {6, [this] { finish(QuestBattlePlayback::ACTION); }, 7, {"initVarEffectStartAnimation(enemy, self, 0)"}},
        {7, [this] { finish(QuestBattlePlayback::VAR_EFFECT_START); }, 8, {"createVarEffectEndAiLogSelfAction"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        ASSERT_EQ(state(), row.from);
        const std::size_t start = m_journal.size();
        play(row);
        EXPECT_EQ(state(), row.to);
        const std::vector<std::string> calls = journalSince(start);
        for (const std::string& call : row.calls) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
        }
        // The steps that leave 2 and 5 start the actions of the player and of the enemy, and
        // during those the buff timers must run.
        if (row.from == 2 || row.from == 5) {
            EXPECT_TRUE(m_wave->isScheduled(&QuestWaveModel::buffUpdate));
        }
    }
}

// --- the tutorial battle ---------------------------------------------------------------------

// One step of a tutorial script: what happens, then the state expected.
struct TutorialStep {
    // Shown in the trace of a failure, since the same state can occur in several steps of one
    // list.
    const char* what;
    std::function<void()> act;
    int state;
};

class QuestWaveTutorialTest : public QuestWaveModelTest {
protected:
    // Builds the step now and runs it when walk reaches it, so a whole list can be written out
    // before the first tick.
    std::function<void()> tickAfter(Model model)
    {
        return [this, model] {
            finish(model);
            tick();
        };
    }
    // For steps that do not wait for an animation: the wave moves on by itself at the next update.
    std::function<void()> tickOnly()
    {
        return [this] { tick(); };
    }
    // Ends the narration without a tick. The state expected after it must therefore be set by the
    // wave's callback itself.
    std::function<void()> tapThrough()
    {
        return [this] { m_narration.end(); };
    }
    // The enemies' moves take a number of ticks that the test does not fix. Ten is the limit, so a
    // wave that is stuck fails in walk and does not loop on.
    std::function<void()> untilLeaving(int waiting)
    {
        return [this, waiting] {
            for (int i = 0; i < 10 && state() == waiting; ++i) {
                tick();
            }
        };
    }

    void walk(const std::vector<TutorialStep>& steps)
    {
        for (const TutorialStep& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            // Later steps depend on this state, so the walk stops at the first mismatch. The
            // calling test itself goes on after it.
            ASSERT_EQ(state(), step.state);
        }
    }

    // From the wave banner to the player banner's end: held (9) for a
    // narration, else on to the attack order (12).
    std::vector<TutorialStep> toPlayerBanner(int held = 9)
    {
        // held applies to the last step alone. With 9 the wave stays on the banner for a
        // narration; with 12 it has gone on to the attack order.
        return {{"wave banner", tickOnly(), 1},
                {"wave banner ends", tickAfter(QuestBattlePlayback::WAVE_START), 8},
                {"timed effects end", tickAfter(QuestBattlePlayback::VAR_EFFECT_END), 9},
                {"player banner ends", tickAfter(QuestBattlePlayback::TURN_SWITCH), held}};
    }

    // From the end of the player's actions to the enemy banner's end: held
    // (21) for a narration, else on to the enemies' moves (22).
    std::vector<TutorialStep> toEnemyBanner(int held = 21)
    {
        // Starts in 13 with the actions still playing. A held value of 22 means the wave goes on
        // to the enemies' moves without a narration.
        return {{"actions end", tickAfter(QuestBattlePlayback::ACTION), 14},
                {"timed effects start", tickAfter(QuestBattlePlayback::VAR_EFFECT_START), 15},
                {"end of turn", tickAfter(QuestBattlePlayback::TURN_BEHIND), 19},
                {"enemy timed effects end", tickAfter(QuestBattlePlayback::VAR_EFFECT_END), 20},
                {"narration lines", tickAfter(QuestBattlePlayback::LINE_NARRATION), 21},
                {"enemy banner ends", tickAfter(QuestBattlePlayback::TURN_SWITCH), held}};
    }

    // Texts in the order of the cards, not of the attacks: {"1", "3", "2"} means the second card
    // acts last.
    std::vector<std::string> labels() const
    {
        std::vector<std::string> shown;
        for (QuestCardSprite* card : m_selfCards) {
            shown.push_back(card->getOrderLabel()->getString());
        }
        return shown;
    }
};

TEST_F(QuestWaveTutorialTest, TutorialWaveOneNarratesItsFirstTwoPlayerTurns)
{
    // These card ids are ones the narrations react to. Other ids get no narration for the actions,
    // as a later test shows.
    startWave(1, false, true, {50037, 50039, 30100});
    walk(toPlayerBanner());
    EXPECT_FALSE(running()) << "held for narration 1";
    // The order labels are set by the time the narration has ended, since no tick runs between
    // this step and the next check.
    walk({{"narration 1 ends", tapThrough(), 12}});
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(logged("velkaris::QuestWaveModel::narrationEndCallBack"));
    // The actions come one at a time. In 11 the wave prepares an action and may hold for its
    // narration, then it returns to 10, where the action plays. When that has ended it goes to 11
    // for the next card, and after the third one has started it goes to 13.
    walk({
        {"order shown", tickAfter(QuestBattlePlayback::ATTACK_SORT_INIT), 10},
        {"moves done", [this] { m_self->endOperateAll(); tick(); }, 11},
        {"first action", tickOnly(), 11},
        {"narration 4 ends", tapThrough(), 10},
        {"first action plays", tickOnly(), 10},
        {"second tutorial action", tickAfter(QuestBattlePlayback::ACTION), 11},
        {"its narration", tickOnly(), 11},
        {"narration 5 ends", tapThrough(), 10},
        {"third tutorial action", tickAfter(QuestBattlePlayback::ACTION), 11},
        {"its narration", tickOnly(), 11},
        {"narration 6 ends", tapThrough(), 10},
        {"all three started", tickOnly(), 13},
    });
    // Three cards give three tutorial calls. The ordinary call must not be made besides, or the
    // actions would be played twice.
    EXPECT_EQ(count("createAiLogSelfActionTutorial"), 3);
    EXPECT_EQ(count("createAiLogSelfAction(1, 1)"), 0);
    walk(toEnemyBanner());
    EXPECT_FALSE(running()) << "held for narration 7";
    // State 9 appears twice near the end: first when the banner begins, then after it has finished
    // and the wave is held for narration 8. Only the end of that narration leads on to 12.
    walk({
        {"narration 7 ends", tapThrough(), 22},
        {"enemies moved", untilLeaving(22), 23},
        {"enemy actions", tickOnly(), 25},
        {"enemy actions end", tickAfter(QuestBattlePlayback::ACTION), 26},
        {"enemy timed effects", tickAfter(QuestBattlePlayback::VAR_EFFECT_START), 27},
        {"end of enemy turn", tickAfter(QuestBattlePlayback::TURN_BEHIND), 8},
        {"timed effects end", tickAfter(QuestBattlePlayback::VAR_EFFECT_END), 9},
        {"second player banner", tickAfter(QuestBattlePlayback::TURN_SWITCH), 9},
        {"narration 8 ends", tapThrough(), 12},
    });
    EXPECT_EQ(count("createAiLogEnemyMoveTutorial"), 1);
    // The normal turn makes this call with 1, 0, 0; in the tutorial the last two arguments are 1.
    EXPECT_EQ(count("createAiLogEnemyAction(1, 1, 1)"), 1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "3", "2"}));
    // The second turn has no narrations for its actions, so no tap is needed and the wave
    // alternates between 11 and 10 on plain ticks.
    walk({
        {"order shown", tickAfter(QuestBattlePlayback::ATTACK_SORT_INIT), 10},
        {"moves done", [this] { m_self->endOperateAll(); tick(); }, 11},
        {"first action plays", tickOnly(), 10},
        {"second", tickOnly(), 11},
        {"second plays", tickOnly(), 10},
        {"third", tickOnly(), 11},
        {"third plays", tickOnly(), 10},
        {"all three started", tickOnly(), 13},
    });
    // Three calls from the first turn and three from the second, as the journal has not been
    // cleared in between.
    EXPECT_EQ(count("createAiLogSelfActionTutorial"), 6);
    // The list covers the whole test, so it also shows that no narration was repeated or added in
    // the second turn.
    EXPECT_EQ(m_narration.played, (std::vector<int>{1, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(m_wave->isTutorialFlag());
}

TEST_F(QuestWaveTutorialTest, TutorialWaveTwoNarratesOnceAndThenRunsAsANormalWave)
{
    startWave(2, true, true, {50037, 50039, 30100});
    walk(toPlayerBanner());
    walk({{"narration 10 ends", tapThrough(), 12}});
    EXPECT_EQ(m_narration.played, (std::vector<int>{10}));
    // The two flags part here: the first is dropped once the wave's narration is over, so the turn
    // runs as a normal one, while the second stays set.
    EXPECT_FALSE(m_wave->isTutorialFlag());
    EXPECT_TRUE(m_wave->isTutorialBattleFlag()) << "kept for the enemy action call";
    walk({{"order shown", tickAfter(QuestBattlePlayback::ATTACK_SORT_INIT), 10},
          {"moves done", [this] { m_self->endOperateAll(); tick(); }, 11},
          {"normal actions", tickOnly(), 13}});
    // A second argument of 0 is the normal form of the call, made once for the whole turn, in
    // contrast to one tutorial call per card.
    EXPECT_EQ(count("createAiLogSelfAction(1, 0)"), 1);
}

TEST_F(QuestWaveTutorialTest, WithoutANarrationOverlayTheTutorialNeverHolds)
{
    // Must come after SetUp, which installs the double, and before the wave reaches its first
    // narration.
    velkaris::QuestTutorialNarrationPlayer::setInstance(nullptr);
    startWave(1, false, true, {50037, 50039, 30100});
    // The banner leads straight to 12. If the wave held here it would be stuck, as nothing could
    // report the end of a narration.
    walk(toPlayerBanner(12));
    EXPECT_TRUE(running());
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "2", "3"})) << "the tutorial's order";
    walk({{"order shown", tickAfter(QuestBattlePlayback::ATTACK_SORT_INIT), 10},
          {"moves done", [this] { m_self->endOperateAll(); tick(); }, 11},
          {"first action plays at once", tickOnly(), 10},
          {"second", tickAfter(QuestBattlePlayback::ACTION), 11},
          {"second plays", tickOnly(), 10},
          {"third", tickAfter(QuestBattlePlayback::ACTION), 11},
          {"third plays", tickOnly(), 10},
          {"all three started", tickOnly(), 13}});
    EXPECT_EQ(count("createAiLogSelfActionTutorial"), 3);
    // The enemy banner is not held either, but the move still uses the tutorial's own script call.
    walk(toEnemyBanner(22));
    EXPECT_EQ(count("createAiLogEnemyMoveTutorial"), 1);
}

TEST_F(QuestWaveTutorialTest, CardsWithoutANarrationAndLaterTurnsGoOnAsANormalWave)
{
    // A deck the narrations do not know: narration 1 still shows, the actions
    // follow without a narration of their own.
    startWave(1, false, true, {1, 2, 3});
    walk(toPlayerBanner());
    // Held just once, for narration 1. After that the steps match those of a wave without a
    // narration overlay, with one action per card.
    walk({{"narration 1 ends", tapThrough(), 12},
          {"order shown", tickAfter(QuestBattlePlayback::ATTACK_SORT_INIT), 10},
          {"moves done", [this] { m_self->endOperateAll(); tick(); }, 11},
          {"first action plays at once", tickOnly(), 10},
          {"second", tickAfter(QuestBattlePlayback::ACTION), 11},
          {"second plays", tickOnly(), 10},
          {"third", tickAfter(QuestBattlePlayback::ACTION), 11},
          {"third plays", tickOnly(), 10},
          {"all three started", tickOnly(), 13}});
    EXPECT_EQ(m_narration.played, (std::vector<int>{1}));

    // A third tutorial wave has no narration at all: a normal wave.
    startWave(3, true, true, {50037});
    // This tutorial wave is not held at the banner and has lost its tutorial flag by the time the
    // banner ends.
    walk(toPlayerBanner(12));
    EXPECT_TRUE(running());
    EXPECT_FALSE(m_wave->isTutorialFlag());
    // The double's list is kept across startWave, so the single 1 comes from the wave before and
    // this one added nothing.
    EXPECT_EQ(m_narration.played, (std::vector<int>{1}));
}

} // namespace
