/*
 * Plays the steps that show status effects on a card: the ending step, driven through init,
 * executeAnimation and isAnimationFinished, and the start step, which finishes without adding
 * anything to the stage. The fixture puts one card with two lit status icons on the stage;
 * ending() builds the log records and start() hands them to the step and runs it. The steps are
 * shared instances, so a test that runs one again relies on init to clear the finished state of
 * the run before. Results are read from the effect players, the icons, the sounds and the log.
 */
#include "PlaybackStage.h"

#include "battle/playback/QuestVarEffectEndAnimationModel.h"
#include "battle/playback/QuestVarEffectStartAnimationModel.h"
#include "platform/effects/Player.h"

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestVarEffectEndAnimationModel;

// Effects named as the records name them: effect file, animation.
const std::vector<std::string> kAttackUp = {"battle_var_effect", "attack_up/attack_up"}; // 30 frames at 60 fps
// Poison lasts 10 / 60 = 0.17 s and attack up 30 / 60 = 0.5 s; the gap shows which of the two
// decides when the step is finished.
const std::vector<std::string> kPoison = {"battle_var_effect", "poison/poison"};         // 10 frames at 60 fps

// The status icons of the records' kinds and directions: 4 up is attack up
// (icon 1), 5 down defence down (icon 2).
const int kAttackUpIcon = 1;
const int kDefenceDownIcon = 2;

class VarEffectAnimationTest : public PlaybackStage {
protected:
    void SetUp() override
    {
        PlaybackStage::SetUp();
        m_card = addCard(m_self, QuestCardSprite::SIDE_TYPE_SELF, 28);
        // Both icons start lit, so an icon found off later was turned off by the step. The pairs
        // 4, 1 and 5, 2 are the same ones that ending() puts into its records.
        m_card->updateStateIcon(4, 1, true);
        m_card->updateStateIcon(5, 2, true);
    }

    // The ending effects of the card: one of kind 4 up, one of kind 5 down.
    velkaris::VarEffectEndCharacterLogSummary* ending(const std::vector<std::string>& attackUp,
                                                      const std::vector<std::string>& defenceDown, int spriteId = 0)
    {
        velkaris::VarEffectEndSkillLogSummary* effects = newEndEffects({attackUp}, 4, 1);
        // The record takes the animation before the file, the reverse of the vectors' order, so
        // [1] is passed before [0] and defenceDown needs both elements.
        effects->addVarEffectEndSkillLog(5, 2, 0, "", "se/details", "", defenceDown[1], defenceDown[0]);
        velkaris::VarEffectEndCharacterLogSummary* summary = newVarEffectEndSummary();
        // A spriteId of 0 stands for the fixture's card; another value goes into the entry
        // unchanged, as 999 does to name a card that is not there.
        summary->addVarEffectEndCharacterLog(spriteId != 0 ? spriteId : m_card->getSpriteId(), 28, effects);
        return summary;
    }

    QuestVarEffectEndAnimationModel* start(velkaris::VarEffectEndCharacterLogSummary* summary)
    {
        QuestVarEffectEndAnimationModel* model = QuestVarEffectEndAnimationModel::getInstance();
        EXPECT_TRUE(model->init(m_layer, m_grid, m_self, summary));
        // init has to leave the step unfinished even when the run before had ended. No frame
        // passes in here, so a step found finished right after start() was finished by
        // executeAnimation itself.
        EXPECT_FALSE(model->isAnimationFinished());
        model->executeAnimation();
        return model;
    }

    bool iconOn(int index) const { return m_card->getStatusIcon(index)->getName() == "on"; }

    QuestCardSprite* m_card = nullptr;
};

TEST_F(VarEffectAnimationTest, TwoEndingEffectsPlayOverTheCardAndTurnTheirIconsOff)
{
    ASSERT_TRUE(iconOn(kAttackUpIcon));
    ASSERT_TRUE(iconOn(kDefenceDownIcon));
    // The mark is taken before the step runs, so sounds from building the stage stay out of the
    // comparison.
    const std::size_t mark = soundMark();
    QuestVarEffectEndAnimationModel* model = start(ending(kAttackUp, kPoison));
    const std::vector<fx::Player*> players = childrenAt<fx::Player>(30);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]->getPlayAnimeName(), "attack_up/attack_up");
    EXPECT_EQ(players[1]->getPlayAnimeName(), "poison/poison");
    for (fx::Player* player : players) {
        EXPECT_EQ(player->getPosition(), m_card->getPosition() + eng::Vec2(55.0f, 60.0f));
    }
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"se/choice", "se/details"}));
    EXPECT_FALSE(iconOn(kAttackUpIcon));
    EXPECT_FALSE(iconOn(kDefenceDownIcon));
    EXPECT_TRUE(logged("buffLog->getVarEffectKindType=4"));
    // Finished with the shorter of the two.
    EXPECT_FALSE(model->isAnimationFinished());
    // The tolerance of 0.02 s is a little more than one frame of 1 / 60 s.
    EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }), 10.0 / 60.0, 0.02);
    // The player left is attack up, with about 0.33 s still to run: a finished step does not mean
    // that its effects have gone from the stage.
    EXPECT_EQ(childrenAt<fx::Player>(30).size(), 1u);
}

TEST_F(VarEffectAnimationTest, AnEffectWhoseFileIsMissingStillTurnsItsIconOff)
{
    const std::size_t mark = soundMark();
    QuestVarEffectEndAnimationModel* model = start(ending({"no_such_effect", "x/x"}, kPoison));
    EXPECT_TRUE(logged("このファイル存在しないぞー >> effects/ssbp/no_such_effect/no_such_effect.ssbp"));
    EXPECT_EQ(childrenAt<fx::Player>(30).size(), 1u);
    EXPECT_FALSE(iconOn(kAttackUpIcon));
    EXPECT_FALSE(iconOn(kDefenceDownIcon));
    // The first effect's se/choice is absent as well: a sound goes with an effect that can be
    // played, while the icon is turned off either way.
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"se/details"});
    EXPECT_GE(timeUntil([model]() { return model->isAnimationFinished(); }), 0.0);

    // With nothing to play it is finished at once.
    model = start(ending({"no_such_effect", "x/x"}, {"no_such_effect", "y/y"}));
    EXPECT_TRUE(model->isAnimationFinished());
    EXPECT_TRUE(childrenAt<fx::Player>(30).empty());
}

TEST_F(VarEffectAnimationTest, NothingToEndOrNoSuchCardIsFinishedAtOnce)
{
    QuestVarEffectEndAnimationModel* model = start(newVarEffectEndSummary());
    EXPECT_TRUE(model->isAnimationFinished());
    velkaris::VarEffectEndCharacterLogSummary* empty = newVarEffectEndSummary();
    // One entry has an empty effect list and the next has none at all; both must be passed over.
    empty->addVarEffectEndCharacterLog(m_card->getSpriteId(), 28, newEndEffects({}));
    empty->addVarEffectEndCharacterLog(m_card->getSpriteId(), 28, nullptr);
    model = start(empty);
    EXPECT_TRUE(model->isAnimationFinished());
    model = start(ending(kAttackUp, kPoison, 999));
    EXPECT_TRUE(model->isAnimationFinished());
    EXPECT_TRUE(iconOn(kAttackUpIcon)) << "an entry naming no card of the side is left out";
    model = start(nullptr);
    EXPECT_TRUE(model->isAnimationFinished());
    EXPECT_TRUE(childrenAt<fx::Player>(30).empty());
}

TEST_F(VarEffectAnimationTest, TheStartStepIsFinishedAtOnceWhateverItIsGiven)
{
    velkaris::QuestVarEffectStartAnimationModel* model = velkaris::QuestVarEffectStartAnimationModel::getInstance();
    velkaris::ActionCharacterLogSummary* none = nullptr;
    for (velkaris::ActionCharacterLogSummary* summary : {newActionSummary(), none}) {
        EXPECT_TRUE(model->init(m_layer, m_grid, m_self, m_enemy, summary, true));
        EXPECT_FALSE(model->isAnimationFinished());
        model->executeAnimationSelf();
        EXPECT_TRUE(model->isAnimationFinished());
        // The second init of each round gets null for the layer, the grid and both sides, so the
        // step has to finish without touching them.
        model->init(nullptr, nullptr, nullptr, nullptr, summary, false);
        model->executeAnimationEnemy();
        EXPECT_TRUE(model->isAnimationFinished());
    }
    // The sum is 39, the count before the loop: two rounds with two runs each have added no node.
    EXPECT_EQ(m_layer->getChildrenCount(), 35u + 1u + 2u + 1u) << "squares, board frame, sides, the card";
}

} // namespace
