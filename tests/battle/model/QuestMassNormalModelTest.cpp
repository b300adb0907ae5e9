/*
 * Checks the board of 7 rows and 5 columns on which cards stand: square numbers, neighbours,
 * occupancy, movement ranges and the placing of the square sprites. Squares count from 1 to 35 and
 * 0 stands for no square. Occupancy is shared between grid objects, so a test depends on init
 * having emptied the board first. Movement builds on both parts: the box and the cross are cut at
 * the edges, and occupants can block the way depending on the move type and the side. The sprite
 * tests run on a stage with a layer and a board frame.
 */
#include "BattleStage.h"

#include "battle/model/QuestMassNormalModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <vector>

namespace {

using velkaris::QuestMassNormalModel;
using Squares = std::vector<int>;

const int kSelf = 1;
const int kEnemy = 2;

// A fresh board: the occupancy is one table for every grid object.
class QuestMassNormalModelTest : public ::testing::Test {
protected:
    // Cards placed by an earlier test would otherwise still be there, since constructing a grid
    // does not clear the shared table.
    void SetUp() override { m_grid.init(); }

    QuestMassNormalModel m_grid;
};

TEST_F(QuestMassNormalModelTest, SquaresAreNumberedRowByRowFromTheTopLeft)
{
    // The number is row * 5 + column + 1, so row 3, column 2 gives 15 + 2 + 1 = 18. Positions off
    // the board give 0.
    struct Case {
        int row;
        int column;
        int massNo;
    };
    // Row and column must each be checked, not just the result: 3,5 would compute to 21 and 2,-1
    // to 10, both valid numbers of other squares.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 4, 5}, Case{3, 2, 18}, Case{6, 0, 31}, Case{6, 4, 35},
                          Case{7, 0, 0}, Case{-1, 2, 0}, Case{3, 5, 0}, Case{2, -1, 0}}) {
        EXPECT_EQ(m_grid.getMassNoWithTwoDim(c.row, c.column), c.massNo) << c.row << "," << c.column;
    }
    // 9 is neither a row nor a column of this board, so it shows whether the call wrote to its
    // output arguments. Square 18 splits into (18 - 1) / 5 = 3 and (18 - 1) % 5 = 2.
    int row = 9;
    int column = 9;
    EXPECT_TRUE(m_grid.refMassNoWithCurrentMassNo(18, row, column));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 2);
    for (int offBoard : {0, 36, -4}) {
        row = 9;
        column = 9;
        m_grid.refMassNoWithCurrentMassNo(offBoard, row, column);
        EXPECT_EQ(row, 9) << "untouched for " << offBoard;
        EXPECT_EQ(column, 9);
    }
}

TEST_F(QuestMassNormalModelTest, NeighboursFollowTheEdgesAndTheOccupancy)
{
    // The four fields hold the expected neighbours, with 0 where the board ends.
    struct Case {
        int massNo;
        int left;
        int up;
        int right;
        int down;
    };
    // Left and right differ by 1, up and down by 5. Square 5 has no right neighbour although 6
    // exists, because 6 begins the next row; 33 has none below, as 38 is past the end.
    for (const Case& c : {Case{1, 0, 0, 2, 6}, Case{5, 4, 0, 0, 10}, Case{18, 17, 13, 19, 23}, Case{33, 32, 28, 34, 0},
                          Case{35, 34, 30, 0, 0}, Case{0, 0, 0, 0, 0}, Case{36, 0, 0, 0, 0}, Case{-7, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.massNo);
        EXPECT_EQ(m_grid.getSimpleLeftMass(c.massNo), c.left);
        EXPECT_EQ(m_grid.getSimpleUpMass(c.massNo), c.up);
        EXPECT_EQ(m_grid.getSimpleRightMass(c.massNo), c.right);
        EXPECT_EQ(m_grid.getSimpleDownMass(c.massNo), c.down);
        EXPECT_EQ(m_grid.getLeftMass(c.massNo), c.left) << "an empty board";
        EXPECT_EQ(m_grid.isDownMove(c.massNo), c.down != 0);
    }
    EXPECT_EQ(m_grid.getUpMass(18), 13);
    EXPECT_TRUE(m_grid.isUpMove(18));
    // An occupant on 13 hides it from getUpMass and isUpMove, while the getSimple variants look at
    // the edges alone and still answer 13.
    m_grid.putCharacter(13, kSelf, 101);
    EXPECT_EQ(m_grid.getUpMass(18), 0);
    EXPECT_EQ(m_grid.getSimpleUpMass(18), 13);
    EXPECT_FALSE(m_grid.isUpMove(18));
    EXPECT_FALSE(m_grid.isLeftMove(16)) << "column 0";
}

TEST_F(QuestMassNormalModelTest, OneBoardIsSharedByEveryGridAndEmptiedByAnyInit)
{
    // A square holds one occupant, so the second call replaces the side as well as the sprite id.
    m_grid.putCharacter(12, kSelf, 101);
    m_grid.putCharacter(12, kEnemy, 205);
    EXPECT_EQ(m_grid.getSpriteIdWithMassNo(12), 205) << "the later occupant";
    EXPECT_TRUE(m_grid.isExistsCharcterOnMass(12, kEnemy));
    EXPECT_FALSE(m_grid.isExistsCharcterOnMass(12, kSelf));
    // Asking with the wrong side gives 0, the same answer as for an empty square.
    EXPECT_EQ(m_grid.getSpriteIdWithMassNoAndExistsType(12, kSelf), 0);
    EXPECT_EQ(m_grid.getSpriteIdWithMassNoAndExistsType(12, kEnemy), 205);
    EXPECT_FALSE(m_grid.isExistsCharcterOnMassEnemy(12)) << "an enemy does not block an enemy";
    m_grid.putCharacter(13, kSelf, 101);
    EXPECT_TRUE(m_grid.isExistsCharcterOnMassEnemy(13));

    // Constructing a grid leaves the table alone; it is init that empties it, for the other grids
    // too.
    QuestMassNormalModel other;
    EXPECT_TRUE(other.isExistsCharcterOnMass(12)) << "a new grid sees the same board";
    other.deleteCharacter(12);
    EXPECT_FALSE(m_grid.isExistsCharcterOnMass(12));
    other.init();
    EXPECT_FALSE(m_grid.isExistsCharcterOnMass(13)) << "any init empties the board";
}

TEST_F(QuestMassNormalModelTest, SquaresOffTheBoardReadEmptyAndAreNeverWritten)
{
    for (int offBoard : {0, 36, -1, 99, 1 << 30}) {
        SCOPED_TRACE(offBoard);
        m_grid.putCharacter(offBoard, kEnemy, 201);
        EXPECT_FALSE(m_grid.isExistsCharcterOnMass(offBoard));
        EXPECT_FALSE(m_grid.isExistsCharcterOnMass(offBoard, kEnemy));
        EXPECT_FALSE(m_grid.isExistsCharcterOnMassEnemy(offBoard));
        EXPECT_EQ(m_grid.getSpriteIdWithMassNo(offBoard), 0);
        EXPECT_EQ(m_grid.getSpriteIdWithMassNoAndExistsType(offBoard, kEnemy), 0);
        m_grid.deleteCharacter(offBoard);
        // From a square off the board not even the start itself is listed, whereas a start on the
        // board is part of its own range.
        EXPECT_TRUE(m_grid.getCanMoveMassNoListForCross(offBoard, 3, 1, 1).empty());
    }
    // Sweeping the whole board catches a write that a bad index might have sent to a real square.
    for (int massNo = 1; massNo <= 35; ++massNo) {
        EXPECT_FALSE(m_grid.isExistsCharcterOnMass(massNo)) << "no write reached square " << massNo;
    }
}

TEST_F(QuestMassNormalModelTest, CoverMovementIsTheBoxAroundTheSquare)
{
    EXPECT_EQ(m_grid.getCanMoveMassNoListForCover(1, 1), (Squares{1, 2, 6, 7}));
    // Square 18 is row 3, column 2, so range 1 covers rows 2 to 4 and columns 1 to 3, its own
    // square included.
    EXPECT_EQ(m_grid.getCanMoveMassNoListForCover(18, 1), (Squares{12, 13, 14, 17, 18, 19, 22, 23, 24}));
    EXPECT_EQ(m_grid.getCanMoveMassNoListForCover(0, 1), (Squares{1, 2, 6, 7})) << "from row 0, column 0";
    EXPECT_EQ(m_grid.getCanMoveMassNoListForCover(18, 0), (Squares{18}));
    // Adding this range to a row or column would overflow an int, so it has to be limited before
    // the sum is made.
    EXPECT_EQ(m_grid.getCanMoveMassNoListForCover(18, 2147483647).size(), 35u) << "a script's huge range";
    // The arguments are the start, the range and the target. 13 lies one row up; 8 lies two rows
    // up and is out of reach even when free.
    EXPECT_TRUE(m_grid.isCanMoveMass(18, 1, 13));
    m_grid.putCharacter(13, kEnemy, 201);
    EXPECT_FALSE(m_grid.isCanMoveMass(18, 1, 13)) << "occupied, though in the box";
    EXPECT_FALSE(m_grid.isCanMoveMass(18, 1, 8)) << "outside the box";
}

TEST_F(QuestMassNormalModelTest, CrossMovementReachesTheSquaresWithinTheStepsOverPassableSquares)
{
    struct Occupant {
        int massNo;
        int side;
    };
    // In these rows move type 1 is stopped by a blocking occupant, while type 2 passes over it and
    // may also end on its square.
    struct Case {
        const char* name;
        std::vector<Occupant> occupants;
        int massNo;
        int steps;
        int moveType;
        int side;
        Squares reached;
    };
    // With the wall on 12 to 14, three steps still reach 11 by way of 17 and 16, and 15 by way of
    // 19 and 20. The start's own occupant does not block, and a side other than player or enemy
    // gets no further than its start.
    const std::vector<Case> cases = {
        {"no step", {}, 18, 0, 1, kSelf, {18}},
        {"blocked above", {{13, kSelf}}, 18, 1, 1, kSelf, {17, 18, 19, 23}},
        {"flying over", {{13, kSelf}}, 18, 1, 2, kSelf, {13, 17, 18, 19, 23}},
        {"two steps", {}, 18, 2, 2, kSelf, {8, 12, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 28}},
        {"the start occupied", {{18, kSelf}}, 18, 1, 1, kSelf, {13, 17, 18, 19, 23}},
        {"around a wall",
         {{12, kSelf}, {13, kSelf}, {14, kSelf}},
         18,
         3,
         1,
         kSelf,
         {11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 33}},
        {"an enemy passes an enemy",
         {{13, kEnemy}},
         18,
         2,
         1,
         kEnemy,
         {8, 12, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 28}},
        {"a player card blocks an enemy",
         {{13, kSelf}},
         18,
         2,
         1,
         kEnemy,
         {12, 14, 16, 17, 18, 19, 20, 22, 23, 24, 28}},
        {"another side", {}, 18, 3, 1, 3, {18}},
        {"a corner", {}, 1, 1, 1, kSelf, {1, 2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one board, so the occupants of the row before must go first.
        m_grid.init();
        for (const Occupant& occupant : c.occupants) {
            m_grid.putCharacter(occupant.massNo, occupant.side, 100 + occupant.massNo);
        }
        // The comparison includes the order, so the squares must come back in ascending number.
        EXPECT_EQ(m_grid.getCanMoveMassNoListForCross(c.massNo, c.steps, c.moveType, c.side), c.reached);
    }
}

TEST_F(QuestMassNormalModelTest, AHugeStepCountFromAScriptFillsTheBoardAtOnce)
{
    m_grid.putCharacter(3, kSelf, 101);
    // steady_clock can't be set back or forward, so a change of the system time does not disturb
    // the measurement.
    const auto start = std::chrono::steady_clock::now();
    const Squares reached = m_grid.getCanMoveMassNoListForCross(33, 2147483647, 1, kSelf);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(reached.size(), 34u) << "every square but the occupied one";
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 100);

    // settingMoveMass works on a zero-based index: 17 is square 18, and 35 is already one past the
    // end. One step adds four neighbours to the start, which makes 5 entries.
    std::map<int, int> filled{{18, 18}};
    m_grid.settingMoveMass(&filled, 17, 1, 1, kSelf);
    EXPECT_EQ(filled.size(), 5u);
    m_grid.settingMoveMass(&filled, 35, 5, 1, kSelf);
    m_grid.settingMoveMass(&filled, -1, 5, 1, kSelf);
    m_grid.settingMoveMass(nullptr, 3, 5, 1, kSelf);
    EXPECT_EQ(filled.size(), 5u) << "an index off the board adds nothing";
}

TEST_F(QuestMassNormalModelTest, TheSampleAccessorsAnswerTheirFixedValues)
{
    EXPECT_EQ(QuestMassNormalModel::getData(), 125);
    const int* table = QuestMassNormalModel::getTbl();
    // The elements are compared one by one, because comparing the pointer would test the address
    // and not the values.
    EXPECT_EQ((Squares{table[0], table[1], table[2], table[3]}), (Squares{1, 2, 3, 4}));
}

class QuestMassSpriteLayoutTest : public BattleStage {};

TEST_F(QuestMassSpriteLayoutTest, SquaresAreLaidOutInTheBoardFrameTaggedWithTheirNumbers)
{
    // The frame's top-left corner, then half a square in, then 2 right and 1 down.
    const float left = kFrameX - kFrameWidth / 2;
    const float top = kFrameY + kFrameHeight / 2;
    struct Case {
        int massNo;
        float x;
        float y;
    };
    // Squares are 110 apart across and 130 apart down. Square 18 is row 3, column 2, hence 2 * 110
    // = 220 to the right and 3 * 130 = 390 below the first one.
    for (const Case& c :
         {Case{1, left + 55 + 2, top - 65 - 1}, Case{5, left + 55 + 440 + 2, top - 65 - 1},
          Case{18, left + 55 + 220 + 2, top - 65 - 390 - 1}, Case{35, left + 55 + 440 + 2, top - 65 - 780 - 1}}) {
        SCOPED_TRACE(c.massNo);
        eng::Node* node = square(c.massNo);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), c.y);
        EXPECT_EQ(node->getOpacity(), 1);
        EXPECT_EQ(node->getColor(), eng::Color3B(255, 0, 0));
        EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_EQ(node->getLocalZOrder(), 10);
    }

    // Without a frame the squares start from the layer's origin.
    eng::Node* bare = eng::Node::create();
    m_layer->addChild(bare);
    QuestMassNormalModel grid;
    grid.init();
    // Of the three calls just the first has both a parent and a sprite; the other two must add
    // nothing, which leaves one child with tag 1 at 55 + 2 and -65 - 1.
    grid.addSprite(bare, eng::Sprite::create("images/square.png"), 10);
    grid.addSprite(nullptr, eng::Sprite::create("images/square.png"), 10);
    grid.addSprite(bare, nullptr, 10);
    ASSERT_EQ(bare->getChildrenCount(), 1u);
    EXPECT_EQ(bare->getChildByTag(1)->getPosition(), eng::Vec2(57.0f, -66.0f));
}

} // namespace
