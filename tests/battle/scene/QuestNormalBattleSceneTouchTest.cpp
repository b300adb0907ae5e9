/*
 * Drives the normal battle scene with simulated fingers and checks what picks, drags, drops,
 * cancels, double taps and holds do to the screen and to the grid model. A test opens a battle,
 * runs the clock until the wave stands at SELF_MOVE, sends touches through the shared input
 * driver, then reads back tagged nodes, card positions, grid entries and the audio call log. Time
 * counts as much as order: the pauses between touches decide whether two releases make a pair and
 * whether a hold is long enough. Squares are found by their tags 1 to 35.
 */
#include "BattleSceneStage.h"

#include "battle/model/QuestMassNormalModel.h"
#include "battle/scene/QuestBattleCardStatusLayer.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Sprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// The helpers are static and read the live node tree or the shared audio log at the moment of the
// call, so a result kept in a variable is a snapshot that later touches don't change.
class QuestNormalBattleSceneTouchTest : public BattleSceneStage {
protected:
    // The usual board at the player's first move.
    QuestNormalBattleScene* openAtFirstMove()
    {
        makeUsualBattle();
        QuestNormalBattleScene* screen = openBattle();
        // A null screen skips the wait and goes back to the caller, so callers assert on the
        // result before using it. A wave that doesn't get to the move records a failure but still
        // hands the screen back.
        if (screen != nullptr && !runUntilState(QuestWaveModel::SELF_MOVE)) {
            ADD_FAILURE() << "the wave never reached the player's move";
        }
        // Sounds played while the battle opened are dropped here, so that the counts in the tests
        // start from the first touch.
        eng::AudioEngine::getInstance()->clearCalls();
        return screen;
    }

    // The id stands for one finger: the began, moved and ended calls of a gesture must carry the
    // same id. Id 2 puts down a second finger while the first is still held.
    static void down(const eng::Vec2& at, int id = 1) { eng::InputDriver::getInstance()->touchBegan(id, at.x, at.y); }
    static void move(const eng::Vec2& at, int id = 1) { eng::InputDriver::getInstance()->touchMoved(id, at.x, at.y); }
    static void up(const eng::Vec2& at, int id = 1) { eng::InputDriver::getInstance()->touchEnded(id, at.x, at.y); }

    // Looks at direct children only; a node with the same tag deeper in the tree isn't counted.
    static int childrenTagged(const eng::Node* parent, int tag)
    {
        int count = 0;
        for (const eng::Node* child : parent->getChildren()) {
            count += child->getTag() == tag ? 1 : 0;
        }
        return count;
    }
    // The squares showing a move-range frame.
    static std::vector<int> framedSquares(const QuestNormalBattleScene* screen)
    {
        std::vector<int> squares;
        // Squares are visited by rising number, so the result is in ascending order, and two
        // results can be compared directly. All 35 squares must exist as children of the screen,
        // since the lookup is dereferenced at once.
        for (int massNo = 1; massNo <= 35; ++massNo) {
            if (screen->getChildByTag(massNo)->getChildByTag(QuestNormalBattleScene::kMoveRangeFrameTag) != nullptr) {
                squares.push_back(massNo);
            }
        }
        return squares;
    }
    static eng::Vec2 at(const QuestNormalBattleScene* screen, int massNo)
    {
        return screen->getChildByTag(massNo)->getPosition();
    }
    // Matches by substring, so any recorded call whose text contains the name counts. The total
    // runs from the last clearCalls, so later checks in a test include the earlier sounds.
    static int sounds(const std::string& name)
    {
        int count = 0;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            count += call.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Takes its argument by value: the copy is sorted and the caller's list keeps its order.
    static std::vector<int> sorted(std::vector<int> squares)
    {
        std::sort(squares.begin(), squares.end());
        return squares;
    }
    // Counts by type rather than by tag, which works for a layer whose tag the test doesn't know;
    // subclasses of Layer count too.
    template <class Layer>
    static int layersOf(const eng::Node* screen)
    {
        int count = 0;
        for (eng::Node* child : screen->getChildren()) {
            count += dynamic_cast<Layer*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(QuestNormalBattleSceneTouchTest, TouchesCountOnlyInThePlayersMoveAndOnlyTheFirstFinger)
{
    makeUsualBattle();
    QuestNormalBattleScene* screen = openBattle();
    ASSERT_NE(screen, nullptr);
    runFor(0.4);
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    // Proves the precondition: after 0.4 s the wave is still short of the player's move, so the
    // touch below has to be ignored.
    ASSERT_NE(screen->getWaveModel()->getWaveBattleState(), QuestWaveModel::SELF_MOVE);
    down(card->getPosition());
    EXPECT_EQ(screen->getTouchCount(), 0);
    EXPECT_EQ(screen->getChildByTag(QuestNormalBattleScene::kOriginCopyTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(QuestNormalBattleScene::kMoveCursorTag), nullptr);
    EXPECT_TRUE(framedSquares(screen).empty());
    // Finger 1 is lifted before the wait, so that the same id can begin a new touch once the move
    // has started.
    up(card->getPosition());

    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    down(card->getPosition(), 1);
    EXPECT_EQ(screen->getTouchCount(), 1);
    // A second finger on another card is refused and changes nothing.
    QuestCardSprite* other = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(101);
    // The frames of the first card are kept for comparison; a second pick would change them, and
    // would also enlarge the other card from 1.0 to the 1.05 of a picked one.
    const std::vector<int> frames = framedSquares(screen);
    down(other->getPosition(), 2);
    EXPECT_EQ(framedSquares(screen), frames);
    EXPECT_FLOAT_EQ(other->getScale(), 1.0f);
    // The first finger still drags and drops.
    const std::vector<int> reachable = screen->getMassModel()->getCanMoveMassNoListForCross(31, 2, 1, 1);
    // Makes sure square 26 is within reach first, so a card that stays behind points to the touch
    // handling and not to the board.
    ASSERT_NE(std::find(reachable.begin(), reachable.end(), 26), reachable.end());
    move(at(screen, 26), 1);
    up(at(screen, 26), 1);
    EXPECT_EQ(card->getCurrentMassNo(), 26);
    EXPECT_EQ(screen->getTouchCount(), 0);
    // The refused finger is lifted last, after the screen's touch count has already gone back to
    // 0.
    up(other->getPosition(), 2);
}

TEST_F(QuestNormalBattleSceneTouchTest, APickShowsRangesAndADropLandsTheCardForTheTurn)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    velkaris::QuestMassNormalModel* grid = screen->getMassModel();
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    const eng::Vec2 start = card->getPosition();
    down(start);
    EXPECT_FLOAT_EQ(card->getScale(), 1.05f);
    // Both sides are sorted because the grid may list reachable squares in another order than by
    // number; only the set of squares matters.
    EXPECT_EQ(sorted(framedSquares(screen)), sorted(grid->getCanMoveMassNoListForCross(31, 2, 1, 1)));
    auto* frame = dynamic_cast<eng::Sprite*>(
        screen->getChildByTag(26)->getChildByTag(QuestNormalBattleScene::kMoveRangeFrameTag));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getLocalZOrder(), 11);
    EXPECT_EQ(frame->getColor(), eng::Color3B(0, 255, 255)) << "move type 1";
    EXPECT_TRUE(frame->getBlendFunc() == eng::BlendFunc::ADDITIVE);
    eng::Node* origin = screen->getChildByTag(QuestNormalBattleScene::kOriginCopyTag);
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->getLocalZOrder(), 19);
    EXPECT_EQ(origin->getOpacity(), 150);
    EXPECT_FLOAT_EQ(origin->getScale(), 0.38f);
    eng::Node* cursor = screen->getChildByTag(QuestNormalBattleScene::kMoveCursorTag);
    ASSERT_NE(cursor, nullptr);
    // The cursor node already exists at the pick but is hidden, since the finger hasn't moved yet.
    EXPECT_FALSE(cursor->isVisible());
    // The attack range from the card's square, on squares without own cards.
    int marks = 0;
    // Type 1 asks the grid for the player's side and 0 means no such card stands there. The
    // expected count is therefore the attack range less the squares held by own cards, worked out
    // apart from the scene.
    for (int massNo : grid->getNormalAttackRangeList(31, card->getAttackRangeType(), 1)) {
        marks += grid->getSpriteIdWithMassNoAndExistsType(massNo, 1) == 0 ? 1 : 0;
    }
    EXPECT_EQ(childrenTagged(screen, QuestNormalBattleScene::kAttackRangeTag), marks);
    runFor(0.3);
    // After 0.3 s the frame has settled: 204 is 0.8 of the full opacity 255, the same share as its
    // scale.
    EXPECT_EQ(frame->getOpacity(), 204);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 0.8f);

    // An offset of 10 and 5 points is well inside the 52 points a card may stray from a square on
    // each axis, so the card is drawn exactly under the finger.
    move(at(screen, 26) + eng::Vec2(10.0f, 5.0f));
    EXPECT_EQ(card->getPosition(), at(screen, 26) + eng::Vec2(10.0f, 5.0f)) << "within the square: no clamp";
    up(at(screen, 26) + eng::Vec2(10.0f, 5.0f));
    EXPECT_EQ(card->getCurrentMassNo(), 26);
    // The drop removes the offset: the card ends at the square's own position and not where the
    // finger left it.
    EXPECT_EQ(card->getPosition(), at(screen, 26));
    // The grid has to change in both places. Were square 31 still to name sprite 100, the card
    // would block a square it had left.
    EXPECT_EQ(grid->getSpriteIdWithMassNoAndExistsType(31, 1), 0);
    EXPECT_EQ(grid->getSpriteIdWithMassNoAndExistsType(26, 1), 100);
    EXPECT_EQ(card->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_TRUE(card->isOperated());
    EXPECT_EQ(sounds("se/landing"), 1);
    EXPECT_TRUE(framedSquares(screen).empty());
    EXPECT_EQ(screen->getChildByTag(QuestNormalBattleScene::kOriginCopyTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(QuestNormalBattleScene::kMoveCursorTag), nullptr);
    EXPECT_EQ(childrenTagged(screen, QuestNormalBattleScene::kAttackRangeTag), 0);
    runFor(0.3);
    EXPECT_FLOAT_EQ(card->getScale(), 0.9f) << "the done look";

    // A card that has acted shows nothing and does not move, yet lands.
    down(card->getPosition());
    EXPECT_TRUE(framedSquares(screen).empty());
    move(at(screen, 21));
    EXPECT_EQ(card->getPosition(), at(screen, 26));
    up(at(screen, 21));
    // The log wasn't cleared since the first drop, so 2 means one landing for the real move and
    // one for this release, although the card stayed on 26.
    EXPECT_EQ(sounds("se/landing"), 2);
    EXPECT_EQ(card->getCurrentMassNo(), 26);
}

// Answers of more cards than the board holds (40 own rows, 825 enemy rows):
// each side holds the first 35 and refuses the rest with one log line, and
// no card's tag meets a tag of the screen's own nodes, so the first drag
// shows and takes away its attack marks with every card still on the screen.
TEST_F(QuestNormalBattleSceneTouchTest, ASideHoldsNoMoreCardsThanTheBoard)
{
    // Three rows stand on squares 31, 33 and 35; the loop adds 37 rows with square 0, which makes
    // 40. With 35 places, 5 are refused.
    std::vector<StageCard> deck = {{31, 5100, 1, 2}, {33, 5102, 2, 1}, {35, 5103, 3, 1}};
    for (int i = 3; i < 40; ++i) {
        deck.push_back({0, 5100 + i});
    }
    std::vector<StageCard> enemies;
    for (int i = 0; i < 825; ++i) {
        // The squares run from 1 to 10 and start again: row 0 gets square 1, row 9 gets 10, row 10
        // gets 1. Of the 825 rows 35 are held, which leaves the 790 in the log line.
        enemies.push_back({1 + i % 10, 6000 + i});
    }
    makeBattle(deck, {}, {enemies});
    QuestNormalBattleScene* screen = openBattle();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(logged("QuestNormalBattleScene::init card rows beyond the board refused: 5"));
    EXPECT_TRUE(logged("QuestNormalBattleScene::init card rows beyond the board refused: 790"));
    const std::vector<QuestCardSprite*> own = screen->getQuestCardSelfModel()->getQuestCardSpriteList();
    const std::vector<QuestCardSprite*> theirs = screen->getQuestCardEnemyModel()->getQuestCardSpriteList();
    EXPECT_EQ(own.size(), 35u);
    EXPECT_EQ(theirs.size(), 35u);
    // These are the tags the screen looks its own nodes up by. A card carrying one of them could
    // be found or removed in place of the intended node.
    const int screenTags[] = {QuestNormalBattleScene::kOriginCopyTag,      QuestNormalBattleScene::kMoveCursorTag,
                              QuestNormalBattleScene::kMoveRangeFrameTag, QuestNormalBattleScene::kAttackRangeTag,
                              QuestNormalBattleScene::kCardStatusLayerTag, QuestNormalBattleScene::kLayoutRootTag};
    std::vector<QuestCardSprite*> cards = own;
    cards.insert(cards.end(), theirs.begin(), theirs.end());
    for (const QuestCardSprite* card : cards) {
        // Squares use tags 1 to 35, so a card needs a higher one, or looking up a square could
        // return the card.
        EXPECT_GT(card->getTag(), 35) << "a square's tag";
        EXPECT_EQ(std::count(std::begin(screenTags), std::end(screenTags), card->getTag()), 0) << card->getTag();
    }

    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    ASSERT_NE(card, nullptr);
    down(card->getPosition());
    move(at(screen, 26));
    up(at(screen, 26));
    EXPECT_EQ(card->getCurrentMassNo(), 26);
    EXPECT_EQ(childrenTagged(screen, QuestNormalBattleScene::kAttackRangeTag), 0);
    // Taking away the attack marks must not have taken a card along; each held card of both sides
    // still hangs on the screen after the drop.
    for (const QuestCardSprite* held : cards) {
        EXPECT_EQ(held->getParent(), screen) << held->getTag();
    }
}

TEST_F(QuestNormalBattleSceneTouchTest, ADragStaysNearTheNearestFreeReachableSquare)
{
    // An enemy straight above the card and a friend beside it.
    makeBattle({{31, 5100, 1, 2}}, {{32, 7000, 1, 1}}, {{{26, 6001}, {3, 6002}}});
    QuestNormalBattleScene* screen = openBattle();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    velkaris::QuestMassNormalModel* grid = screen->getMassModel();
    down(card->getPosition());
    // Onto the enemy's square: the card goes to the nearest free square it
    // reaches instead, never onto a card.
    const eng::Vec2 enemySquare = at(screen, 26);
    move(enemySquare);
    const std::vector<int> reachable = grid->getCanMoveMassNoListForCross(31, 2, 1, 1);
    int nearest = 0;
    float best = 9999.0f;
    for (int massNo : reachable) {
        // Square 31 stays a candidate although the grid names the dragged card on it, since a card
        // can go back to its own place. Other squares drop out if either side (type 1 or 2) has a
        // card there.
        if (massNo != 31 && (grid->getSpriteIdWithMassNoAndExistsType(massNo, 1) != 0 ||
                             grid->getSpriteIdWithMassNoAndExistsType(massNo, 2) != 0)) {
            continue;
        }
        const float distance = at(screen, massNo).getDistance(enemySquare);
        // The strict comparison keeps the first square of the list when two are equally far away.
        if (distance < best) {
            best = distance;
            nearest = massNo;
        }
    }
    ASSERT_NE(nearest, 26);
    const eng::Vec2 drawn = card->getPosition();
    // The card may be drawn off the square's centre, towards the finger, so the check allows 52
    // points on each axis instead of an exact position.
    EXPECT_LE(std::abs(drawn.x - at(screen, nearest).x), 52.0f);
    EXPECT_LE(std::abs(drawn.y - at(screen, nearest).y), 52.0f);
    // Far off the grid: clamped to 52 points on each axis of the square.
    move(eng::Vec2(-400.0f, -400.0f));
    QuestCardSprite* probe = card;
    const eng::Vec2 farDrawn = probe->getPosition();
    // Which square is nearest to the far point isn't worked out here; it is enough that the card
    // lies within the limit of one reachable square.
    bool nearSome = false;
    for (int massNo : reachable) {
        nearSome = nearSome || (std::abs(farDrawn.x - at(screen, massNo).x) <= 52.0f &&
                                std::abs(farDrawn.y - at(screen, massNo).y) <= 52.0f);
    }
    EXPECT_TRUE(nearSome);
    up(eng::Vec2(-400.0f, -400.0f));
    // The release may leave the card on its start square or on another free one. What is ruled out
    // is the enemy's 26 and the friend's 32, and the card must stand centred on the square the
    // model names.
    EXPECT_NE(card->getCurrentMassNo(), 26);
    EXPECT_NE(card->getCurrentMassNo(), 32);
    EXPECT_EQ(card->getPosition(), at(screen, card->getCurrentMassNo()));
    EXPECT_EQ(grid->getSpriteIdWithMassNoAndExistsType(26, 2), 200) << "the enemy keeps its square";
}

TEST_F(QuestNormalBattleSceneTouchTest, ReleasedOnItsStartSquareTheCardSnapsBackForAnotherTry)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    const eng::Vec2 start = card->getPosition();
    down(start);
    // The card is first taken over to 26 and then back, so the destination must return to the
    // start square; 3 points off centre still count as that square.
    move(at(screen, 26));
    move(start + eng::Vec2(3.0f, 3.0f));
    up(start + eng::Vec2(3.0f, 3.0f));
    EXPECT_EQ(card->getPosition(), start);
    EXPECT_EQ(card->getCurrentMassNo(), 31);
    EXPECT_FALSE(card->isOperated());
    // The landing sound plays on a snap back too, though the card isn't marked as operated.
    EXPECT_EQ(sounds("se/landing"), 1);
    // The pause is longer than the 0.25 s within which two releases on a card open its status, so
    // the next pick stands alone.
    runFor(0.3);
    down(start);
    EXPECT_FALSE(framedSquares(screen).empty()) << "picked again";
    up(start);
}

TEST_F(QuestNormalBattleSceneTouchTest, ACancelledDragLeavesTheCardWhereItWasWithoutItsRanges)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    down(card->getPosition());
    move(at(screen, 26));
    const eng::Vec2 dragged = card->getPosition();
    // A cancel differs from a release in that it lands nothing: the drawn position stays at 26
    // while the model still says 31.
    eng::InputDriver::getInstance()->touchCancelled(1, dragged.x, dragged.y);
    EXPECT_EQ(card->getPosition(), dragged) << "not moved back";
    EXPECT_EQ(card->getCurrentMassNo(), 31);
    EXPECT_TRUE(framedSquares(screen).empty());
    EXPECT_EQ(childrenTagged(screen, QuestNormalBattleScene::kAttackRangeTag), 0);
    EXPECT_NE(screen->getChildByTag(QuestNormalBattleScene::kOriginCopyTag), nullptr) << "the copy stays";
    EXPECT_EQ(screen->getTouchCount(), 0);
}

TEST_F(QuestNormalBattleSceneTouchTest, TwoQuickReleasesOnACardOpenItsStatus)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    QuestCardSprite* enemy = screen->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(200);
    // 0.3 s apart: nothing.
    screentest::tap(enemy->getPosition());
    runFor(0.3);
    screentest::tap(enemy->getPosition());
    runFor(0.05);
    EXPECT_EQ(screen->getChildByTag(QuestNormalBattleScene::kCardStatusLayerTag), nullptr);
    // Lets the last tap grow too old to pair up with the first tap of the next attempt.
    runFor(0.3);
    // Within 0.25 s: the second card's status.
    screentest::tap(enemy->getPosition());
    runFor(0.1);
    screentest::tap(enemy->getPosition());
    eng::Node* status = screen->getChildByTag(QuestNormalBattleScene::kCardStatusLayerTag);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getLocalZOrder(), 60);
    EXPECT_EQ(status, screen->getCardStatusLayer());
    EXPECT_EQ(sounds("se/details"), 1);
    EXPECT_FLOAT_EQ(enemy->getScale(), 1.0f);
    // While it is up nothing reaches the grid.
    QuestCardSprite* card = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    // Repeats the drag from 31 to 26 that moves this card on a free screen; here the card must
    // stay and no range may appear.
    down(card->getPosition());
    move(at(screen, 26));
    up(at(screen, 26));
    EXPECT_EQ(card->getCurrentMassNo(), 31);
    EXPECT_TRUE(framedSquares(screen).empty());
}

TEST_F(QuestNormalBattleSceneTouchTest, AHoldOnEmptyGroundOpensThePhaseEndAndATapDoesNot)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    const eng::Vec2 ground = at(screen, 18);
    // A quick tap: the base layer takes it, and its end stops the check.
    screentest::tap(ground);
    // Runs well past the 330 ms of the hold check, so a check that survived the tap's end would
    // have shown its dialog by now.
    runFor(0.6);
    EXPECT_EQ(layersOf<velkaris::QuestBattlePhaseEndDialogLayer>(screen), 0);
    EXPECT_EQ(sounds("se/details"), 0);
    // A finger that travelled more than a screen width is turned down.
    down(eng::Vec2(0.0f, 200.0f));
    // The finger goes 600 points across and 500 up, about 781 in a straight line, and then rests
    // long enough for the hold check to come due.
    move(eng::Vec2(600.0f, 700.0f));
    runFor(0.45);
    EXPECT_EQ(layersOf<velkaris::QuestBattlePhaseEndDialogLayer>(screen), 0);
    up(eng::Vec2(600.0f, 700.0f));
    EXPECT_EQ(screen->getTouchCount(), 0);
    // A hold of 0.4 s, the finger still.
    down(ground);
    runFor(0.25);
    EXPECT_EQ(layersOf<velkaris::QuestBattlePhaseEndDialogLayer>(screen), 0) << "330 ms have not passed";
    // Together with the 0.25 s before, the finger has now been down for 0.45 s, past the 330 ms.
    runFor(0.2);
    EXPECT_EQ(layersOf<velkaris::QuestBattlePhaseEndDialogLayer>(screen), 1);
    // One sound for the whole test: neither the tap nor the finger that travelled played it.
    EXPECT_EQ(sounds("se/details"), 1);
    // The touch is given up when the dialog opens, while the finger is still down; its later
    // release must do no harm to the count.
    EXPECT_EQ(screen->getTouchCount(), 0);
    up(ground);
    // The phase button while the question is up builds no second one.
    screen->openPhaseEndDialog(nullptr, ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(layersOf<velkaris::QuestBattlePhaseEndDialogLayer>(screen), 1);
}

TEST_F(QuestNormalBattleSceneTouchTest, ThePhaseEndsThroughItsQuestion)
{
    QuestNormalBattleScene* screen = openAtFirstMove();
    ASSERT_NE(screen, nullptr);
    screentest::tapWidget(screen, "btn_phase");
    ASSERT_EQ(layersOf<velkaris::QuestBattlePhaseEndDialogLayer>(screen), 1);
    screentest::tapWidget(screen, "phase_end_button");
    // No card was moved in this test, so it is the confirmed question that marks the whole side as
    // operated.
    EXPECT_TRUE(screen->getQuestCardSelfModel()->isOperateAll());
    EXPECT_TRUE(logged("velkaris::QuestNormalBattleScene::phaseEndDialogLayerEndCallBack"));
    runFor(0.3);
    EXPECT_NE(screen->getWaveModel()->getWaveBattleState(), QuestWaveModel::SELF_MOVE) << "the player's attack";
}

} // namespace
