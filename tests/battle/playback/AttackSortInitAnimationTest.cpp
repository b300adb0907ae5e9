/*
 * Checks the row of turn-order icons at the start of an attack: how they are placed, how they grow
 * in one after another, and how the row moves up when the first icon is popped. The icons belong
 * to the test screen and are found through the sprite id of their card, while the model keeps them
 * in six slots. Slots are filled without gaps, but depth and delay follow the card's index, and
 * several tests rely on that difference. Pops are tested both after the entry has ended and in the
 * middle of it.
 */
#include "PlaybackStage.h"

#include "battle/playback/QuestAttackSortInitAnimationModel.h"

namespace {

using velkaris::QuestAttackSortInitAnimationModel;
using velkaris::QuestCardSprite;

class AttackSortInitAnimationTest : public PlaybackStage {
protected:
    // count player cards, each with an order icon 100 wide and 30 + i high
    // on the layer, as the battle screen keeps them.
    std::vector<QuestCardSprite*> addCardsWithIcons(int count)
    {
        std::vector<QuestCardSprite*> cards;
        for (int i = 0; i < count; ++i) {
            QuestCardSprite* card = addCard(m_self, QuestCardSprite::SIDE_TYPE_SELF, 26 + i % 10);
            eng::Node* icon = eng::Node::create();
            // Heights differ by one point per card, so a wrong icon shows up in the y position.
            // For example, card 0 belongs at 1000 - 30 = 970 and card 5 at 965.
            icon->setContentSize(eng::Size(100.0f, 30.0f + static_cast<float>(i)));
            // A place the layout never uses. An icon still found here was not touched by the
            // model.
            icon->setPosition(eng::Vec2(-300.0f, -300.0f));
            m_layer->addChild(icon, 70);
            m_screen.icons[card->getSpriteId()] = icon;
            cards.push_back(card);
        }
        return cards;
    }

    eng::Node* iconOf(const QuestCardSprite* card) { return m_screen.icons[card->getSpriteId()]; }

    QuestAttackSortInitAnimationModel* start()
    {
        QuestAttackSortInitAnimationModel* model = QuestAttackSortInitAnimationModel::getInstance();
        EXPECT_TRUE(model->init(m_layer, m_grid, m_self, m_battle));
        // A fresh init must not report finished, not even when no card is living. Only
        // executeAnimation may change that.
        EXPECT_FALSE(model->isAnimationFinished());
        model->executeAnimation();
        return model;
    }
};

TEST_F(AttackSortInitAnimationTest, SixIconsJumpInOneAfterAnotherOnTheirCorrectedPlaces)
{
    const std::vector<QuestCardSprite*> cards = addCardsWithIcons(6);
    QuestAttackSortInitAnimationModel* model = start();
    // Finished before the icons have moved: the wave goes on at once.
    EXPECT_TRUE(model->isAnimationFinished());

    // Added to a plain step of 80 points per slot. The first icon lands at 80 + 15 = 95, the
    // second at 160 + 6.5 = 166.5 and the sixth at 480 - 77.5 = 402.5, so the gap is 71.5 after
    // the first icon and 59 between the others.
    const float corrections[6] = {15.0f, 6.5f, -14.5f, -35.5f, -56.5f, -77.5f};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        eng::Node* icon = iconOf(cards[static_cast<std::size_t>(k)]);
        EXPECT_EQ(model->getIconSlot(k), icon);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 80.0f * static_cast<float>(k + 1) + corrections[k]);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 1000.0f - (30.0f + static_cast<float>(k)));
        EXPECT_EQ(icon->getLocalZOrder(), k + 4);
        // Anchored at the middle of the bottom edge, so the icon grows upwards from a fixed foot
        // when its vertical scale rises from 0.
        EXPECT_EQ(icon->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
        EXPECT_FLOAT_EQ(icon->getScaleY(), 0.0f);
    }
    // Icon k waits k x 0.1 s before it grows.
    runFor(0.45);
    EXPECT_GT(iconOf(cards[4])->getScaleY(), 0.0f);
    EXPECT_FLOAT_EQ(iconOf(cards[5])->getScaleY(), 0.0f);
    runFor(1.0);
    EXPECT_FLOAT_EQ(iconOf(cards[0])->getScale(), 1.0f);
    for (int k = 1; k < 6; ++k) {
        EXPECT_FLOAT_EQ(iconOf(cards[static_cast<std::size_t>(k)])->getScaleY(), 0.75f) << k;
    }
}

TEST_F(AttackSortInitAnimationTest, ADeadOrIconlessCardTakesNoSlotButStillCountsInTheOrder)
{
    const std::vector<QuestCardSprite*> cards = addCardsWithIcons(4);
    // The two skipped cards differ in kind: card 0 is dead but has an icon, and card 2 lives
    // without one. The icon must be erased before the start, because that is when the slots are
    // filled.
    cards[0]->instantDeath();
    m_screen.icons.erase(cards[2]->getSpriteId());
    QuestAttackSortInitAnimationModel* model = start();

    EXPECT_EQ(model->getIconSlot(0), iconOf(cards[1]));
    EXPECT_EQ(model->getIconSlot(1), iconOf(cards[3]));
    EXPECT_EQ(model->getIconSlot(2), nullptr);
    // Card index 1 and 3 give the z-orders and delays; no card index 0 icon
    // enters at full size.
    EXPECT_EQ(iconOf(cards[1])->getLocalZOrder(), 5);
    EXPECT_EQ(iconOf(cards[3])->getLocalZOrder(), 7);
    // Card 1 sits in slot 0 but still waits its own 0.1 s. Had the delay followed the slot, it
    // would already be growing.
    runFor(0.05);
    EXPECT_FLOAT_EQ(iconOf(cards[1])->getScaleY(), 0.0f);
    runFor(1.5);
    EXPECT_FLOAT_EQ(iconOf(cards[1])->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(iconOf(cards[3])->getScale(), 0.75f);
}

TEST_F(AttackSortInitAnimationTest, ASeventhLivingCardGetsNoIconAndPopsStopAfterTheSixth)
{
    const std::vector<QuestCardSprite*> cards = addCardsWithIcons(8);
    QuestAttackSortInitAnimationModel* model = start();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(model->getIconSlot(k), iconOf(cards[static_cast<std::size_t>(k)]));
    }
    for (std::size_t k = 6; k < 8; ++k) {
        EXPECT_EQ(iconOf(cards[k])->getPosition(), eng::Vec2(-300.0f, -300.0f));
        // No running action means that the icon was never scheduled, which the position alone
        // would not prove for a delayed move.
        EXPECT_EQ(iconOf(cards[k])->getNumberOfRunningActions(), 0);
    }
    runFor(1.5);
    // Two more pops than there are slots. The index must stop at 6, as going on would read past
    // the last slot. The wait lets each move end before the next pop.
    for (int pop = 0; pop < 8; ++pop) {
        model->popAnimationIcon();
        runFor(0.2);
    }
    EXPECT_EQ(model->getPopIndex(), 6);
    for (std::size_t k = 6; k < 8; ++k) {
        EXPECT_EQ(iconOf(cards[k])->getPosition(), eng::Vec2(-300.0f, -300.0f));
    }
}

TEST_F(AttackSortInitAnimationTest, APopFadesTheFirstIconInPlaceAndMovesEachOtherToItsPredecessor)
{
    const std::vector<QuestCardSprite*> cards = addCardsWithIcons(3);
    QuestAttackSortInitAnimationModel* model = start();
    runFor(1.5);
    // Kept before the pop, because the pop moves the icons and these places are what their
    // followers must reach.
    const eng::Vec2 first = iconOf(cards[0])->getPosition();
    const eng::Vec2 second = iconOf(cards[1])->getPosition();

    model->popAnimationIcon();
    runFor(0.2);
    // Its later move to its own place wins over the slide to x = -100.
    EXPECT_EQ(iconOf(cards[0])->getPosition(), first);
    EXPECT_EQ(iconOf(cards[0])->getOpacity(), 0);
    EXPECT_EQ(iconOf(cards[1])->getPosition(), first);
    // The icon that moves into first place also grows from 0.75 to 1.0. The one behind it stays
    // small.
    EXPECT_FLOAT_EQ(iconOf(cards[1])->getScale(), 1.0f);
    EXPECT_EQ(iconOf(cards[2])->getPosition(), second);
    EXPECT_FLOAT_EQ(iconOf(cards[2])->getScale(), 0.75f);
    EXPECT_EQ(model->getPopIndex(), 1);
}

TEST_F(AttackSortInitAnimationTest, APopDuringTheEntrySnapsTheIconsToTheDelegatesPlaces)
{
    const std::vector<QuestCardSprite*> cards = addCardsWithIcons(3);
    QuestAttackSortInitAnimationModel* model = start();
    // A single frame leaves every entry unfinished, so the pop has to settle the icons itself
    // before it can move them.
    frame();
    model->popAnimationIcon();
    // Snapped without the horizontal correction, slot sizes 1.0, 1.0, 0.75.
    EXPECT_FLOAT_EQ(iconOf(cards[1])->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(iconOf(cards[2])->getScale(), 0.75f);
    // A surviving entry action would go on changing the icon and fight with the move of the pop.
    EXPECT_EQ(iconOf(cards[2])->getActionByTag(QuestAttackSortInitAnimationModel::ENTRY_ACTION_TAG), nullptr);
    runFor(0.2);
    // The target is the first slot without its correction, 80 and not 95. The y is also that of
    // the icon before it, 1000 - 30, and not the 969 that fits its own height.
    EXPECT_EQ(iconOf(cards[1])->getPosition(), eng::Vec2(80.0f, 1000.0f - 30.0f));
    EXPECT_EQ(iconOf(cards[2])->getPosition(), eng::Vec2(160.0f, 1000.0f - 31.0f));
}

TEST_F(AttackSortInitAnimationTest, NoLivingCardLaysOutNothingAndIsFinished)
{
    const std::vector<QuestCardSprite*> cards = addCardsWithIcons(2);
    for (QuestCardSprite* card : cards) {
        card->instantDeath();
    }
    QuestAttackSortInitAnimationModel* model = start();
    EXPECT_TRUE(model->isAnimationFinished());
    EXPECT_EQ(model->getIconSlot(0), nullptr);
    // Popping an empty row must be harmless and must not advance the index.
    model->popAnimationIcon();
    EXPECT_EQ(model->getPopIndex(), 0);
}

} // namespace
