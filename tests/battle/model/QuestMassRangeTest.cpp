/*
 * Checks which squares attacks and skills cover on the 5 by 7 board, and whether such a list
 * contains a target of a given side. Most shapes are taken from square 18, row 3 and column 2,
 * where they mostly fit on the board, and then from edges or invalid squares. The player faces up,
 * towards lower numbers, and other sides face down. Lists are compared element by element, so
 * their order is part of what is checked.
 */
#include "battle/model/QuestMassNormalModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestMassNormalModel;
using Squares = std::vector<int>;

const int kSelf = 1;
const int kEnemy = 2;

class QuestMassRangeTest : public ::testing::Test {
protected:
    // The board is shared between grid objects, so what earlier tests placed has to be removed.
    void SetUp() override { m_grid.init(); }

    QuestMassNormalModel m_grid;
};

TEST_F(QuestMassRangeTest, NormalAttackShapesFromSquare18)
{
    struct Case {
        int attackType;
        Squares self;
        Squares enemy;
    };
    // Ahead is -5 for the player and +5 for the enemy. Type 2 covers the three squares ahead and
    // both sides, so from 18 the player gets 12 to 14 and the enemy 22 to 24, each with 17 and 19.
    // Types 1, 4 and 6 look the same from both sides, and types 0 and 7 have no shape.
    const std::vector<Case> cases = {
        {1, {17, 13, 19, 23}, {17, 13, 19, 23}},
        {2, {12, 13, 14, 17, 19}, {17, 19, 22, 23, 24}},
        {3, {17, 16, 13, 8, 19, 20}, {17, 16, 19, 20, 23, 28}},
        {4, {12, 13, 14, 17, 19, 22, 23, 24}, {12, 13, 14, 17, 19, 22, 23, 24}},
        {5, {7, 8, 9, 12, 13, 14, 17, 19}, {17, 19, 22, 23, 24, 27, 28, 29}},
        {6, {18}, {18}},
        {0, {}, {}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackType);
        EXPECT_EQ(m_grid.getNormalAttackRangeList(18, c.attackType, kSelf), c.self);
        EXPECT_EQ(m_grid.getNormalAttackRangeList(18, c.attackType, kEnemy), c.enemy);
        EXPECT_EQ(m_grid.getNormalAttackRangeList(18, c.attackType, 3), c.enemy) << "any other side faces down";
    }
    // Squares off the board are dropped from these lists, while getAttackRangeList keeps a 0 in
    // their place.
    EXPECT_EQ(m_grid.getNormalAttackRangeList(1, 2, kSelf), (Squares{2})) << "the row ahead is off the board";
    EXPECT_EQ(m_grid.getNormalAttackRangeList(1, 3, kSelf), (Squares{2, 3}));
}

// A text holds a sideways and a forward offset. The enemy adds both to column and row, the player
// subtracts both, so "1,1" from 18 leads to 24 for the enemy and to 12 for the player. Reading
// stops at junk: " 1,-1z" counts as 1 and -1, which for the enemy gives row 2, column 3, square
// 14.
TEST_F(QuestMassRangeTest, AttackOffsetsAreMirroredBySide)
{
    const std::vector<std::string> offsets = {"0,1", "1,1", "-1,1", "0,5"};
    EXPECT_EQ(m_grid.getAttackRangeList(18, offsets, kSelf), (Squares{13, 12, 14, 0}));
    EXPECT_EQ(m_grid.getAttackRangeList(18, offsets, kEnemy), (Squares{23, 24, 22, 0}));
    EXPECT_EQ(m_grid.getAttackRangeList(1, {"0,1"}, kSelf), (Squares{0}));
    EXPECT_EQ(m_grid.getAttackRangeList(1, {"0,1"}, kEnemy), (Squares{6}));
    EXPECT_EQ(m_grid.getAttackRangeList(18, {"0,0", "0,0"}, kSelf), (Squares{18, 18})) << "own square, repeated";
    // Texts as a script may write them: a missing piece and junk read as 0.
    EXPECT_EQ(m_grid.getAttackRangeList(18, {"1", "", "x,y", " 1,-1z", "2147483647,-2147483648"}, kEnemy),
              (Squares{19, 18, 18, 14, 0}));
    EXPECT_EQ(m_grid.getAttackRangeList(0, {"1,1"}, kEnemy), (Squares{7})) << "from row 0, column 0";
}

TEST_F(QuestMassRangeTest, SkillShapes)
{
    // got is computed while the table is being built, so all the shapes are already taken from the
    // board before the loop starts.
    struct Case {
        const char* name;
        Squares got;
        Squares want;
    };
    // Mind the argument order: cover takes up, left, down, right, but cross takes left, up, right,
    // down. Cover, cross and two-five leave out the own square, while a slash covers a whole row,
    // the own square included at distance 0. Two-five takes left, ahead, right and does not mirror
    // left and right for the enemy.
    const std::vector<Case> cases = {
        {"cover of nothing", m_grid.getSkillRangeListForCover(18, 0, 0, 0, 0), {}},
        {"cover off the board", m_grid.getSkillRangeListForCover(0, 1, 1, 1, 1), {1, 2, 6, 7}},
        {"cover up two", m_grid.getSkillRangeListForCover(18, 2, 0, 0, 1), {8, 9, 13, 14, 19}},
        {"cover of a script's huge sides", m_grid.getSkillRangeListForCover(1, 2147483647, 2147483647, 0, 0), {}},
        {"cross from nothing", m_grid.getSkillRangeListForCross(0, 1, 1, 1, 1), {}},
        {"cross beyond the board", m_grid.getSkillRangeListForCross(36, 1, 1, 1, 1), {}},
        {"cross along a row", m_grid.getSkillRangeListForCross(3, 3, 0, 3, 0), {2, 1, 4, 5}},
        {"cross of every arm", m_grid.getSkillRangeListForCross(18, 1, 2, 1, 9), {17, 13, 8, 19, 23, 28, 33}},
        {"two-five ahead", m_grid.getSkillRangeListForPatternTwoFive(18, 1, 1, 0, kSelf), {12, 13, 17}},
        {"two-five of the enemy", m_grid.getSkillRangeListForPatternTwoFive(18, 0, 1, 2, kEnemy), {19, 20, 23, 24, 25}},
        {"two-five off the board", m_grid.getSkillRangeListForPatternTwoFive(0, 0, 1, 1, kEnemy), {1, 2, 6, 7}},
        {"slash two ahead", m_grid.getSkillRangeListForDistanceSlash(18, 2, kSelf), {6, 7, 8, 9, 10}},
        {"slash of the enemy", m_grid.getSkillRangeListForDistanceSlash(18, 2, kEnemy), {26, 27, 28, 29, 30}},
        {"slash off the board", m_grid.getSkillRangeListForDistanceSlash(18, 4, kSelf), {}},
        {"slash from the top row", m_grid.getSkillRangeListForDistanceSlash(3, 1, kSelf), {}},
        {"slash down from the top row", m_grid.getSkillRangeListForDistanceSlash(3, 1, kEnemy), {6, 7, 8, 9, 10}},
        {"slash of distance 0", m_grid.getSkillRangeListForDistanceSlash(18, 0, kSelf), {16, 17, 18, 19, 20}},
        {"slash from no square", m_grid.getSkillRangeListForDistanceSlash(0, 0, kSelf), {}},
        {"own", m_grid.getSkillRangeListForOwn(0), {0}},
        {"blank", m_grid.getBlankList(), {}},
        {"union", m_grid.unionList({5, 3, 3}, {1, 5}), {1, 3, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.name;
    }
    const Squares all = m_grid.getSkillRangeListForAll();
    ASSERT_EQ(all.size(), 35u);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 35);
}

TEST_F(QuestMassRangeTest, TargetTestLooksOnlyAtSquaresOnTheBoard)
{
    // 0 and 36 are no squares and must be skipped, so the answer rests on 13 alone.
    const Squares list = {0, 36, 13};
    EXPECT_FALSE(m_grid.isIncludeTargetWithRangeList(kEnemy, list));
    m_grid.putCharacter(13, kSelf, 101);
    EXPECT_FALSE(m_grid.isIncludeTargetWithRangeList(kEnemy, list));
    EXPECT_TRUE(m_grid.isIncludeTargetWithRangeList(kSelf, list));
    m_grid.putCharacter(13, kEnemy, 201);
    EXPECT_TRUE(m_grid.isIncludeTargetWithRangeList(kEnemy, list));
    // Side 0 asks for an empty square. 13 is occupied, so it takes the free 14 to make this true,
    // and numbers off the board do not count as empty.
    EXPECT_FALSE(m_grid.isIncludeTargetWithRangeList(0, {13})) << "13 is held";
    EXPECT_TRUE(m_grid.isIncludeTargetWithRangeList(0, {13, 14})) << "an empty square has side type 0";
    EXPECT_FALSE(m_grid.isIncludeTargetWithRangeList(0, {0, -3, 99}));
}

} // namespace
