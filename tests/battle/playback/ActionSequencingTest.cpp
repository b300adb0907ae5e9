/*
 * Checks the order and timing of whole actions: what is shown before an action's values are
 * issued, how one action follows another, and when the playback counts as finished. A test builds
 * a log of actions, starts the shared model and measures the virtual time until a counter or a
 * node on the layer changes. Two counts carry the sequence, values issued and values finished, and
 * the playback can't finish while the second lags behind the first. Several tests reuse the model,
 * so an init outside the tutorial has to start both counts again.
 */
#include "ActionPlayback.h"

#include "platform/effects/Player.h"
#include "platform/engine/textures/Label.h"
#include "ui/VelkarisSprite.h"

#include <cmath>

namespace {

using velkaris::QuestAnimationModel;

// Adds the chain rows with recognisable texts and the wait for the first issued value.
class ActionSequencingTest : public ActionPlayback {
protected:
    // n chain rows whose parts are "T<j>", "M<j>", "L<j>" and union "U<j>".
    velkaris::ChainImageLogSummary* chainRows(int n)
    {
        velkaris::ChainImageLogSummary* rows = newChainRows();
        // Row numbers start at 1 while the texts use j from 0, so a banner such as T0M1L2 tells
        // which row gave which part.
        for (int j = 0; j < n; ++j) {
            const std::string k = std::to_string(j);
            rows->addChainImageLog(j + 1, "chain/", "row" + k + ".png", "se/choice", "skill" + k, "T" + k, "M" + k,
                                   "L" + k, "U" + k);
        }
        return rows;
    }

    // Time from the start until the first value is issued.
    static double timeUntilIssued(QuestAnimationModel* model)
    {
        // Works for a fresh playback only: the count must be back at 0, which init does outside
        // the tutorial.
        return timeUntil([model]() { return model->getIssuedValueCount() > 0; });
    }
};

// With nothing to issue, both a log without actions and a null log must end without a single frame
// being spent.
TEST_F(ActionSequencingTest, AnEmptyOrMissingLogIsFinishedAtOnce)
{
    QuestAnimationModel* model = start(newActionSummary());
    EXPECT_TRUE(model->isAllIssued());
    EXPECT_TRUE(model->isAnimationFinished());
    // It stays finished until the next playback starts.
    EXPECT_TRUE(model->isAnimationFinished());

    model = start(nullptr);
    EXPECT_TRUE(model->isAnimationFinished());
}

// Each row after the first delays the banner by 0.12 s: 0.5 s for one row, 0.5 + 2 * 0.12 = 0.74 s
// for three and 0.5 + 5 * 0.12 = 1.1 s for the six shown of eight. The values follow 0.85 s after
// the banner. The banner takes the T part of the first row, the M parts between and the L part of
// the last one shown, so a single row gives just T0.
struct ChainCase {
    int rows;
    const char* banner;
    double bannerIn; // the banner spins in
    double issued;   // the values are issued
    double dim;      // the shade's whole length
};

TEST_F(ActionSequencingTest, AChainCutInStacksItsRowsAndIssuesTheValuesWhenTheyLeave)
{
    const std::vector<ChainCase> cases = {
        {1, "T0", 0.5, 1.35, 0.15 + 0.72 + 0.15},
        {3, "T0M1L2", 0.74, 1.59, 0.15 + 0.96 + 0.15},
        // Past the layout's six rows nothing more is shown, not even in the
        // banner: the sixth row ends it.
        {8, "T0M1M2M3M4L5", 1.1, 1.95, 0.15 + 1.32 + 0.15},
    };
    for (const ChainCase& chain : cases) {
        SCOPED_TRACE(chain.rows);
        velkaris::ActionCharacterLogSummary* summary = newActionSummary();
        ActionEntry entry = attack();
        entry.skillName = "Chain";
        entry.chainRows = chainRows(chain.rows);
        addAction(summary, entry);
        const std::size_t mark = soundMark();
        QuestAnimationModel* model = start(summary);
        EXPECT_TRUE(played("se/start_ablity", mark));
        // Six rows is the layout's limit, so eight log rows still make six sprites and the labels
        // are read for those alone.
        const int shown = std::min(chain.rows, 6);
        EXPECT_EQ(childrenAt<velkaris::VelkarisSprite>(50).size(), static_cast<std::size_t>(shown));
        EXPECT_EQ(model->getBannerLabel()->getString(), chain.banner);
        for (int j = 0; j < shown; ++j) {
            // The row labels lie in one list with three to a row, and the union text comes first,
            // so row 2 has it at index 6.
            EXPECT_EQ(model->getRowLabel(3 * j)->getString(), "U" + std::to_string(j));
        }

        const double bannerIn = timeUntil([model]() { return model->getBannerNode()->isVisible(); });
        EXPECT_NEAR(bannerIn, chain.bannerIn, 0.02);
        const double issued = timeUntilIssued(model);
        // The second wait begins where the first ended, so the two are added to get the time since
        // the start.
        EXPECT_NEAR(bannerIn + issued, chain.issued, 0.02);
        EXPECT_GE(timeUntilFinished(), 0.0);
        EXPECT_TRUE(childrenAt<velkaris::VelkarisSprite>(50).empty());
        // Gives the stage time to run on before the next case reuses the layer.
        runFor(1.0);
    }
}

TEST_F(ActionSequencingTest, TheChainShadeLastsItsFadesAndTheRowsStagger)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.chainRows = chainRows(3);
    addAction(summary, entry);
    QuestAnimationModel* model = start(summary);
    frame();
    EXPECT_TRUE(model->getDimSprite()->isVisible());
    const double shade = timeUntil([model]() { return !model->getDimSprite()->isVisible(); });
    // The frame spent above, before the wait began, is added back. For three rows the shade lasts
    // 0.15 + 0.96 + 0.15 = 1.26 s, fades included.
    EXPECT_NEAR(shade + 1.0 / 60.0, 0.15 + 0.96 + 0.15, 0.02);
    EXPECT_EQ(model->getDimSprite()->getOpacity(), 0);
}

TEST_F(ActionSequencingTest, ALongBannerIsNarrowedToTheLayersWidth)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    velkaris::ChainImageLogSummary* rows = newChainRows();
    // One row makes its first text the whole banner, here 20 letters.
    rows->addChainImageLog(1, "", "", "", "", "ABCDEFGHIJKLMNOPQRST", "", "", "");
    entry.chainRows = rows;
    addAction(summary, entry);
    QuestAnimationModel* model = start(summary);
    ASSERT_FLOAT_EQ(m_layer->getContentSize().width, 640.0f);
    // The text is 960 wide unscaled, 48 for each letter, and is narrowed to 620, which is the
    // layer's 640 less 20.
    EXPECT_FLOAT_EQ(model->getBannerLabel()->getScaleX(), 620.0f / 960.0f);
}

TEST_F(ActionSequencingTest, ASkillPlateShowsNameAndLevelOverTheCardAndIssuesAfterOneSecond)
{
    // The bar takes 18 for each character of name and level together, plus 30: FireLv3 has 7
    // characters and gives 156. AbLv3 would give 5 * 18 + 30 = 120, so the lower bound of 144
    // applies.
    struct PlateCase {
        const char* name;
        const char* text;
        float barWidth;
    };
    const std::vector<PlateCase> cases = {{"Fire", "FireLv3", 7 * 18 + 30}, {"Ab", "AbLv3", 144}};
    for (const PlateCase& plate : cases) {
        SCOPED_TRACE(plate.name);
        velkaris::ActionCharacterLogSummary* summary = newActionSummary();
        ActionEntry entry = attack();
        entry.skillName = plate.name;
        entry.skillLevel = 3;
        addAction(summary, entry);
        const std::size_t mark = soundMark();
        QuestAnimationModel* model = start(summary);
        EXPECT_TRUE(played("se/start_ablity", mark));
        // The plate is found by its z order 39; its bar and its label are children at z 1 and 2,
        // so the text lies over the bar.
        const std::vector<eng::Node*> plates = childrenAt<eng::Node>(39);
        ASSERT_EQ(plates.size(), 1u);
        EXPECT_EQ(plates[0]->getPosition(), m_attacker->getPosition() + eng::Vec2(0.0f, 50.0f));
        const std::vector<eng::Label*> labels = childrenAt<eng::Label>(2, plates[0]);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), plate.text);
        const std::vector<velkaris::VelkarisSprite*> bars = childrenAt<velkaris::VelkarisSprite>(1, plates[0]);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_FLOAT_EQ(bars[0]->getScaleX(), plate.barWidth);
        EXPECT_NEAR(timeUntilIssued(model), 1.05, 0.02);
        EXPECT_GE(timeUntilFinished(), 0.0);
    }
}

TEST_F(ActionSequencingTest, TheRangeLightsFromTheActingCardOutwardsOneSquareStepAtATime)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.skillName = "Heal";
    // The recovery flag on the target selects the heal overlay; the same setup without it gives
    // the attack overlay in the next test.
    entry.targets[0].recoveryFlag = 1;
    entry.targets[0].recoveryValue = 20;
    // The card's own square, one at distance 3 (two columns, one row), none
    // and one off the squares.
    entry.range = {kSelfMass, kSelfMass - 5 + 2, 0, 40};
    addAction(summary, entry);
    start(summary);
    EXPECT_TRUE(logged("Null Pointer Exception:0"));
    EXPECT_TRUE(logged("Null Pointer Exception:40"));
    const std::vector<fx::Player*> overlays = childrenAt<fx::Player>(38);
    // Four squares are asked for, but 0 and 40 are logged and make no overlay. The overlays keep
    // the order of the range list.
    ASSERT_EQ(overlays.size(), 2u);
    for (fx::Player* overlay : overlays) {
        EXPECT_EQ(overlay->getPlayAnimeName(), "battle_range_heal/heal");
        EXPECT_FALSE(overlay->isVisible());
    }
    EXPECT_EQ(overlays[0]->getPosition(), squarePosition(kSelfMass));
    // The second square is 28 - 5 + 2 = 25, the same as kSelfMass - 3.
    EXPECT_EQ(overlays[1]->getPosition(), squarePosition(kSelfMass - 3));
    frame();
    EXPECT_TRUE(overlays[0]->isVisible());
    // The delay grows by 0.1 s for each step, so distance 3 lights at 0.3 s; the frame already
    // spent is added back.
    EXPECT_NEAR(timeUntil([&overlays]() { return overlays[1]->isVisible(); }) + 1.0 / 60.0, 0.3, 0.02);
}

TEST_F(ActionSequencingTest, AnAttackSkillLightsTheAttackRange)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.skillName = "Slash";
    // No recovery flag is set, so the skill counts as an attack.
    entry.range = {kEnemyMass};
    addAction(summary, entry);
    start(summary);
    const std::vector<fx::Player*> overlays = childrenAt<fx::Player>(38);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->getPlayAnimeName(), "battle_range_attack/attack");
}

// Only the first action here has a presentation, which delays its value to 1.05 s. Of the five
// actions the fourth has no targets, so four values are issued in total.
TEST_F(ActionSequencingTest, ChainFollowersAndUnnamedActionsFollowWithoutPresentation)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry first = attack();
    first.skillName = "Fire";
    addAction(summary, first);
    ActionEntry follower = attack();
    follower.skillName = "Fire";
    // The chain count marks this action as a follower, so it shows no plate although it has a
    // skill name.
    follower.chainCnt = 2;
    addAction(summary, follower);
    addAction(summary, attack());
    ActionEntry empty;
    empty.skillName = "Nothing";
    addAction(summary, empty);
    addAction(summary, attack());
    QuestAnimationModel* model = start(summary);

    EXPECT_NEAR(timeUntil([model]() { return model->getIssuedValueCount() == 1; }), 1.05, 0.02);
    // The follower comes 0.2 s after its predecessor, and so does the next;
    // an action without targets passes on after 0.15 s.
    EXPECT_NEAR(timeUntil([model]() { return model->getIssuedValueCount() == 2; }), 0.2, 0.02);
    // The first action's plate has gone by now and the follower has added none.
    EXPECT_EQ(childrenAt<eng::Node>(39).size(), 0u);
    EXPECT_NEAR(timeUntil([model]() { return model->getIssuedValueCount() == 3; }), 0.2, 0.02);
    // The action without targets issues no value, so its turn shows only in the action index.
    EXPECT_NEAR(timeUntil([model]() { return model->getActionIndex() == 4; }), 0.2, 0.02);
    EXPECT_NEAR(timeUntil([model]() { return model->getIssuedValueCount() == 4; }), 0.15, 0.02);
    EXPECT_GE(timeUntilFinished(), 0.0);
    EXPECT_EQ(model->getFinishedValueCount(), 4);
}

// An id without a card must still keep the two counts in step; a value issued for it but never
// finished would hold the playback for good.
TEST_F(ActionSequencingTest, SpriteIdsThatNameNoCardNeitherCrashNorHoldThePlayback)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    // An unknown acting card with a skill name: no plate, no flash.
    ActionEntry unknownActor = attack();
    unknownActor.spriteId = 999;
    unknownActor.skillName = "Ghost";
    addAction(summary, unknownActor);
    // An unknown target next to a known one: it counts as done at once.
    ActionEntry unknownTarget = attack();
    TargetEntry ghost = unknownTarget.targets[0];
    // The copy keeps the known target's values and differs only in its id, which belongs to no
    // card.
    ghost.spriteId = 299;
    unknownTarget.targets.push_back(ghost);
    addAction(summary, unknownTarget);
    QuestAnimationModel* model = start(summary);
    EXPECT_EQ(childrenAt<eng::Node>(39).size(), 0u);
    EXPECT_GE(timeUntilFinished(), 0.0);
    // One value comes from the unknown card's hit on the known target and two from the second
    // action, the unknown target included.
    EXPECT_EQ(model->getIssuedValueCount(), 3);
    EXPECT_EQ(model->getFinishedValueCount(), 3);
}

TEST_F(ActionSequencingTest, TargetsOfOneGroupDrawTogetherAndGroupsInAscendingOrder)
{
    velkaris::TargetCharacterLogSummary* targets = velkaris::TargetCharacterLogSummary::create();
    // The second argument below is the group. The result maps each group to the log indices of its
    // targets: index 1 to group 1, index 3 to group 2, and indices 0 and 2, in log order, to group
    // 3.
    for (const int group : {3, 1, 3, 2}) {
        targets->addTargetCharacterLog(200, group, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0.0f, 0, nullptr);
    }
    const std::map<int, std::vector<int>> groups = QuestAnimationModel::GroupIdSplitMap(targets, 4);
    const std::map<int, std::vector<int>> expected = {{1, {1}}, {2, {3}}, {3, {0, 2}}};
    EXPECT_EQ(groups, expected);
    // This log is never handed to a playback, so the test frees it itself: the entries first, as
    // they are reached through the summary, and then the summary.
    for (int i = 0; i < targets->getTargetCharacterLogListCount(); ++i) {
        delete targets->getTargetCharacterLog(i);
    }
    delete targets;
}

TEST_F(ActionSequencingTest, OnlyTheFirstTutorialInitResetsTheValueCounts)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    addAction(summary, attack());
    QuestAnimationModel* model = start(summary, true);
    // Given up before its value ended: a deficit of one.
    runFor(0.3);
    // The value has been issued but is still running, which leaves the counts at 1 and 0.
    EXPECT_EQ(model->getIssuedValueCount(), 1);
    EXPECT_EQ(model->getFinishedValueCount(), 0);
    model = start(newActionSummary(), true);
    EXPECT_EQ(model->getIssuedValueCount(), 1);
    // The new log is empty and issues nothing, yet the carried counts of 1 and 0 still differ, so
    // it can't finish.
    EXPECT_FALSE(model->isAnimationFinished());
    // Outside the tutorial every init starts the counts again.
    model = start(newActionSummary(), false);
    EXPECT_EQ(model->getIssuedValueCount(), 0);
    EXPECT_TRUE(model->isAnimationFinished());
}

TEST_F(ActionSequencingTest, EachActionTakesTheFirstOrderIconAway)
{
    eng::Node* icon = eng::Node::create();
    icon->setContentSize(eng::Size(100.0f, 40.0f));
    m_layer->addChild(icon, 70);
    // Keyed by the sprite id of the acting card, which attack() sets to 100.
    m_screen.icons[100] = icon;
    velkaris::QuestAttackSortInitAnimationModel* icons = velkaris::QuestAttackSortInitAnimationModel::getInstance();
    // SetUp ran this step while no icon was laid out, so it has to run again to pick up the new
    // one.
    icons->init(m_layer, m_grid, m_self, m_battle);
    icons->executeAnimation();
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    addAction(summary, attack());
    addAction(summary, attack());
    start(summary);
    // The pop happens as the action starts, before any frame is spent.
    EXPECT_EQ(icons->getPopIndex(), 1);
    EXPECT_GE(timeUntilFinished(), 0.0);
    EXPECT_EQ(icons->getPopIndex(), 1) << "a second pop finds no icon";
    // The popped icon has faded out completely by the end of the playback.
    EXPECT_EQ(icon->getOpacity(), 0);
}

} // namespace
