/*
 * Asks the battle grid questions from Lua and checks the squares it answers with. The native grid
 * is set as the global "grid", and small Lua helpers turn lists into text that can be compared.
 * Squares are numbered from 1, five to a row and 35 in total, and 0 stands for no square or no
 * card. Script calls change the same board that the native side reads.
 */
#include "BattleScriptFixture.h"

#include "battle/model/QuestMassNormalModel.h"
#include "battle/script/BattleScriptBinding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::BattleScriptType;

class QuestMassNormalModelGlueTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        // The copy has to be in place before openAndLoad loads the scripts.
        copyFixture("squares_out_of_range.lua", "lua/src/dto.lua");
        ASSERT_EQ(openAndLoad(), "");
        setGlobal("grid", m_grid, BattleScriptType<velkaris::QuestMassNormalModel>::name);
        // The vectors count from 0 and a Lua table from 1, so show reads v[0] to v[size - 1] and
        // appends each to t. An empty vector gives an empty text, which is what the "" answers
        // below mean.
        ASSERT_EQ(run("function list(...) local v = vector_int_() for _, n in ipairs({...}) do v:push_back(n) end "
                      "return v end\n"
                      "function show(v) local t = {} for i = 0, v:size() - 1 do t[#t + 1] = v[i] end "
                      "return table.concat(t, ',') end\n"
                      "function texts(...) local v = vector_string_() for _, s in ipairs({...}) do v:push_back(s) "
                      "end return v end"),
                  "");
    }
};

TEST_F(QuestMassNormalModelGlueTest, TheGridAnswersTheScriptsQuestions)
{
    struct Case {
        const char* expression;
        const char* answer;
    };
    // The last argument decides the direction of a range: offset '0,1' from square 1 leads off the
    // board with 1 and gives 0, and with 2 it leads one row on, 1 + 5 = 6. The slash from square 3
    // does the same with rows, giving nothing with 1 and the whole next row, 6 to 10, with 2.
    // unionList sorts and drops duplicates, so 3,1 and 1,2 become 1,2,3.
    const Case cases[] = {
        {"show(grid:getCanMoveMassNoListForCover(1, 1))", "1,2,6,7"},
        {"show(grid:getCanMoveMassNoListForCross(8, 0, 1, 1))", "8"},
        {"show(grid:unionList(list(3, 1), list(1, 2)))", "1,2,3"},
        {"show(grid:getAttackRangeList(1, texts('0,1'), 1))", "0"},
        {"show(grid:getAttackRangeList(1, texts('0,1'), 2))", "6"},
        {"show(grid:getSkillRangeListForDistanceSlash(3, 1, 1))", ""},
        {"show(grid:getSkillRangeListForDistanceSlash(3, 1, 2))", "6,7,8,9,10"},
        {"show(grid:getNormalAttackRangeList(18, 6, 2))", "18"},
        {"show(grid:getNormalAttackRangeList(18, 7, 1))", ""},
        {"grid:getSkillRangeListForAll():size()", "35"},
        {"grid:getBlankList():size()", "0"},
        {"grid:getSimpleLeftMass(0)", "0"},
        {"show(grid:getSkillRangeListForCross(0, 1, 1, 1, 1))", ""},
        {"velkaris.QuestMassNormalModel:getData()", "125"},
        {"type(velkaris.QuestMassNormalModel:getTbl())", "userdata"},
        {"velkaris.QuestMassNormalModel:getTbl() == velkaris.QuestMassNormalModel:getTbl()", "true"},
        {"grid:getBlankList() == grid:getBlankList()", "false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eval(c.expression), c.answer) << c.expression;
    }
    // getData answers when it is called on the class, as in the table above. On an object it is
    // refused at argument #1, and both type names in the message read the same.
    EXPECT_EQ(errorOf("grid:getData()"),
              "error in function 'getData'.\n     argument #1 is 'velkaris::QuestMassNormalModel'; "
              "'velkaris::QuestMassNormalModel' expected.\n");
}

TEST_F(QuestMassNormalModelGlueTest, PutsAndClearsCardsOnTheSharedBoard)
{
    ASSERT_EQ(run("grid:putCharacter(12, 2, 205)"), "");
    EXPECT_EQ(m_grid->getSpriteIdWithMassNo(12), 205) << "the native grid sees the script's change at once";
    EXPECT_EQ(eval("grid:getSpriteIdWithMassNo(12)"), "205");
    // Square 12 holds a card of side 2, so a question about side 1 gets 0, the same as for an
    // empty square.
    EXPECT_EQ(eval("grid:getSpriteIdWithMassNoAndExistsType(12, 1)"), "0");
    EXPECT_EQ(eval("grid:isIncludeTargetWithRangeList(2, list(3, 12))"), "true");
    // The overload: one square asks for any card, a square and a side for one of that side.
    EXPECT_EQ(eval("grid:isExistsCharcterOnMass(12)"), "true");
    EXPECT_EQ(eval("grid:isExistsCharcterOnMass(12, 2)"), "true");
    EXPECT_EQ(eval("grid:isExistsCharcterOnMass(12, 1)"), "false");
    const std::string overloaded = "error in function 'isExistsCharcterOnMass'.\n     argument #";
    EXPECT_EQ(errorOf("grid:isExistsCharcterOnMass('a')").rfind(overloaded, 0), 0u);
    // Neither form takes three values. The message is that of the one-square form, which wants
    // nothing at argument #3.
    EXPECT_EQ(errorOf("grid:isExistsCharcterOnMass(12, 2, 0)"),
              overloaded + "3 is 'number'; '[no object]' expected.\n");
    ASSERT_EQ(run("grid:deleteCharacter(12)"), "");
    EXPECT_EQ(eval("grid:getSpriteIdWithMassNo(12)"), "0");
    EXPECT_EQ(eval("grid:isIncludeTargetWithRangeList(2, list(3, 12))"), "false");
    // A list handed over is copied: the script's own stays as it was.
    ASSERT_EQ(run("mine = list(3, 1) grid:unionList(mine, list(9))"), "");
    EXPECT_EQ(eval("show(mine)"), "3,1");
}

TEST_F(QuestMassNormalModelGlueTest, SquaresOffTheGridReadAsEmptyAndAreNeverWritten)
{
    auto* side = addSide(velkaris::QuestCardSprite::SIDE_TYPE_SELF);
    auto* card = addCard(side, velkaris::QuestCardSprite::SIDE_TYPE_SELF, 7);
    setGlobal("card", card, BattleScriptType<velkaris::QuestCardSprite>::name);
    const std::string answers = eval("probeSquares(grid, card)");
    EXPECT_EQ(answers.find("error"), std::string::npos) << answers;
    // Empty, no card, no free neighbour, no reach; random neighbours none.
    EXPECT_EQ(answers.rfind("false 0 0 0 ", 0), 0u) << answers;
    EXPECT_NE(answers.find("reach 35"), std::string::npos) << "a huge step count still walks each square once";
    // Squares run from 1 to MASS_COUNT with both ends included, and none may hold the id 299 once
    // the probe has run.
    for (int massNo = 1; massNo <= velkaris::QuestMassNormalModel::MASS_COUNT; ++massNo) {
        EXPECT_NE(m_grid->getSpriteIdWithMassNo(massNo), 299) << massNo;
    }
}

} // namespace
