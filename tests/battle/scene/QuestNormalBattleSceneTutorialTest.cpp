/*
 * Plays the two guided player turns of the tutorial battle and checks that the scene accepts just
 * the card and square it asks for. The path repeats for each card: a poll puts up the guide hand
 * and select frame, the drag moves the card, and the scene names the next one, in places after a
 * narration that has to be tapped away. The steps depend on each other, so a test has to make the
 * moves in the taught order. The second turn ends with a long press, which opens the phase-end
 * question only after the last guided card has moved.
 */
#include "BattleSceneStage.h"

#include "battle/model/QuestMassNormalModel.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "platform/effects/Player.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Sprite.h"
#include "story/TutorialNarrationLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;
using velkaris::TutorialNarrationLayer;

// The tests name cards by card id and look the sprite up with card(), so they don't depend on the
// sprite ids given out when the battle opens.
const int kCardA = 50037;
const int kCardB = 50039;
const int kCardC = 30100;

// The tutorial battle of two waves: the tutorial deck on squares 34, 23
// and 32, as the guide hands expect them.
class QuestNormalBattleSceneTutorialTest : public BattleSceneStage {
protected:
    QuestNormalBattleScene* openTutorial()
    {
        // The first wave has enemies on squares 3 and 8, the second a single one on square 2.
        makeBattle({{34, kCardA, 1, 2}, {23, kCardB, 3, 1}, {32, kCardC, 2, 2}}, {},
                   {{{3, 6001}, {8, 6002}}, {{2, 6003}}}, true);
        return openBattle(false, true);
    }

    // Returns the first sprite with that card id in the player's list, or null when there is none.
    static QuestCardSprite* card(QuestNormalBattleScene* screen, int cardId)
    {
        for (QuestCardSprite* candidate : screen->getQuestCardSelfModel()->getQuestCardSpriteList()) {
            if (candidate->getCardId() == cardId) {
                return candidate;
            }
        }
        return nullptr;
    }
    static eng::Vec2 at(const QuestNormalBattleScene* screen, int massNo)
    {
        return screen->getChildByTag(massNo)->getPosition();
    }
    // Picks the card, drags it into the square (the card follows, then the
    // square becomes its destination) and lets it go there.
    static void drag(QuestNormalBattleScene* screen, QuestCardSprite* moved, int massNo)
    {
        // The release point is 2 points off the centre on both axes, so a card found exactly on
        // the square was put there by the drop.
        eng::InputDriver* input = eng::InputDriver::getInstance();
        const eng::Vec2 target = at(screen, massNo);
        input->touchBegan(1, moved->getPositionX(), moved->getPositionY());
        input->touchMoved(1, target.x, target.y);
        input->touchMoved(1, target.x + 2.0f, target.y + 2.0f);
        input->touchEnded(1, target.x + 2.0f, target.y + 2.0f);
    }
    static std::vector<int> framedSquares(const QuestNormalBattleScene* screen)
    {
        std::vector<int> squares;
        for (int massNo = 1; massNo <= 35; ++massNo) {
            if (screen->getChildByTag(massNo)->getChildByTag(QuestNormalBattleScene::kMoveRangeFrameTag) != nullptr) {
                squares.push_back(massNo);
            }
        }
        return squares;
    }
    static int sounds(const std::string& name)
    {
        int count = 0;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            count += call.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    static int phaseEndDialogs(const QuestNormalBattleScene* screen)
    {
        int count = 0;
        for (eng::Node* child : screen->getChildren()) {
            count += dynamic_cast<velkaris::QuestBattlePhaseEndDialogLayer*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
    // The guide hand's animation and square (40 points below the hand),
    // the select frame's square; "" and 0 when none is up.
    static std::string guide(const QuestNormalBattleScene* screen)
    {
        fx::Player* hand = screen->getGuidePlayer();
        eng::Sprite* frame = screen->getGuideSelectBox();
        // Compares positions exactly: a point that isn't the very centre of a square gives 0,
        // which shows up in the text as "@0".
        auto squareAt = [screen](const eng::Vec2& point) {
            for (int massNo = 1; massNo <= 35; ++massNo) {
                if (screen->getChildByTag(massNo)->getPosition() == point) {
                    return massNo;
                }
            }
            return 0;
        };
        // A hand 40 points above square 34 playing swipe2, with the frame on 24, reads
        // "tutorial_operation/swipe2@34 frame@24". Since the frame's part is added even without a
        // hand, a plain "none" proves that both are gone.
        std::string text = hand != nullptr ? hand->getPlayAnimeName() + "@" +
                                                 std::to_string(squareAt(hand->getPosition() - eng::Vec2(0, 40)))
                                           : "none";
        text += frame != nullptr ? " frame@" + std::to_string(squareAt(frame->getPosition())) : "";
        return text;
    }
};

TEST_F(QuestNormalBattleSceneTutorialTest, TheFirstTurnGuidesEachCardToItsSquare)
{
    QuestNormalBattleScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getMenuButton()->isVisible());
    EXPECT_FALSE(screen->getPhaseButton()->isVisible());
    ASSERT_TRUE(untilMove(1));
    // The guide is put up by a poll and not at the moment the move begins, so the test gives it
    // 0.25 s to come round.
    screentest::runFor(0.25);
    // Card A alone stays bright; the hand shows its way from 34 to 24.
    EXPECT_EQ(screen->getTutorialNextCardId(), kCardA);
    EXPECT_EQ(card(screen, kCardA)->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(card(screen, kCardB)->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_EQ(card(screen, kCardC)->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_EQ(guide(screen), "tutorial_operation/swipe2@34 frame@24");
    EXPECT_EQ(screen->getGuidePlayer()->getLocalZOrder(), 22);
    EXPECT_EQ(screen->getGuideSelectBox()->getLocalZOrder(), 19);
    EXPECT_FLOAT_EQ(screen->getGuideSelectBox()->getScale(), 0.8f);

    // Another card is refused; the check started with it plays "se/details"
    // at its first tick after 330 ms, opens nothing and lets the next touch in.
    eng::AudioEngine::getInstance()->clearCalls();
    // Card B is on the player's side and hasn't acted, but it isn't the card asked for, so it gets
    // no frames.
    const eng::Vec2 b = card(screen, kCardB)->getPosition();
    eng::InputDriver::getInstance()->touchBegan(1, b.x, b.y);
    EXPECT_TRUE(framedSquares(screen).empty());
    screentest::runFor(0.25);
    EXPECT_EQ(sounds("se/details"), 0);
    screentest::runFor(0.2);
    EXPECT_EQ(sounds("se/details"), 1);
    EXPECT_EQ(phaseEndDialogs(screen), 0);
    // The screen has let go of the touch by itself, with the finger still down; otherwise the next
    // pick would be refused as a second finger.
    EXPECT_EQ(screen->getTouchCount(), 0);
    eng::InputDriver::getInstance()->touchEnded(1, b.x, b.y);

    // Card A shows square 24 alone, and lands there.
    const eng::Vec2 a = card(screen, kCardA)->getPosition();
    eng::InputDriver::getInstance()->touchBegan(1, a.x, a.y);
    EXPECT_EQ(framedSquares(screen), std::vector<int>{24});
    eng::InputDriver::getInstance()->touchEnded(1, a.x, a.y);
    // Keeps this release and the one that ends the drag more than 0.25 s apart, so they aren't
    // taken for a double tap.
    screentest::runFor(0.3);
    drag(screen, card(screen, kCardA), 24);
    EXPECT_EQ(card(screen, kCardA)->getCurrentMassNo(), 24);
    EXPECT_EQ(screen->getMassModel()->getSpriteIdWithMassNoAndExistsType(34, 1), 0);
    EXPECT_EQ(screen->getMassModel()->getSpriteIdWithMassNoAndExistsType(24, 1), card(screen, kCardA)->getSpriteId());
    EXPECT_TRUE(card(screen, kCardA)->isOperated());
    // The log was cleared before card B was touched: one landing comes from releasing card A on
    // its start square, the other from its drop on 24.
    EXPECT_EQ(sounds("se/landing"), 2);
    EXPECT_EQ(narrations(), 1) << "group 2 over the grid";
    EXPECT_EQ(guide(screen), "none") << "the hand goes with the move";
    // The next card is named at once with the drop, while the narration is still up; its guide
    // hand follows later.
    EXPECT_EQ(screen->getTutorialNextCardId(), kCardB);
    EXPECT_EQ(card(screen, kCardB)->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(card(screen, kCardC)->getColor(), eng::Color3B(166, 166, 166));

    // Once the narration is tapped through, the next poll guides card B.
    ASSERT_TRUE(runTapping([] { return narrations() == 0; }));
    EXPECT_TRUE(logged("velkaris::QuestNormalBattleScene::narrationEndCallBack"));
    screentest::runFor(0.25);
    EXPECT_EQ(guide(screen), "tutorial_operation/swipe2@23 frame@13");
    drag(screen, card(screen, kCardB), 13);
    EXPECT_EQ(card(screen, kCardB)->getCurrentMassNo(), 13);
    ASSERT_TRUE(runTapping([] { return narrations() == 0; }));
    screentest::runFor(0.25);
    EXPECT_EQ(guide(screen), "tutorial_operation/swipe2@32 frame@22");
}

TEST_F(QuestNormalBattleSceneTutorialTest, TheSecondTurnEndsWithTheLongPressTheTutorialTeaches)
{
    QuestNormalBattleScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(untilMove(1));
    screentest::runFor(0.25);
    // The order is the one the scene asks for, and each move goes two rows up: 34 to 24, 23 to 13,
    // 32 to 22. The narration must be gone and a poll must have passed before the next drag.
    for (const auto& move : std::vector<std::pair<int, int>>{{kCardA, 24}, {kCardB, 13}, {kCardC, 22}}) {
        drag(screen, card(screen, move.first), move.second);
        ASSERT_EQ(card(screen, move.first)->getCurrentMassNo(), move.second);
        ASSERT_TRUE(runTapping([] { return narrations() == 0; }));
        screentest::runFor(0.25);
    }
    // The tutorial's attacks, the enemies' turn and their narrations.
    ASSERT_TRUE(untilMove(2));
    screentest::runFor(0.25);
    // This turn's moves go one row up, 24 to 19 and 22 to 17, and the hand plays swipe1 instead of
    // swipe2.
    EXPECT_EQ(guide(screen), "tutorial_operation/swipe1@24 frame@19");
    drag(screen, card(screen, kCardA), 19);
    ASSERT_EQ(card(screen, kCardA)->getCurrentMassNo(), 19);
    // The turn skips card B and goes from A straight to C.
    EXPECT_EQ(screen->getTutorialNextCardId(), kCardC);
    screentest::runFor(0.25);
    EXPECT_EQ(guide(screen), "tutorial_operation/swipe1@22 frame@17");
    // Card B has no square in this turn (and is not the one asked for).
    const eng::Vec2 b = card(screen, kCardB)->getPosition();
    eng::InputDriver::getInstance()->touchBegan(1, b.x, b.y);
    EXPECT_TRUE(framedSquares(screen).empty());
    eng::InputDriver::getInstance()->touchEnded(1, b.x, b.y);
    // Waits longer than the 330 ms of a hold check before the log is cleared, so the touch on card
    // B can't add to the count below.
    screentest::runFor(0.5);

    // Before card C has moved, a hold only sounds.
    eng::AudioEngine::getInstance()->clearCalls();
    const eng::Vec2 ground = at(screen, 28);
    eng::InputDriver::getInstance()->touchBegan(1, ground.x, ground.y);
    screentest::runFor(0.45);
    eng::InputDriver::getInstance()->touchEnded(1, ground.x, ground.y);
    EXPECT_EQ(sounds("se/details"), 1);
    EXPECT_EQ(phaseEndDialogs(screen), 0);
    EXPECT_FALSE(screen->isTutorialPhaseEndEnabled());

    drag(screen, card(screen, kCardC), 17);
    ASSERT_EQ(card(screen, kCardC)->getCurrentMassNo(), 17);
    // The drop of card C itself allows the phase to end, even before the narration has been read.
    EXPECT_TRUE(screen->isTutorialPhaseEndEnabled());
    EXPECT_EQ(narrations(), 1) << "group 9";
    ASSERT_TRUE(runTapping([] { return narrations() == 0; }));
    EXPECT_EQ(screen->getGuideStep(), QuestNormalBattleScene::kLongTapGuideStep);
    // Tests only the beginning of the text, so a select frame named after the hand wouldn't
    // matter.
    EXPECT_EQ(guide(screen).rfind("tutorial_operation/long_tap@28", 0), 0u);
    EXPECT_EQ(screen->getGuidePlayer()->getLocalZOrder(), 22);

    screentest::runFor(0.3);
    // The same hold on square 28 that just made a sound earlier now opens the question, because
    // the last guided card has moved.
    eng::InputDriver::getInstance()->touchBegan(1, ground.x, ground.y);
    screentest::runFor(0.45);
    eng::InputDriver::getInstance()->touchEnded(1, ground.x, ground.y);
    ASSERT_EQ(phaseEndDialogs(screen), 1);
    screentest::tapWidget(screen, "phase_end_button");
    // The hand stays up through the question and is taken down when the phase end is confirmed.
    EXPECT_EQ(screen->getGuidePlayer(), nullptr) << "the long-press hand goes with the phase";
    EXPECT_TRUE(screen->getQuestCardSelfModel()->isOperateAll());
}

} // namespace
