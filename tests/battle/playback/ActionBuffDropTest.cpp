/*
 * Runs hits that carry timed effects or dropped boxes through the shared playback model and checks
 * when each step happens. A test fills an action log, hands it to start() and advances frames
 * until something visible changes: a child at a known z order, a timer or drop count in the model,
 * or a report in m_screen. Times are measured from the moment the previous wait ended, so the
 * waits must stay in playback order. The model is one shared instance, so consecutive starts in a
 * test act on the same object.
 */
#include "ActionPlayback.h"

#include "platform/effects/ParticleSystemQuad.h"
#include "platform/effects/Player.h"

namespace {

using velkaris::QuestAnimationModel;

// The packaged timed effects, at the engine's 60 fps.
const std::vector<std::string> kAttackUp = {"battle_var_effect", "attack_up/attack_up"};          // 30 frames
const std::vector<std::string> kDefenceDown = {"battle_var_effect", "defence_down/defence_down"}; // 20 frames
const std::vector<std::string> kPoison = {"battle_var_effect", "poison/poison"};                  // 10 frames
// Names no packaged effect, so opening it fails; the cases below use it to show that such an
// effect takes up no time in the queue.
const std::vector<std::string> kMissing = {"no_such_effect", "x/x"};

// Adds the hit with timed effects and the waits that find its effect players on the layer.
class ActionBuffDropTest : public ActionPlayback {
protected:
    // The enemy card's hit with the given timed effects (kind 4, up).
    QuestAnimationModel* startHitWith(const std::vector<std::vector<std::string>>& effects)
    {
        velkaris::ActionCharacterLogSummary* summary = newActionSummary();
        ActionEntry entry = attack();
        // Each inner list is one effect as a pair of package and animation name, and their order
        // is the order of play.
        entry.targets[0].effects = newStartEffects(effects);
        addAction(summary, entry);
        return start(summary);
    }

    // Frames with the wave's timer call until the value's after-value step
    // has run: the first timed effect is then on the layer.
    void untilAfterValue()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // callers' own checks still matter.
        ASSERT_GE(timeUntil([this]() { return !effectPlayers().empty(); }), 0.0);
    }

    // The critical-hit player shares z 30 with the timed effects, so it is filtered out by its
    // package name; otherwise the waits could end on it before any timed effect started.
    std::vector<fx::Player*> effectPlayers() const
    {
        std::vector<fx::Player*> players;
        for (fx::Player* player : childrenAt<fx::Player>(30)) {
            if (player->getPlayPackName() != "critical") {
                players.push_back(player);
            }
        }
        return players;
    }

    // Frames with the timer call until an effect player of that animation
    // is on the layer; how many frames that took, or -1.
    int framesUntilPlaying(const std::string& animation, int limit = 200)
    {
        // The layer is checked before a frame is spent, so an animation already playing gives 0,
        // and a result of 30 means that it appeared during the 30th playFrame().
        for (int frames = 0; frames <= limit; ++frames) {
            for (fx::Player* player : effectPlayers()) {
                if (player->getPlayAnimeName() == animation) {
                    return frames;
                }
            }
            playFrame();
        }
        return -1;
    }
};

// Each timer starts at the summed length of the effects before it: 0, then 0 + 30 = 30, then 30 +
// 20 = 50. The last effect's own 10 frames delay no other effect, only the count of the value.
TEST_F(ActionBuffDropTest, TimedEffectsPlayBackToBackByTheirFrameCountsAndTheLastEndCounts)
{
    QuestAnimationModel* model = startHitWith({kAttackUp, kDefenceDown, kPoison});
    untilAfterValue();
    ASSERT_EQ(model->getBuffPlayTimerCount(), 3);
    EXPECT_EQ(model->getBuffPlayTimer(0)->frames, 0);
    EXPECT_EQ(model->getBuffPlayTimer(1)->frames, 30);
    EXPECT_EQ(model->getBuffPlayTimer(2)->frames, 50);
    // The value is counted at the end of the timer marked last, so exactly the final one may carry
    // the mark.
    EXPECT_TRUE(model->getBuffPlayTimer(2)->last);
    EXPECT_FALSE(model->getBuffPlayTimer(1)->last);
    EXPECT_EQ(model->getBuffPlayTimer(0)->position, m_defender->getPosition() + eng::Vec2(55.0f, 60.0f));
    const std::vector<fx::Player*> first = effectPlayers();
    // All three timers exist by now, but just the first has put a player on the layer.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->getPlayAnimeName(), "attack_up/attack_up");
    // The card's status icon of the effect (attack up) is on.
    EXPECT_EQ(m_defender->getStatusIcon(1)->getName(), "on");
    EXPECT_EQ(model->getFinishedValueCount(), 0);

    // The second starts on the 30th timer call, the third 20 calls later.
    EXPECT_EQ(framesUntilPlaying("defence_down/defence_down"), 30);
    EXPECT_EQ(model->getFinishedValueCount(), 0);
    // Counting starts again at the second effect's start, so the third is due after 50 - 30 = 20
    // more calls.
    EXPECT_EQ(framesUntilPlaying("poison/poison"), 20);
    EXPECT_FALSE(model->isAnimationFinished());
    // The third's end counts the value.
    const double ended = timeUntilFinished();
    // Measured from the third effect's start: its 10 frames at 60 fps are about 0.167 s.
    EXPECT_NEAR(ended, 10.0 / 60.0, 0.02);
    EXPECT_EQ(model->getFinishedValueCount(), 1);
    EXPECT_EQ(model->getBuffPlayTimerCount(), 0) << "the timers are dropped when the playback finishes";
}

TEST_F(ActionBuffDropTest, OneTimedEffectPlaysAtOnceAndItsEndCounts)
{
    QuestAnimationModel* model = startHitWith({kPoison});
    untilAfterValue();
    EXPECT_EQ(model->getFinishedValueCount(), 0);
    EXPECT_NEAR(timeUntilFinished(), 10.0 / 60.0, 0.02);
    // The player has left the layer by the time the playback reports finished.
    EXPECT_TRUE(effectPlayers().empty());
}

TEST_F(ActionBuffDropTest, AnEffectThatCannotOpenGivesWayAndNeverHoldsTheValue)
{
    // The frames list holds the expected start offset of each timer, and its length is the
    // expected timer count. A missing effect adds no entry: poison, defence down and a missing one
    // give {0, 10}, and the value is counted after 10 + 20 = 30 frames, or 0.5 s.
    struct BuffCase {
        const char* name;
        std::vector<std::vector<std::string>> effects;
        std::vector<int> frames; // of the timers that were made
        double finishedAfter;    // from the after-value step
    };
    const std::vector<BuffCase> cases = {
        {"only a missing one: counted at once", {kMissing}, {}, 0.0},
        {"a missing first: the next takes its place", {kMissing, kPoison}, {0}, 10.0 / 60.0},
        {"a missing last: the one before counts", {kPoison, kMissing}, {0}, 10.0 / 60.0},
        {"a missing last after a timer", {kPoison, kDefenceDown, kMissing}, {0, 10}, 30.0 / 60.0},
    };
    for (const BuffCase& buff : cases) {
        SCOPED_TRACE(buff.name);
        // Taken before the start, so that sounds of earlier cases stay out of the count below.
        const std::size_t mark = soundMark();
        QuestAnimationModel* model = startHitWith(buff.effects);
        // Waiting for timers alone would never end in the first case, where no timer is made and
        // the value is counted straight away; either sign marks the after-value step.
        ASSERT_GE(
            timeUntil([model]() { return model->getBuffPlayTimerCount() > 0 || model->getFinishedValueCount() > 0; }),
            0.0);
        ASSERT_EQ(model->getBuffPlayTimerCount(), static_cast<int>(buff.frames.size()));
        for (std::size_t i = 0; i < buff.frames.size(); ++i) {
            EXPECT_EQ(model->getBuffPlayTimer(static_cast<int>(i))->frames, buff.frames[i]);
        }
        EXPECT_NEAR(timeUntilFinished(), buff.finishedAfter, 0.04);
        // Each effect's sound plays, opened or not.
        int sounds = 0;
        for (const std::string& sound : soundsSince(mark)) {
            sounds += sound == "se/choice" ? 1 : 0;
        }
        EXPECT_EQ(sounds, static_cast<int>(buff.effects.size()));
        // Lets the stage run on before the next case starts on the same layer and model.
        runFor(1.2);
    }
}

TEST_F(ActionBuffDropTest, ADroppedBoxFliesToItsCounterAndIsCountedOnArrival)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    // Status 2 is the silver box: it selects the icon, the counter location and the count checked
    // below.
    entry.targets[0].dropItemStatus = 2;
    // With no gold the counter is still reported, with the value 0.
    entry.targets[0].dropGold = 0;
    addAction(summary, entry);
    QuestAnimationModel* model = start(summary);
    ASSERT_GE(timeUntil([model]() { return model->getDropItemCount() > 0; }), 0.0);
    // Both later times, the arrival and the end, are measured from this moment.
    const double dropped = now();
    // The gold counter is refreshed at once, with what the scripts counted.
    ASSERT_FALSE(m_screen.reports.empty());
    EXPECT_EQ(m_screen.reports[0].what, "gold");
    EXPECT_EQ(m_screen.reports[0].value, 0);
    const std::vector<velkaris::VelkarisSprite*> icons = childrenAt<velkaris::VelkarisSprite>(29);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->getTextureKey(), "images/battle_info_treasure_silver.png");
    EXPECT_EQ(icons[0]->getPosition(), m_defender->getPosition());
    EXPECT_FLOAT_EQ(icons[0]->getRotation(), 40.0f);
    const std::vector<fx::ParticleSystemQuad*> bursts = childrenAt<fx::ParticleSystemQuad>(30);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getPosition(), m_defender->getPosition());
    EXPECT_TRUE(played("se/choice"));

    // The gold report is already there, so a second report means that the box has arrived.
    ASSERT_GE(timeUntil([this]() { return m_screen.reports.size() > 1; }), 0.0);
    EXPECT_NEAR(now() - dropped, 1.05, 0.03);
    EXPECT_EQ(m_screen.reports[1].what, "item");
    EXPECT_EQ(m_screen.reports[1].type, 2);
    EXPECT_EQ(m_screen.reports[1].value, 1);
    EXPECT_EQ(m_battle->getDropItemSilverCnt(), 1);
    EXPECT_EQ(icons[0]->getPosition(), m_screen.getDropItemIconLocation(2));
    EXPECT_TRUE(played("se/item_get01"));
    // Finished only when the box has left the queue, 1.8 s after it dropped.
    EXPECT_FALSE(model->isAnimationFinished());
    timeUntilFinished();
    // Compared with the drop time rather than with the wait's own result, since about 1.05 s of
    // the 1.8 s had passed before that wait began.
    EXPECT_NEAR(now() - dropped, 1.8, 0.03);
}

TEST_F(ActionBuffDropTest, TwoBoxesFlyTogetherAndThePlaybackWaitsForBoth)
{
    velkaris::QuestCardSprite* second = addCard(m_enemy, velkaris::QuestCardSprite::SIDE_TYPE_ENEMY, 12);
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.targets[0].dropItemStatus = 3;
    // Copied after the first target is set up, so it shares the hit's values and then gets its own
    // card, box and group.
    TargetEntry other = entry.targets[0];
    other.spriteId = second->getSpriteId();
    other.dropItemStatus = 1;
    other.groupId = 2;
    entry.targets.push_back(other);
    addAction(summary, entry);
    QuestAnimationModel* model = start(summary);
    // Both boxes must be in the queue at the same moment, which shows that the second doesn't wait
    // for the first to leave.
    ASSERT_GE(timeUntil([model]() { return model->getDropItemCount() == 2; }), 0.0);
    const std::vector<velkaris::VelkarisSprite*> icons = childrenAt<velkaris::VelkarisSprite>(29);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getTextureKey(), "images/battle_info_treasure_gold.png");
    EXPECT_EQ(icons[1]->getTextureKey(), "images/battle_info_treasure_normal.png");
    // A box stays queued for about 1.8 s, so the wait from here lasts at least 1.7 s with some
    // tolerance.
    EXPECT_GE(timeUntilFinished(), 1.7);
    EXPECT_EQ(m_battle->getDropItemGoldCnt(), 1);
    EXPECT_EQ(m_battle->getDropItemBronzeCnt(), 1);
}

TEST_F(ActionBuffDropTest, BoxesOfAPlaybackWhoseLayerWentDoNotHoldTheNext)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.targets[0].dropItemStatus = 1;
    addAction(summary, entry);
    QuestAnimationModel* model = start(summary);
    ASSERT_GE(timeUntil([model]() { return model->getDropItemCount() > 0; }), 0.0);
    // The battle screen goes while the box flies (the wave gave up waiting).
    m_layer->retain();
    // The retain above keeps the layer object alive once its parent lets go of it, until the
    // matching release at the end of the test.
    m_layer->removeFromParent();
    eng::Layer* next = eng::Layer::create();
    m_scene->addChild(next);
    // Calls init directly because start() would pass m_layer, which is no longer in the scene.
    model->init(next, m_grid, m_self, m_enemy, newActionSummary(), false);
    // init empties the drop queue; a box left in it would keep the empty playback below from
    // finishing.
    EXPECT_EQ(model->getDropItemCount(), 0);
    model->executeAnimationSelf();
    EXPECT_TRUE(model->isAnimationFinished());
    m_layer->release();
}

} // namespace
