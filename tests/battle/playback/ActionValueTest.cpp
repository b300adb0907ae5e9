/*
 * Checks how one target record becomes a value on the screen, and what that value sets off. Some
 * tests turn a record into a draw state and hand it straight to the playback model, which isolates
 * the number, its sound and the shakes. Others play a whole action log, to see the steps that
 * follow the number, such as counting a dropped box and starting a death. The model is a shared
 * instance, so it is initialised again before each direct draw sequence. Sounds are judged from a
 * mark taken just before the step under test.
 */
#include "ActionPlayback.h"

#include "battle/model/BattleNumberLabel.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/effects/Player.h"
#include "platform/engine/textures/Label.h"

namespace {

using velkaris::QuestAnimationModel;
using velkaris::QuestCardSprite;
using DrawValueState = velkaris::QuestAnimationModel::DrawValueState;

class ActionValueTest : public ActionPlayback {
protected:
    // A target record from the entry, kept with the test's logs.
    velkaris::TargetCharacterLog* targetLog(const TargetEntry& target)
    {
        // Goes through a complete action because the record is created by the log itself. The
        // entry's default target is replaced, so index 0 is the one passed in. Every call uses a
        // new summary, so records from several calls do not mix.
        ActionEntry entry = attack();
        entry.targets = {target};
        velkaris::ActionCharacterLog* log = addAction(newActionSummary(), entry);
        return log->getTargetCharacterLogSummary()->getTargetCharacterLog(0);
    }

    // The model ready to draw on the layer, without a log to play.
    QuestAnimationModel* model()
    {
        // The drawing tests depend on this init: it supplies the layer, grid and cards, and the
        // corner counter of the critical numbers is expected to start from 0 afterwards. The
        // summary is empty, so nothing plays by itself.
        QuestAnimationModel* playback = QuestAnimationModel::getInstance();
        playback->init(m_layer, m_grid, m_self, m_enemy, newActionSummary(), false);
        return playback;
    }

    // Looks only at direct children and gives nullptr when none of them is a number label.
    static velkaris::BattleNumberLabel* numberIn(eng::Node* holder)
    {
        for (eng::Node* child : holder->getChildren()) {
            if (auto* label = dynamic_cast<velkaris::BattleNumberLabel*>(child)) {
                return label;
            }
        }
        return nullptr;
    }
};

// One record and the four properties its draw state must have. The name is shown by the scoped
// trace when a check fails.
struct ValueCase {
    const char* name;
    TargetEntry target;
    QuestAnimationModel::DRAW_TEXT_TYPE type;
    std::string text;
    eng::Color3B color;
    int sizeType;
};

TEST_F(ActionValueTest, ATargetRecordShowsDeathMissRecoveryDamageOrNothingFirstMatchWins)
{
    std::vector<ValueCase> cases;
    TargetEntry death;
    death.instantDeathFlag = 1;
    // Only red is changed. The other two channels keep their 255, hence (200, 255, 255): a death
    // takes its colour and size from the damage fields.
    death.damageColor[0] = 200;
    death.damageTextType = 3;
    cases.push_back({"death over damage", death, QuestAnimationModel::DRAW_TEXT_TYPE_DEATH, "DEATH",
                     eng::Color3B(200, 255, 255), 3});
    TargetEntry miss;
    miss.avoidFlag = 1;
    // Both flags are set to prove the order of the tests: the miss is found before the recovery is
    // looked at.
    miss.recoveryFlag = 1;
    cases.push_back(
        {"miss over recovery", miss, QuestAnimationModel::DRAW_TEXT_TYPE_MISS, "MISS", eng::Color3B::WHITE, 2});
    TargetEntry recovery;
    recovery.recoveryFlag = 1;
    recovery.recoveryValue = 50;
    cases.push_back(
        {"recovery", recovery, QuestAnimationModel::DRAW_TEXT_TYPE_RECOVERY, "50", eng::Color3B(0, 255, 0), 2});
    TargetEntry lowBits;
    // Values outside 0 to 255 wrap instead of being clamped: 300 is 256 + 44 and gives 44, -1
    // gives 255, and 256 gives 0.
    lowBits.damageColor[0] = 300;
    lowBits.damageColor[1] = -1;
    lowBits.damageColor[2] = 256;
    lowBits.damageTextType = 1;
    cases.push_back({"colour channels keep their low 8 bits", lowBits, QuestAnimationModel::DRAW_TEXT_TYPE_DAMAGE, "12",
                     eng::Color3B(44, 255, 0), 1});
    TargetEntry hidden;
    // The type stays DAMAGE and only the text is emptied, so code that looks at the type still
    // treats this as a hit.
    hidden.damageType = 2;
    cases.push_back({"damage type 2 hides the text", hidden, QuestAnimationModel::DRAW_TEXT_TYPE_DAMAGE, "",
                     eng::Color3B::WHITE, 2});
    TargetEntry nothing;
    nothing.damageFlag = 0;
    // Size 3 is asked for but 1 is expected: with no flag set, the record's own text size is
    // ignored. Honouring it would turn an empty value into a critical.
    nothing.damageTextType = 3;
    cases.push_back({"nothing", nothing, QuestAnimationModel::DRAW_TEXT_TYPE_DAMAGE, "", eng::Color3B::WHITE, 1});

    for (const ValueCase& value : cases) {
        SCOPED_TRACE(value.name);
        const DrawValueState state = DrawValueState::fromTargetLog(targetLog(value.target), true);
        EXPECT_EQ(state.getType(), value.type);
        EXPECT_EQ(state.getText(), value.text);
        EXPECT_EQ(state.getColor(), value.color);
        EXPECT_EQ(state.getSizeType(), value.sizeType);
        EXPECT_TRUE(state.isPresented());
    }
    const float scales[3] = {0.8f, 1.2f, 2.0f};
    for (int sizeType = 1; sizeType <= 3; ++sizeType) {
        // Built directly, without a record, so that the size alone decides the result. Size 3 is
        // the only one that counts as critical.
        const DrawValueState state(QuestAnimationModel::DRAW_TEXT_TYPE_DAMAGE, "1", eng::Color3B::WHITE, sizeType,
                                   nullptr, false, 0.0f, 0);
        EXPECT_FLOAT_EQ(state.getScale(), scales[sizeType - 1]);
        EXPECT_EQ(state.isCritical(), sizeType == 3);
    }
}

TEST_F(ActionValueTest, ADamageNumberBouncesLetterByLetterWithItsSoundAndTheCardsShake)
{
    TargetEntry target;
    target.damageValue = 123;
    target.damageTextType = 1;
    target.damageColor[1] = 0;
    // The false marks the value as not presented. That is why the screen must stay still further
    // down, although the card itself shakes.
    const DrawValueState state = DrawValueState::fromTargetLog(targetLog(target), false);
    const std::size_t mark = soundMark();
    model()->drawDamage(m_defender, state);

    const std::vector<velkaris::VelkarisSprite*> holders = numberHolders();
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0]->getPosition(), m_defender->getPosition());
    EXPECT_FLOAT_EQ(holders[0]->getScale(), 1.0f);
    velkaris::BattleNumberLabel* number = numberIn(holders[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "123");
    // The number has the 0.8 of text size 1, while its holder stays at 1.0. The two scales are
    // kept on separate nodes.
    EXPECT_FLOAT_EQ(number->getScale(), 0.8f);
    EXPECT_EQ(number->getTextColor(), eng::Color4B(255, 0, 255, 255));
    EXPECT_NE(m_defender->getChildByTag(QuestCardSprite::SHAKE_COPY_TAG), nullptr);
    EXPECT_TRUE(played("se/enemy_damage", mark));

    // The letters leave one after another, 0.035 s apart.
    std::vector<eng::Vec2> starts;
    // The starting places are copied before any frame runs, as they are the only reference for
    // telling whether a letter has left.
    for (int i = 0; i < 3; ++i) {
        starts.push_back(number->getLetter(i)->getPosition());
    }
    // Two frames are 0.033 s, just short of the second letter's 0.035 s. The third frame reaches
    // 0.05 s, past the second letter but before the third at 0.07 s, and the fifth reaches 0.083
    // s. A different frame length or delay needs new waits here.
    runFor(2.0 / 60.0);
    EXPECT_NE(number->getLetter(0)->getPosition(), starts[0]);
    EXPECT_EQ(number->getLetter(1)->getPosition(), starts[1]);
    runFor(1.0 / 60.0);
    EXPECT_NE(number->getLetter(1)->getPosition(), starts[1]);
    EXPECT_EQ(number->getLetter(2)->getPosition(), starts[2]);
    runFor(2.0 / 60.0);
    EXPECT_NE(number->getLetter(2)->getPosition(), starts[2]);
    // No cut-in or plate: the screen stays still.
    EXPECT_EQ(m_scene->getActionByTag(QuestAnimationModel::SHAKE_ACTION_TAG), nullptr);
    // The number removes itself, so no holder may be left behind.
    runFor(1.2);
    EXPECT_TRUE(numberHolders().empty());
}

TEST_F(ActionValueTest, APresentedHitShakesTheScreenAFewPointsAndBack)
{
    const DrawValueState state = DrawValueState::fromTargetLog(targetLog(TargetEntry()), true);
    model()->drawDamage(m_defender, state);
    ASSERT_NE(m_scene->getActionByTag(QuestAnimationModel::SHAKE_ACTION_TAG), nullptr);
    bool moved = false;
    // 18 frames at 60 per second are 0.3 s, by which time the shake must be over. The scene has to
    // return to exactly (0, 0), because a leftover offset would add up over many hits.
    for (int i = 0; i < 18; ++i) {
        frame();
        const eng::Vec2 offset = m_scene->getPosition();
        EXPECT_LE(std::abs(offset.x), 8.0f);
        EXPECT_LE(std::abs(offset.y), 8.0f);
        // Remembers whether the scene ever moved a whole point sideways. The upper bounds alone
        // would also hold for a shake that does nothing.
        moved = moved || std::abs(offset.x) >= 1.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(m_scene->getPosition(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(m_scene->getActionByTag(QuestAnimationModel::SHAKE_ACTION_TAG), nullptr);
}

TEST_F(ActionValueTest, ARecoveryRisesWithItsOwnSoundAndNeitherCardNorScreenShakes)
{
    TargetEntry target;
    target.recoveryFlag = 1;
    target.recoveryValue = 50;
    target.targetType = 1;
    // Marked as presented on purpose: a hit would shake the screen here, so the missing shake
    // comes from the value being a recovery.
    const DrawValueState state = DrawValueState::fromTargetLog(targetLog(target), true);
    const std::size_t mark = soundMark();
    model()->drawDamage(m_attacker, state);
    const std::vector<velkaris::VelkarisSprite*> holders = numberHolders();
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_FLOAT_EQ(holders[0]->getScale(), 1.75f);
    EXPECT_FLOAT_EQ(numberIn(holders[0])->getScale(), 1.2f);
    EXPECT_EQ(m_attacker->getChildByTag(QuestCardSprite::SHAKE_COPY_TAG), nullptr);
    EXPECT_EQ(m_scene->getActionByTag(QuestAnimationModel::SHAKE_ACTION_TAG), nullptr);
    // Compares the whole list, so an added damage sound would fail as well as a missing recovery
    // sound.
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"se/item_get01"});
    const eng::Vec2 start = holders[0]->getPosition();
    // The wait covers the full rise of 60 points but must end while the number still exists, since
    // its holder is read once more below.
    runFor(0.125 + 0.15 + 0.75 + 0.05);
    EXPECT_NEAR(holders[0]->getPositionY() - start.y, 60.0f, 0.01f);
}

TEST_F(ActionValueTest, AHiddenDamageStillShakesTheCardAndEndsWithItsHpBar)
{
    TargetEntry target;
    target.damageType = 2;
    target.removeFlag = 1;
    target.dropItemStatus = 1;
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    entry.skillName = "Fire";
    entry.targets = {target};
    addAction(summary, entry);
    // Done before the mark, so that anything this call might sound is not counted as part of the
    // playback.
    m_defender->attacked(1000);
    const std::size_t mark = soundMark();
    start(summary);
    // A holder appears even though the text is empty. The hidden value therefore passes through
    // the normal drawing path, which the steps after it depend on.
    EXPECT_GE(timeUntil([this]() { return !numberHolders().empty(); }), 0.0);
    EXPECT_NE(m_defender->getChildByTag(QuestCardSprite::SHAKE_COPY_TAG), nullptr);
    EXPECT_FALSE(played("se/enemy_damage", mark));
    EXPECT_EQ(m_scene->getActionByTag(QuestAnimationModel::SHAKE_ACTION_TAG), nullptr);
    EXPECT_GE(timeUntilFinished(), 0.0);
    // The after-value step: the box was counted and the death started.
    EXPECT_TRUE(m_defender->isDead());
    EXPECT_EQ(m_battle->getDropItemBronzeCnt(), 1);
}

TEST_F(ActionValueTest, CriticalNumbersBurstLargeAndLandOnTheFourCornersInTurn)
{
    TargetEntry target;
    target.damageTextType = 3;
    const DrawValueState state = DrawValueState::fromTargetLog(targetLog(target), false);
    QuestAnimationModel* playback = model();
    // All in the same second: the random part is the same for every one.
    for (int i = 0; i < 5; ++i) {
        playback->drawDamage(m_defender, state);
    }
    // The index counts through four corners and wraps: five draws from 0 leave it at 1.
    EXPECT_EQ(playback->getCriticalPositionIndex(), 1);
    const std::vector<velkaris::VelkarisSprite*> holders = numberHolders();
    ASSERT_EQ(holders.size(), 5u);
    const eng::Vec2 corners[5] = {eng::Vec2(20, 30), eng::Vec2(-20, -30), eng::Vec2(-20, 30), eng::Vec2(20, -30),
                                  eng::Vec2(20, 30)};
    // Differences to the first number cancel the shared random offset. The second is expected at
    // (-20, -30) - (20, 30) = (-40, -60) from the first, and the fifth at (0, 0), back on the
    // first corner.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(holders[i]->getPosition() - holders[0]->getPosition(), corners[i] - corners[0]) << i;
    }
    EXPECT_FLOAT_EQ(holders[0]->getScale(), 4.0f);
    // Each critical has its burst at the number.
    std::vector<fx::Player*> bursts;
    for (eng::Node* holder : childrenAt<eng::Node>(30)) {
        for (eng::Node* child : holder->getChildren()) {
            if (auto* player = dynamic_cast<fx::Player*>(child)) {
                EXPECT_EQ(player->getPlayAnimeName(), "critical/critical");
                // The number of bursts found so far is the index of the number this one belongs
                // to, so it must be read before the push below. The check relies on bursts and
                // numbers being listed in the order they were drawn.
                EXPECT_EQ(holder->getPosition(), holders[bursts.size()]->getPosition());
                bursts.push_back(player);
            }
        }
    }
    EXPECT_EQ(bursts.size(), 5u);
    // One frame more than 0.125 s, so the shrink from 4.0 to 1.0 has ended despite frame rounding.
    runFor(0.125 + 1.0 / 60.0);
    EXPECT_FLOAT_EQ(holders[0]->getScale(), 1.0f);
}

TEST_F(ActionValueTest, AKnockBackBurstsAndMovesTheCardToItsNewSquare)
{
    TargetEntry target;
    target.massNoAfterBodyBlow = 3;
    const DrawValueState state = DrawValueState::fromTargetLog(targetLog(target), false);
    model()->drawDamage(m_defender, state);
    const std::vector<fx::ParticleSystemQuad*> bursts = childrenAt<fx::ParticleSystemQuad>(30);
    ASSERT_EQ(bursts.size(), 1u);
    // Checked before any time runs: the burst belongs to the square the card leaves, not to square
    // 3 where it ends up.
    EXPECT_EQ(bursts[0]->getPosition(), squarePosition(kEnemyMass));
    runFor(0.5);
    EXPECT_EQ(m_defender->getCurrentMassNo(), 3);
    EXPECT_EQ(m_defender->getPosition(), squarePosition(3));
}

TEST_F(ActionValueTest, AnUnknownPlayPositionStillDrawsTheValueAndRunsWhatFollowsIt)
{
    TargetEntry target;
    target.dropItemStatus = 2;
    target.removeFlag = 1;
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    // No known position has this value. The playback must neither stall nor skip the hit,
    // otherwise the box and the death below would never come.
    entry.positionType = 9;
    entry.targets = {target};
    addAction(summary, entry);
    m_defender->attacked(1000);
    start(summary);
    // After the attacker's flash, drawn as if the hit had no effect.
    EXPECT_NEAR(timeUntil([this]() { return !numberHolders().empty(); }), 0.2, 0.02);
    EXPECT_GE(timeUntilFinished(), 0.0);
    EXPECT_EQ(m_battle->getDropItemSilverCnt(), 1);
    EXPECT_TRUE(m_defender->isDead());
}

TEST_F(ActionValueTest, EveryTargetGetsItsOwnFlashOfTheAttacker)
{
    velkaris::QuestCardSprite* second = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 9);
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    ActionEntry entry = attack();
    TargetEntry other = entry.targets[0];
    // The copy differs from the first target only in its card, so the attacker and all timings are
    // shared by both hits.
    other.spriteId = second->getSpriteId();
    entry.targets.push_back(other);
    addAction(summary, entry);
    start(summary);
    frame();
    frame();
    std::vector<eng::Sprite*> flashes;
    for (eng::Sprite* sprite : childrenAt<eng::Sprite>(30)) {
        // The additive blend tells the flashes from other sprites at the same level. Two are
        // expected at the attacker's place, one for each target and not one for the action.
        if (sprite->getBlendFunc() == eng::BlendFunc::ADDITIVE) {
            EXPECT_EQ(sprite->getPosition(), m_attacker->getPosition());
            flashes.push_back(sprite);
        }
    }
    EXPECT_EQ(flashes.size(), 2u);
    EXPECT_GE(timeUntilFinished(), 0.0);
}

} // namespace
