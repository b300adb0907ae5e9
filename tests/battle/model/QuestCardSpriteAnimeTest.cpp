/*
 * Runs the card animations on a simulated battle stage and compares position, scale, opacity and
 * grid at chosen moments. One kind of animation ends by itself; death and knock-back also change
 * the grid, but only when their animation is over. The other kind is a loop, which is started by
 * its own call, known by a tag and stopped through stopActionLoop; most loops are only hidden then
 * and go on running. Time passes only through runFor and frame, and the waits within a test add
 * up, so a changed wait shifts all checks after it.
 */
#include "BattleStage.h"

#include "battle/model/QuestCardSprite.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using velkaris::QuestCardModel;
using velkaris::QuestCardSprite;

const auto kSelf = QuestCardSprite::SIDE_TYPE_SELF;
const auto kEnemy = QuestCardSprite::SIDE_TYPE_ENEMY;

class QuestCardSpriteAnimeTest : public BattleStage {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because addSide belongs to it and builds on its stage.
        BattleStage::SetUp();
        m_self = addSide(kSelf);
        m_enemies = addSide(kEnemy);
    }

    static int soundsPlayed(const std::string& name)
    {
        int count = 0;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            // rfind with position 0 tests for a prefix, so whatever follows the name in the
            // recorded call does not matter. A longer name with the same beginning would count
            // too.
            count += call.rfind("playEffect " + name, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    QuestCardModel* m_self = nullptr;
    QuestCardModel* m_enemies = nullptr;
};

TEST_F(QuestCardSpriteAnimeTest, TheTurnLookBouncesOnlyThePlayersCards)
{
    QuestCardSprite* own = addCard(m_self, kSelf, 31);
    QuestCardSprite* enemy = addCard(m_enemies, kEnemy, 3);
    own->changeOperateStateScale(1);
    // Starting from 0.9 makes sure that the 1.0 below comes from the call and is not just the
    // initial scale.
    enemy->setScale(0.9f);
    enemy->changeOperateStateScale(1);
    EXPECT_FLOAT_EQ(enemy->getScale(), 1.0f);
    EXPECT_EQ(enemy->getNumberOfRunningActions(), 0) << "at once";
    runFor(0.1);
    // The bounce goes up to 1.1 in 0.1 s and is back at 1.0 after 0.2 s.
    EXPECT_NEAR(own->getScale(), 1.1f, 0.001f);
    runFor(0.1);
    EXPECT_FLOAT_EQ(own->getScale(), 1.0f);
    // States 2 and 3 are read back without a frame in between: they set the scale directly, even
    // for the player's card.
    own->changeOperateStateScale(2);
    EXPECT_FLOAT_EQ(own->getScale(), 0.9f);
    own->changeOperateStateScale(3);
    EXPECT_FLOAT_EQ(own->getScale(), 1.0f);
}

TEST_F(QuestCardSpriteAnimeTest, AMoveOfTheSpriteTakesOneFrameAndLeavesTheGridAlone)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    card->moveSprite(200.0f, 300.0f);
    // isMoving is true from the call until the frame has run, so it can be used to wait for the
    // sprite.
    EXPECT_TRUE(card->isMoving());
    frame();
    EXPECT_EQ(card->getPosition(), eng::Vec2(200.0f, 300.0f));
    EXPECT_FALSE(card->isMoving());
    EXPECT_EQ(card->getCurrentMassNo(), 31);
    EXPECT_TRUE(m_grid->isExistsCharcterOnMass(31));
}

TEST_F(QuestCardSpriteAnimeTest, DeathFlashesHalfASecondWhileTheSquareStaysTaken)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 12, 300);
    // Two loops and a revival count are set before the blow, so that the checks below can show
    // that death clears them.
    card->setConvulsionsAnime();
    card->setBlackTasteAnime();
    card->addRestRevivalCnt(1);
    // The damage equals the 300 given to addCard, so nothing is left.
    card->attacked(300);
    card->updateDisplayStatus(1);
    EXPECT_TRUE(card->isDead()) << "dead from the start";
    EXPECT_EQ(card->getRestRevivalCnt(), 0) << "the status is cleared";
    EXPECT_EQ(card->getActionByTag(QuestCardSprite::LOOP_ACTION_TAG_CONVULSIONS), nullptr);
    EXPECT_FALSE(card->getBlackOverlay()->isVisible()) << "the loops stop";
    EXPECT_EQ(soundsPlayed("se/death"), 1);

    eng::Sprite* flash = nullptr;
    for (eng::Node* child : card->getChildren()) {
        // The flash is looked up by its z-order of 9. Another child at that height would be picked
        // up here instead.
        if (child->getLocalZOrder() == 9) {
            flash = dynamic_cast<eng::Sprite*>(child);
        }
    }
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getTextureKey(), "images/common_whiteDot.png");
    EXPECT_EQ(flash->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    // The dot is stretched to 110 by 130, the card's area, whose centre is the 55, 65 used in
    // other tests.
    EXPECT_FLOAT_EQ(flash->getScaleX(), 110.0f);
    EXPECT_FLOAT_EQ(flash->getScaleY(), 130.0f);
    EXPECT_EQ(flash->getOpacity(), 0);

    runFor(0.2);
    // At 0.2 s the card is still opaque; by 0.3 s it has vanished behind the flash, and the flash
    // has gone from additive to normal blending.
    EXPECT_EQ(card->getOpacity(), 255);
    runFor(0.1);
    EXPECT_EQ(card->getOpacity(), 0) << "the card goes at the flash's height";
    EXPECT_EQ(flash->getBlendFunc(), eng::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(m_grid->isExistsCharcterOnMass(12));
    runFor(0.15);
    // isDead has been true since the blow, yet the grid keeps the square for about half a second.
    // Code that wants to use the square must ask the grid.
    EXPECT_TRUE(m_grid->isExistsCharcterOnMass(12)) << "0.45 s: still taken";
    EXPECT_TRUE(card->isVisible());
    runFor(0.1);
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(12)) << "0.55 s: freed";
    EXPECT_FALSE(card->isVisible());
}

TEST_F(QuestCardSpriteAnimeTest, AShakeSwingsOneCopyWhileTheCardIsHidden)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    card->shakeAnime(0.05f, eng::Vec2(30.0f, 30.0f));
    // No frame runs between the two shakes, so the first copy is still there when the second shake
    // begins.
    card->damageAnime(true);
    int copies = 0;
    for (eng::Node* child : card->getChildren()) {
        // Counted in a loop, because getChildByTag would return one copy even if there were two.
        copies += child->getTag() == QuestCardSprite::SHAKE_COPY_TAG ? 1 : 0;
    }
    EXPECT_EQ(copies, 1) << "the second shake replaces the first copy";
    auto* copy = dynamic_cast<eng::Sprite*>(card->getChildByTag(QuestCardSprite::SHAKE_COPY_TAG));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTexture(), card->getTexture());
    EXPECT_EQ(copy->getPosition(), eng::Vec2(55.0f, 65.0f));
    EXPECT_EQ(card->getOpacity(), 0);

    // 0.25 s at least: five swings and the return, 0.05 s each. Within one
    // second every draw is the same, so the copy swings between two points
    // mirrored about the card's centre.
    float lowest = 55.0f;
    float highest = 55.0f;
    int frames = 0;
    // The lookup comes before each use of copy, since the pointer is good only while the node is
    // still a child. The limit of 60 frames ends the loop if the copy never goes.
    while (card->getChildByTag(QuestCardSprite::SHAKE_COPY_TAG) != nullptr && frames < 60) {
        lowest = std::min(lowest, copy->getPositionX());
        highest = std::max(highest, copy->getPositionX());
        frame();
        ++frames;
    }
    // Five swings and the return make 6 x 0.05 = 0.3 s, which is 18 frames at 60 a second; one
    // frame is allowed for rounding.
    EXPECT_NEAR(frames, 18, 1) << "six moves of 0.05 s";
    // The width of the swing is drawn at random, so only a minimum is asked for. That both sides
    // are equally wide is checked strictly.
    EXPECT_GE(highest - 55.0f, 0.1f);
    EXPECT_FLOAT_EQ(highest - 55.0f, 55.0f - lowest);
    EXPECT_EQ(card->getOpacity(), 255) << "shown again when the copy goes";
}

TEST_F(QuestCardSpriteAnimeTest, AKnockBackSquashesByDirectionAndMovesTheCardOnTheGridAtItsEnd)
{
    struct Case {
        int from;
        int to;
        float squashX;
        float squashY;
    };
    // Rows are five squares wide. From 18 a step of 5 stays in the column and halves the height, a
    // step of 1 stays in the row and halves the width. The diagonal to 24 counts as vertical.
    for (const Case& c : {Case{18, 23, 1.0f, 0.5f}, Case{18, 19, 0.5f, 1.0f}, Case{18, 17, 0.5f, 1.0f},
                          Case{18, 13, 1.0f, 0.5f}, Case{18, 24, 1.0f, 0.5f}}) {
        SCOPED_TRACE(c.to);
        // Grid and log are emptied for each case, so square 18 is free again and logged() finds
        // only lines of this knock-back.
        m_grid->init();
        eng::Log::getInstance()->clear();
        QuestCardModel* side = addSide(kEnemy);
        QuestCardSprite* card = addCard(side, kEnemy, c.from);
        card->blowAway(c.to);
        runFor(0.15);
        EXPECT_NE(card->getPosition(), squarePosition(c.to)) << "50 beyond the target";
        // The card first flies 50 past the target, already squashed, and then comes back to it.
        EXPECT_NEAR(card->getPosition().getDistance(squarePosition(c.to)), 50.0f, 0.01f);
        EXPECT_NEAR(card->getScaleX(), c.squashX, 0.001f);
        EXPECT_NEAR(card->getScaleY(), c.squashY, 0.001f);
        EXPECT_TRUE(m_grid->isExistsCharcterOnMass(c.from)) << "the old square until the end";
        runFor(0.08);
        // 0.23 s in all, just before the end. By 0.28 s position, scale, both squares of the grid
        // and the card's own square have changed together.
        EXPECT_FALSE(m_grid->isExistsCharcterOnMass(c.to)) << "0.23 s";
        runFor(0.05);
        EXPECT_EQ(card->getPosition(), squarePosition(c.to));
        EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
        EXPECT_FALSE(m_grid->isExistsCharcterOnMass(c.from));
        EXPECT_EQ(m_grid->getSpriteIdWithMassNoAndExistsType(c.to, kEnemy), card->getSpriteId());
        EXPECT_EQ(card->getCurrentMassNo(), c.to);
        EXPECT_TRUE(logged("blowAway beforeMassNo=" + std::to_string(c.from)));
        EXPECT_TRUE(logged("blowAway afterMassNo=" + std::to_string(c.to)));
        EXPECT_TRUE(logged("blowAway existsType=2"));
        // The card is a child of the layer and would otherwise stay on the stage into the next
        // case, where a new side hands out the number 200 again.
        card->removeFromParent();
    }
}

TEST_F(QuestCardSpriteAnimeTest, AKnockBackToNoSquareOrOffTheBoardLeavesTheCard)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 18);
    const eng::Vec2 start = card->getPosition();
    // All four lie outside 1 to 35, on both sides of the range, and none may even start an action.
    for (int target : {0, 36, -2, 1000}) {
        card->blowAway(target);
        EXPECT_EQ(card->getNumberOfRunningActions(), 0) << target;
    }
    // The squares are children of the layer tagged with their number. 23 is a valid square, but
    // without its sprite there is no position to fly to, and the grid must not change either.
    m_layer->removeChildByTag(23);
    card->blowAway(23);
    runFor(0.3);
    EXPECT_EQ(card->getPosition(), start) << "a missing square sprite means no movement";
    EXPECT_EQ(card->getCurrentMassNo(), 18);
    EXPECT_TRUE(m_grid->isExistsCharcterOnMass(18));
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(23));
}

TEST_F(QuestCardSpriteAnimeTest, ConvulsionsShudderEverySixSecondsAndStopOnTheSquare)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 18);
    const eng::Vec2 base = squarePosition(18);
    card->setConvulsionsAnime();
    // The second call must not add a second loop, or the two would both pull at the position.
    card->setConvulsionsAnime();
    EXPECT_EQ(card->getNumberOfRunningActionsByTag(QuestCardSprite::LOOP_ACTION_TAG_CONVULSIONS), 1);
    runFor(0.1);
    EXPECT_NEAR(card->getPositionX(), base.x - 10.0f, 2.0f) << "the first of ten swings";
    runFor(0.1);
    // The tolerance is a little over one frame of movement. The first swing covers 10 in 0.1 s,
    // under 2 a frame; the later ones cover 20, over 3 a frame.
    EXPECT_NEAR(card->getPositionX(), base.x + 10.0f, 4.0f);
    runFor(0.95);
    // Ten swings and the return take 11 x 0.1 = 1.1 s. The card then rests until the 6 s are over.
    EXPECT_EQ(card->getPosition(), base) << "back after 1.1 s";
    runFor(4.7);
    EXPECT_EQ(card->getPosition(), base) << "5.85 s";
    runFor(0.25);
    EXPECT_NE(card->getPosition(), base) << "the next shudder from 6 s";
    // Stopped in the middle of a shudder, the card must be put back on its square, or it would
    // stay off by the current swing.
    card->stopActionLoop(QuestCardSprite::LOOP_ACTION_TAG_CONVULSIONS);
    EXPECT_EQ(card->getPosition(), base);
    EXPECT_EQ(card->getActionByTag(QuestCardSprite::LOOP_ACTION_TAG_CONVULSIONS), nullptr);
}

TEST_F(QuestCardSpriteAnimeTest, AShortShudderCountsAsAQuarterSecond)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 18);
    const eng::Vec2 base = squarePosition(18);
    // 0.1 s is raised to 0.25 s, which makes two swings of 0.125 s and a return of the same
    // length, 0.375 s in all: to -5, to 5 and back to 0.
    card->shudderAnime(0.1f, 5.0f);
    std::vector<float> offsets;
    for (double t : {0.125, 0.125, 0.125}) {
        runFor(t);
        offsets.push_back(card->getPositionX() - base.x);
    }
    EXPECT_NEAR(offsets[0], -5.0f, 0.8f);
    EXPECT_NEAR(offsets[1], 5.0f, 0.8f);
    EXPECT_NEAR(offsets[2], 0.0f, 0.8f);
    runFor(0.1);
    EXPECT_EQ(card->getPosition(), base);
}

TEST_F(QuestCardSpriteAnimeTest, TheBlackVeilPulsesWithOneAction)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 18);
    card->setBlackTasteAnime();
    card->setBlackTasteAnime();
    velkaris::VelkarisSprite* veil = card->getBlackOverlay();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getNumberOfRunningActionsByTag(QuestCardSprite::LOOP_ACTION_TAG_BLACK_TASTE), 1);
    EXPECT_EQ(veil->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(veil->getPosition(), eng::Vec2(55.0f, 65.0f));
    EXPECT_FLOAT_EQ(veil->getScaleX(), 110.0f);
    EXPECT_EQ(veil->getLocalZOrder(), 1);
    runFor(1.0);
    // 153 is 0.6 of 255. At 2.5 s in all the veil is clear again.
    EXPECT_NEAR(veil->getOpacity(), 153, 1);
    runFor(1.5);
    EXPECT_NEAR(veil->getOpacity(), 0, 1);
    card->stopActionLoop(QuestCardSprite::LOOP_ACTION_TAG_BLACK_TASTE);
    EXPECT_FALSE(veil->isVisible());
    // As the action goes on unseen, a count of running actions does not tell whether the veil is
    // shown; isVisible does.
    EXPECT_EQ(veil->getNumberOfRunningActionsByTag(QuestCardSprite::LOOP_ACTION_TAG_BLACK_TASTE), 1)
        << "stopping only hides it";
}

TEST_F(QuestCardSpriteAnimeTest, TheLightBandSweepsInsideTheCardsClipping)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    card->stopActionLoop(QuestCardSprite::LOOP_ACTION_TAG_SPECULAR_LIGHT);
    EXPECT_EQ(card->getSpecularLight(), nullptr) << "stopping before starting does nothing";
    card->setSpecularLightAnime();
    eng::DrawNode* band = card->getSpecularLight();
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->getPrimitives().size(), 1u);
    EXPECT_EQ(band->getPrimitives()[0].points,
              (std::vector<eng::Vec2>{{0, 0}, {55, 0}, {165, 130}, {110, 130}}));
    EXPECT_FLOAT_EQ(band->getPrimitives()[0].color.a, 0.6f);
    EXPECT_EQ(band->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    // The band starts at the card's right edge, where the clipping hides all of it until it
    // sweeps.
    EXPECT_EQ(band->getPosition(), eng::Vec2(110.0f, 0.0f));
    auto* clip = dynamic_cast<eng::ClippingNode*>(band->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), card);
    EXPECT_EQ(clip->getLocalZOrder(), 2);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    auto* stencil = dynamic_cast<eng::DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    // The stencil is the card's rectangle. Only the part of the band inside it is drawn, as the
    // clipping node is not inverted.
    EXPECT_EQ(stencil->getPrimitives()[0].points, (std::vector<eng::Vec2>{{0, 0}, {110, 0}, {110, 130}, {0, 130}}));

    runFor(0.3);
    EXPECT_NEAR(band->getPositionX(), 110.0f, 0.01f) << "swept and put back at once";
    EXPECT_EQ(band->getOpacity(), 0) << "the fade leaves it at 0";
    runFor(4.4);
    EXPECT_EQ(band->getOpacity(), 0) << "nothing raises it again";
    card->stopActionLoop(QuestCardSprite::LOOP_ACTION_TAG_SPECULAR_LIGHT);
    EXPECT_FALSE(band->isVisible());
    // Starting again shows the existing band; no second one is made.
    card->setSpecularLightAnime();
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(card->getSpecularLight(), band);
}

TEST_F(QuestCardSpriteAnimeTest, ArrowsBeatInTheCornerAndAreReused)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    // 5 is neither arrow's tag here, so no arrow is made.
    card->setArrowEffectAnime(5);
    EXPECT_EQ(card->getUpArrow(), nullptr);
    EXPECT_EQ(card->getDownArrow(), nullptr);

    card->setArrowEffectAnime(QuestCardSprite::LOOP_ACTION_TAG_UP_ARROW);
    eng::DrawNode* up = card->getUpArrow();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getLocalZOrder(), 4);
    EXPECT_EQ(up->getPrimitives()[0].points.size(), 7u);
    EXPECT_FLOAT_EQ(up->getPrimitives()[0].borderWidth, 0.5f);
    EXPECT_EQ(up->getPrimitives()[0].color, eng::Color4F::BLUE);
    EXPECT_EQ(up->getPosition(), eng::Vec2(86.0f, 86.0f));
    runFor(0.7);
    // One beat lifts the arrow by 20, from 86 to 106, while it grows to 1.25. At 0.8 s it is below
    // 100 again, so the next beat has begun from the bottom.
    EXPECT_NEAR(up->getPositionY(), 106.0f, 0.05f);
    EXPECT_NEAR(up->getScale(), 1.25f, 0.01f);
    runFor(0.1);
    EXPECT_LT(up->getPositionY(), 100.0f) << "the second beat starts over";
    card->stopActionLoop(QuestCardSprite::LOOP_ACTION_TAG_UP_ARROW);
    EXPECT_FALSE(up->isVisible());
    // Stopping only hid the arrow, so its position is kept and compared after the restart to show
    // that the beat was not begun anew.
    const eng::Vec2 held = up->getPosition();
    card->setArrowEffectAnime(QuestCardSprite::LOOP_ACTION_TAG_UP_ARROW);
    EXPECT_EQ(card->getUpArrow(), up);
    EXPECT_TRUE(up->isVisible());
    EXPECT_EQ(up->getNumberOfRunningActionsByTag(QuestCardSprite::LOOP_ACTION_TAG_UP_ARROW), 1);
    EXPECT_EQ(up->getPosition(), held) << "the action goes on, not restarted";

    card->setArrowEffectAnime(QuestCardSprite::LOOP_ACTION_TAG_DOWN_ARROW);
    eng::DrawNode* down = card->getDownArrow();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getPrimitives()[0].color, eng::Color4F::RED);
    // The down arrow is turned by half a circle, and its position differs from the up arrow's.
    EXPECT_FLOAT_EQ(down->getRotation(), 180.0f);
    EXPECT_EQ(down->getPosition(), eng::Vec2(110.0f, 130.0f));
    EXPECT_EQ(down->getLocalZOrder(), 3);

    // Hides whatever is showing, here both arrows at once, without naming a tag.
    card->stopAllActionLoop();
    EXPECT_FALSE(down->isVisible());
    EXPECT_FALSE(up->isVisible());
}

} // namespace
