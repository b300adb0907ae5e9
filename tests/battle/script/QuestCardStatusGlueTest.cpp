/*
 * Runs small Lua snippets against the status and skill record types and compares what they return
 * as text. Each table is one continuing script session: a snippet sets globals such as s, a or k
 * and later rows go on using them, so the rows depend on their order. The error cases after the
 * tables check the binding's message for a bad call.
 */
#include "BattleScriptFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The statuses and skill records that the scripts make or read.
class QuestCardStatusGlueTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        ASSERT_EQ(openAndLoad(), "");
    }
};

TEST_F(QuestCardStatusGlueTest, StatusesCountTheirTurns)
{
    struct Case {
        const char* statements;
        const char* answer;
    };
    // 10000 is the unchanged magnitude, so a debuff of 2500 leaves 7500. Counting down stops at 0:
    // one turn lowered twice reads 0. Below 0 the two types differ, the variable effect staying at
    // -2 while the abnormal status goes from -1 to -2. initStatus clears the turn and the sprite
    // id of an abnormal status but keeps its magnitude of 30.
    const Case cases[] = {
        {"s = velkaris.QuestCardVarEffectStatus() return s:getCurMagn()", "10000"},
        {"s:setDeBuffMagn(2500) return s:getCurMagn()", "7500"},
        {"s:clearVarMagn() return s:getCurMagn()", "10000"},
        {"s:setRestVarBuffTurn(-2) s:minusRestVarBuffTurn() return s:getRestVarBuffTurn()", "-2"},
        {"s:setRestVarDeBuffTurn(1) s:minusRestVarDeBuffTurn() s:minusRestVarDeBuffTurn() "
         "return s:getRestVarDeBuffTurn()",
         "0"},
        {"a = velkaris.QuestCardAbnormalStatus:new() return a:getTurn() + a:getMagn() + a:getExeSpriteId()", "0"},
        {"return a:isAbnormalStatus()", "false"},
        {"a:setTurn(2.9) return a:getTurn()", "2"},
        {"a:decreaseTurn() a:decreaseTurn() return tostring(a:isAbnormalStatus()) .. a:getTurn()", "false0"},
        {"a:decreaseTurn() return a:getTurn()", "0"},
        {"a:setTurn(-1) a:decreaseTurn() return tostring(a:isAbnormalStatus()) .. a:getTurn()", "false-2"},
        {"a:setMagn(30) a:setTurn(2) a:setExeSpriteId(201) a:initStatus() "
         "return a:getMagn() .. ' ' .. a:getTurn() .. ' ' .. a:getExeSpriteId()",
         "30 0 0"},
        {"a:delete() n = velkaris.QuestCardNormalStatus() n:setTurn(1) return n:isNormalStatus()", "true"},
        {"m = velkaris.QuestCardAbnormalStatusSummary:new() return m:getPoison() == m:getPoison()", "true"},
        {"m:getSleep():setTurn(1) m:decreaseTurn() return m:getSleep():getTurn() + m:getOtori():getTurn()", "0"},
        {"v = velkaris.QuestCardVarEffectStatusSummary() v:getSpeed():setRestVarBuffTurn(2) v:decreaseTurn() "
         "return v:getSpeed():getRestVarBuffTurn() .. ' ' .. v:getDefenceSkillRate():getCurMagn()",
         "1 10000"},
        {"return velkaris.QuestCardNormalStatusSummary():getAvoid():getTurn()", "0"},
        {"m:delete() return 'done'", "done"},
    };
    for (const Case& c : cases) {
        // eval takes an expression, so the statements are wrapped in a function that is called at
        // once. Without "local" their names are globals and outlive that call.
        EXPECT_EQ(eval("(function() " + std::string(c.statements) + " end)()"), c.answer) << c.statements;
    }
    EXPECT_EQ(errorOf("velkaris.QuestCardVarEffectStatus():setRestVarBuffTurn()"),
              "error in function 'setRestVarBuffTurn'.\n     argument #2 is '[no object]'; 'number' expected.\n");
    // Called with a dot, the method gets nil as its self and must refuse it with a message instead
    // of using it.
    EXPECT_EQ(errorOf("velkaris.QuestCardAbnormalStatusSummary.getPalsy(nil)"), "invalid 'self' in function 'getPalsy'");
}

TEST_F(QuestCardStatusGlueTest, SkillRecordsAreReadAndGetRangePositions)
{
    struct Case {
        const char* statements;
        const char* answer;
    };
    // The list taken before the three positions are added still has size 0, so
    // getSkillRangePosList hands out a copy. Index 2.7 is cut to 2 and finds the third entry,
    // while index 3 is past the end and gives an empty text.
    const Case cases[] = {
        {"k = velkaris.QuestCardSkillDto:new() return k:getSkillRangePosCnt()", "0"},
        {"return tostring(k:isBeforeSkill()) .. tostring(k:isTurnSkill()) .. tostring(k:isQuestUseFlag())",
         "falsefalsefalse"},
        {"return '[' .. k:getSkillName() .. k:getSkillClass() .. ']' .. k:getSkillId() .. k:getSkillRate()", "[]00"},
        {"before = k:getSkillRangePosList() k:addSkillRangePos('0,1') k:addSkillRangePos('1,0') "
         "k:addSkillRangePos('-1,2') return k:getSkillRangePos(0)",
         "0,1"},
        {"return before:size() .. ' ' .. k:getSkillRangePosList():size()", "0 3"},
        {"return k:getSkillRangePos(2.7)", "-1,2"},
        {"return '[' .. k:getSkillRangePos(3) .. ']'", "[]"},
        {"k:delete() return 'done'", "done"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eval("(function() " + std::string(c.statements) + " end)()"), c.answer) << c.statements;
    }
    EXPECT_EQ(errorOf("velkaris.QuestCardSkillDto():getSkillRangePos('x')"),
              "error in function 'getSkillRangePos'.\n     argument #2 is 'string'; 'number' expected.\n");
}

} // namespace
