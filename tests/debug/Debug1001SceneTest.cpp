/*
 * Plays finger touches on a board page of 35 squares and checks the card's position against the
 * grid's record of who stands where. The main fixture opens the page and waits for the map answer,
 * so its tests begin with the request finished. A drag consists of press, steps and lift: the
 * sprite moves with each step, while the grid changes on the lift. A second fixture opens no page,
 * because its tests must first arrange how the server fails or holds its answer.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "debug/Debug1001Scene.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/director/Director.h"
#include "tools/gameserver/Fault.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"

#include <string>
#include <vector>

namespace {

using velkaris::Debug1001Scene;
using velkaris::QuestCardSprite;
using velkaris::QuestMassNormalModel;

int countLogged(const std::string& line)
{
    int count = 0;
    for (const std::string& logged : eng::Log::getInstance()->getLines()) {
        // Counts the lines that contain the text anywhere, so a line with two occurrences counts
        // once.
        count += logged.find(line) != std::string::npos ? 1 : 0;
    }
    return count;
}

class Debug1001SceneTest : public DebugServerFixture {
protected:
    void SetUp() override
    {
        DebugServerFixture::SetUp();
        // A fatal assertion or a skip in the base SetUp leaves only that function, so it has to be
        // asked for here before a page is opened.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        m_page = debugtest::openPage<Debug1001Scene>(Debug1001Scene::createScene());
        ASSERT_NE(m_page, nullptr);
        ASSERT_TRUE(pumpUntil([] { return screentest::logged("Debug1001Scene::onHttpJson"); }));
    }

    // The squares' numbers serve as their child tags, so massNo must lie in 1 to 35.
    eng::Vec2 square(int massNo) const { return m_page->getChildByTag(massNo)->getPosition(); }
    QuestCardSprite* card() const
    {
        return dynamic_cast<QuestCardSprite*>(m_page->getChildByTag(Debug1001Scene::kCardTag));
    }
    QuestMassNormalModel* grid() const { return m_page->getGrid(); }
    // A finger step, then the card's move to the square has time to end.
    static void step(const eng::Vec2& to)
    {
        // Without the frames the card would still be travelling, and the next step would be
        // ignored.
        debugtest::drag(to);
        screentest::frame();
        screentest::frame();
    }

    Debug1001Scene* m_page = nullptr;
};

TEST_F(Debug1001SceneTest, TheBoardHoldsThirtyFiveSquaresAndBothCards)
{
    const eng::Node* board = m_page->getChildByTag(Debug1001Scene::kBoardTag);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getChildByName("frame"), nullptr);
    for (int massNo = 1; massNo <= 35; ++massNo) {
        ASSERT_NE(m_page->getChildByTag(massNo), nullptr) << massNo;
    }
    // 64 x 96 squares, five in a row from the frame's top-left corner.
    const eng::Vec2 first = square(1);
    // Square 2 lies to the right of 1, and 6 starts the second row. y grows upwards, so the upper
    // row has the larger value. Square 35 ends the seventh row, straight below 5.
    EXPECT_FLOAT_EQ(square(2).x - first.x, 64.0f);
    EXPECT_FLOAT_EQ(first.y - square(6).y, 96.0f);
    EXPECT_FLOAT_EQ(square(35).x, square(5).x);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getCurrentMassNo(), Debug1001Scene::kPlayerSquare);
    EXPECT_EQ(card()->getPosition(), square(20));
    // The second argument tells the occupants apart: 1 is the card that is dragged, 2 the one on
    // square 22.
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(20, 1));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(22, 2));
    EXPECT_EQ(m_page->getChildByTag(Debug1001Scene::kBackgroundTag)->getPosition(), eng::Vec2(320.0f, 568.0f));
}

TEST_F(Debug1001SceneTest, TheMapRequestRunsOnceUnderTheLoadingLayerAndLogsOneLine)
{
    EXPECT_EQ(onlyJsonOf("newquest/mission_progress"), "{\"map_id\":\"1\"}");
    EXPECT_EQ(countLogged("Debug1001Scene::onHttpJsonRequestSuccess_QuestMapInitNetworkManager"), 1);
    for (const eng::Node* child : m_page->getChildren()) {
        EXPECT_EQ(dynamic_cast<const velkaris::VelkarisLoadingLayer*>(child), nullptr) << "the loading layer is gone";
    }
}

TEST_F(Debug1001SceneTest, ADragMovesTheCardSquareBySquareAndTheGridChangesWhenItEnds)
{
    debugtest::press(square(20));
    // With five squares in a row, 19 lies left of 20, and 14 lies right above 19.
    step(square(19));
    EXPECT_EQ(card()->getPosition(), square(19));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(20)) << "the start square is held until the drag ends";
    // Back onto the start square is no free neighbour.
    step(square(20));
    EXPECT_EQ(card()->getPosition(), square(19));
    step(square(14));
    EXPECT_EQ(card()->getPosition(), square(14));
    debugtest::lift(square(14));
    EXPECT_FALSE(grid()->isExistsCharcterOnMass(20));
    // Square 19 was only passed through, so the grid must hold no trace of it.
    EXPECT_FALSE(grid()->isExistsCharcterOnMass(19));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(14, 1));
    EXPECT_EQ(card()->getCurrentMassNo(), 14);
    EXPECT_TRUE(screentest::logged("aaaa-------------------------------"));
}

TEST_F(Debug1001SceneTest, TheObstacleSquareIsNeverEntered)
{
    debugtest::press(square(20));
    // Along the row to square 17, which lies right above the obstacle on 22 and so makes it a
    // direct neighbour.
    for (int massNo : {19, 18, 17}) {
        step(square(massNo));
    }
    ASSERT_EQ(card()->getPosition(), square(17));
    step(square(22));
    EXPECT_EQ(card()->getPosition(), square(17));
    // The finger leaves the screen over the obstacle, yet the card stays on the last square it
    // entered.
    debugtest::lift(square(22));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(17, 1));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(22, 2));
}

TEST_F(Debug1001SceneTest, MovesWhileTheCardTravelsAndDragsThatReachNoSquareChangeNothing)
{
    debugtest::press(square(20));
    // No frame passes between the two drags, so the card is still on its way to 19 when 18 is
    // asked for.
    debugtest::drag(square(19));
    debugtest::drag(square(18));
    screentest::frame();
    screentest::frame();
    EXPECT_EQ(card()->getPosition(), square(19)) << "the second step came while the first still ran";
    debugtest::lift(square(18));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(19, 1));

    // From 19, a finger that only wanders off the board.
    debugtest::press(square(19));
    step(eng::Vec2(20.0f, 1100.0f));
    debugtest::lift(eng::Vec2(20.0f, 1100.0f));
    EXPECT_TRUE(grid()->isExistsCharcterOnMass(19, 1));
    EXPECT_EQ(card()->getCurrentMassNo(), 19);

    // A touch away from the card is not claimed.
    const eng::Vec2 before = card()->getPosition();
    // Square 1 is far from the card on 19, so the drag to its neighbour that follows must not move
    // the card.
    debugtest::press(square(1));
    step(square(2));
    debugtest::lift(square(2));
    EXPECT_EQ(card()->getPosition(), before);
}

class Debug1001SceneFailureTest : public DebugServerFixture {};

TEST_F(Debug1001SceneFailureTest, AFailedRequestAsksAgainButNoAnswerSendsItAgain)
{
    // Set before the page opens, since the page sends its request without further input.
    server().setFault("newquest/mission_progress", gameserver::Fault::status(500));
    Debug1001Scene* page = debugtest::openPage<Debug1001Scene>(Debug1001Scene::createScene());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([] { return screentest::logged("Debug1001Scene::onHttpJsonRequestFailed"); }));
    velkaris::VelkarisLoadingLayer* loading = nullptr;
    for (eng::Node* child : page->getChildren()) {
        if (auto* layer = dynamic_cast<velkaris::VelkarisLoadingLayer*>(child)) {
            loading = layer;
        }
    }
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getDialogTwoBtnLayer(), nullptr) << "the reconnect question";
    // The left button answers the reconnect question. The page logs the restart, but the server
    // must still have seen just the first, failed request.
    loading->onVelkarisDialogTwoBtnLeftButton();
    EXPECT_TRUE(screentest::logged("Debug1001Scene::onReconnectStart"));
    // Gives a second request, if one were sent, time to reach the server before its records are
    // counted.
    pumpFrames(10);
    EXPECT_EQ(server().getRecords("newquest/mission_progress").size(), 1u);
}

TEST_F(Debug1001SceneFailureTest, APageClosedBeforeTheAnswerNeverHearsIt)
{
    hold("newquest/mission_progress");
    // An empty scene lies below the page, so that closing the page has a scene to return to.
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    screentest::frame();
    eng::Director::getInstance()->pushScene(Debug1001Scene::createScene());
    screentest::frame();
    debugtest::runningPage<Debug1001Scene>()->clickClose(nullptr);
    screentest::frame();
    screentest::frame();
    EXPECT_TRUE(screentest::logged("Debug1001Scene destructor"));
    release("newquest/mission_progress");
    // The released answer must have come through before the log is checked; otherwise the check
    // would pass merely because nothing had arrived yet.
    EXPECT_TRUE(waitForClient());
    EXPECT_FALSE(screentest::logged("Debug1001Scene::onHttpJson"));
}

} // namespace
