/*
 * Drives a battle card from Lua through its script binding and checks the answers. The fixture
 * puts one card on the shared grid and publishes it as the global "card", so script calls and
 * direct calls on m_card work on the same object, and a change made on one side is read back on
 * the other. eval gives an expression's value as text, run gives an error text that is empty on
 * success, and errorOf gives the message of a call that must fail.
 */
#include "BattleScriptFixture.h"

#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/script/BattleScriptBinding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::BattleScriptType;
using velkaris::QuestCardSprite;

class QuestCardSpriteGlueTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        ASSERT_EQ(openAndLoad(), "");
        m_side = addSide(QuestCardSprite::SIDE_TYPE_SELF);
        m_card = addCard(m_side, QuestCardSprite::SIDE_TYPE_SELF, 7, 30);
        auto* skill = new velkaris::QuestCardSkillDto();
        // The class text makes this a turn skill: the script later finds it at index 0 of the turn
        // skills, while the before-skill lookup at 0 gives nil.
        skill->setSkillClass("TurnSkill008");
        skill->setQuestUseFlag(1);
        m_card->addQuestCardSkillDto(skill);
        setGlobal("card", m_card, BattleScriptType<QuestCardSprite>::name);
    }

    // A fresh card with that HP left, as the global "card".
    void cardWithHp(int hp)
    {
        // initStatus brings the HP back to full, even after a row that killed the card, so the
        // damage is full HP minus the wanted HP: for 3 left, attacked(27).
        ASSERT_EQ(run("card:initStatus()"), "");
        m_card->attacked(m_card->getHpValue() - hp);
    }

    velkaris::QuestCardModel* m_side = nullptr;
    QuestCardSprite* m_card = nullptr;
};

TEST_F(QuestCardSpriteGlueTest, HpChangesFromTheRules)
{
    struct Case {
        int hp;
        const char* change;
        const char* result;
        int hpAfter;
    };
    // A number argument loses its fraction, so 2.9 takes 2 HP off 30, and the text '5' counts as
    // 5. Healing stops at the full 30 and damage at 0. The tutorial attack ends at 10 in both
    // rows, which even lifts a card with 5 HP to 10. instantDeath must stay last because the
    // checks after the loop need a dead card.
    const Case cases[] = {
        {3, "attacked(5)", "0", 0},
        {3, "attacked(3)", "0", 0},
        {30, "attacked(0)", "30", 30},
        {30, "attacked(2.9)", "28", 28},
        {30, "attacked('5')", "25", 25},
        {25, "recovered(10)", "30", 30},
        {30, "attackedForTutorial(100)", "10", 10},
        {5, "attackedForTutorial(0)", "10", 10},
        {30, "instantDeath()", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        cardWithHp(c.hp);
        EXPECT_EQ(eval("card:" + std::string(c.change)), c.result);
        EXPECT_EQ(m_card->getCurHpValue(), c.hpAfter);
    }
    // A dead card is not healed.
    EXPECT_EQ(eval("card:isDead()"), "true");
    EXPECT_EQ(eval("card:recovered(10)"), "0");
    EXPECT_EQ(m_card->getCurHpValue(), 0);
}

TEST_F(QuestCardSpriteGlueTest, RevivalAnswersANumber)
{
    EXPECT_EQ(eval("card:tryRevival()"), "0");
    EXPECT_EQ(eval("type(card:tryRevival())"), "number");
    ASSERT_EQ(run("card:addRestRevivalCnt(1)"), "");
    EXPECT_EQ(eval("card:tryRevival()"), "1");
    EXPECT_EQ(eval("card:tryRevival()"), "1") << "the count is not lowered";
}

TEST_F(QuestCardSpriteGlueTest, SquaresAndMovesGoThroughTheGrid)
{
    EXPECT_EQ(eval("card:getCurrentMassNo()"), "7");
    // The move fills square 12 but leaves 7 as it was, so for a while the id 100 stands on both
    // squares; the caller has to clear the old one.
    ASSERT_EQ(run("card:setCurrentMassNo(12, 1)"), "");
    EXPECT_EQ(m_grid->getSpriteIdWithMassNo(12), 100);
    EXPECT_EQ(m_grid->getSpriteIdWithMassNo(7), 100) << "the old square stays until it is cleared";
    ASSERT_EQ(run("card:deleteCurrentMassNo(7)"), "");
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(7));
    EXPECT_EQ(eval("card:getCurrentMassNo()"), "12");

    // Emptying the first list before counting the second shows that each call hands out a list of
    // its own.
    ASSERT_EQ(run("first = card:getCanMoveMassNoList() second = card:getCanMoveMassNoList() first:clear()"), "");
    EXPECT_EQ(eval("first == second"), "false");
    EXPECT_EQ(eval("second:size()"), "9");

    // The move is spread over frames, so the card reports moving until the frames below have run,
    // and the half in 100.5 must survive the passage from Lua.
    ASSERT_EQ(run("card:moveSprite(100.5, 200)"), "");
    EXPECT_EQ(eval("card:isMoving()"), "true");
    frame();
    frame();
    EXPECT_EQ(eval("card:isMoving()"), "false");
    EXPECT_FLOAT_EQ(m_card->getPositionX(), 100.5f);
}

TEST_F(QuestCardSpriteGlueTest, SkillsStatusesAndParameters)
{
    EXPECT_EQ(eval("card:getQuestCardSkillDtoListCnt()"), "1");
    EXPECT_EQ(eval("card:getQuestCardTurnSkillDto(0):getSkillClass()"), "TurnSkill008");
    EXPECT_EQ(eval("card:getQuestCardBeforeSkillDto(0)"), "nil");
    EXPECT_EQ(eval("card:getQuestCardSkillDtoWithSkillClass('BeforeSkill005')"), "nil");
    EXPECT_EQ(eval("card:isHaveSkillClass('BeforeSkill005')"), "false");
    // The summaries are the card's own, the same on every call.
    EXPECT_EQ(eval("card:getQuestCardAbnormalStatusSummary():getPoison() == "
                   "card:getQuestCardAbnormalStatusSummary():getPoison()"),
              "true");
    ASSERT_EQ(run("card:getQuestCardAbnormalStatusSummary():getPoison():setTurn(2)"), "");
    EXPECT_EQ(m_card->getQuestCardAbnormalStatusSummary()->getPoison()->getTurn(), 2);
    ASSERT_EQ(run("card:setBuffCardSpeed(4) card:setDeBuffCardSpeed(1)"), "");
    EXPECT_EQ(m_card->getCurCardSpeed(), 3);
    EXPECT_EQ(eval("card:getIntSideType()"), "1");
    EXPECT_EQ(eval("card:getSpriteId()"), "100");
    EXPECT_EQ(eval("card:getHpValue()"), "30");
    // A colon call passes the card as argument #1, so the first written argument is #2. A surplus
    // argument is refused just like a missing one.
    EXPECT_EQ(errorOf("card:getCardId(1)"),
              "error in function 'getCardId'.\n     argument #2 is 'number'; '[no object]' expected.\n");
    EXPECT_EQ(errorOf("card:getQuestCardSkillDto()"),
              "error in function 'getQuestCardSkillDto'.\n     argument #2 is '[no object]'; 'number' expected.\n");
    // The damage cut comes back to 0 with the status reset.
    m_card->setDamageCut(1000);
    ASSERT_EQ(run("card:initStatus()"), "");
    EXPECT_EQ(eval("card:getDamageCut()"), "0");
}

TEST_F(QuestCardSpriteGlueTest, ACardTheScriptMakesHasNoGridAndItsGridEntriesDoNothing)
{
    // The five answers are joined with blanks, one 0 for each. The two square calls before them
    // must neither fail nor reach the battle's grid.
    EXPECT_EQ(eval("(function()\n"
                   "  local own = velkaris.QuestCardSprite()\n"
                   "  own:setCurrentMassNo(12, 1)\n"
                   "  own:deleteCurrentMassNo(7)\n"
                   "  own:initStatus()\n"
                   "  return table.concat({ own:getLeftSpriteId(), own:getRandamMassNoWithCurrentMassNo(),\n"
                   "    own:getCanMoveMassNoList():size(), own:instantDeath(), own:getQuestCardSkillDtoListCnt() },"
                   " ' ')\n"
                   "end)()"),
              "0 0 0 0 0");
    EXPECT_EQ(m_grid->getSpriteIdWithMassNo(7), 100) << "the battle's card keeps its square";
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(12));
}

} // namespace
