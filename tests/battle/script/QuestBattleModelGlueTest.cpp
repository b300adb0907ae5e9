/*
 * Runs Lua expressions against a battle of two waves and checks that the scripts and C++ see the
 * same waves, cards, drops and chain results. The set-up builds the battle in C++, moves it on to
 * the second wave and hands it to Lua as the global "battle". Tests then change it from one side
 * and read it from the other. A list of cards reaches Lua as a copy, while the cards in it are
 * shared. The state has to be closed before the battle is released, because Lua values still refer
 * to it.
 */
#include "BattleScriptFixture.h"

#include "battle/log/ChainResultLogSummary.h"
#include "battle/log/ChainSkillResultLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/script/BattleScriptBinding.h"
#include "platform/engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::BattleScriptType;
using velkaris::QuestBattleModel;
using velkaris::QuestCardSprite;
using velkaris::QuestWaveModel;

// A wave resting in a chosen state, as after its battle.
class RestingWave : public QuestWaveModel {
public:
    // The state is set after init(), so init() cannot overwrite it. The wave is left to the
    // autorelease pool, so whoever wants to keep it must take hold of it before the pool is
    // emptied.
    static RestingWave* make(int state)
    {
        auto* wave = new RestingWave();
        wave->init();
        wave->setWaveBattleState(state);
        wave->autorelease();
        return wave;
    }
};

// A battle of two waves, the first won, with both sides' cards in the
// second, given to the scripts as "battle".
class QuestBattleModelGlueTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        ASSERT_EQ(openAndLoad(), "");
        m_battle = QuestBattleModel::create();
        // Keeps the battle alive until TearDown(), whatever the autorelease pool does in between.
        m_battle->retain();
        // State 16 is what makes getWaveResult(1) answer 1, and state 0 in the second wave makes
        // getWaveResult(2) answer 0.
        m_battle->addQuestWaveModel(RestingWave::make(16));
        m_wave = RestingWave::make(0);
        m_battle->addQuestWaveModel(m_wave);
        // One step makes m_wave the current wave, so it has to come after both waves are added.
        m_battle->nextWave();
        m_self = addSide(QuestCardSprite::SIDE_TYPE_SELF);
        m_enemies = addSide(QuestCardSprite::SIDE_TYPE_ENEMY);
        // Sprite ids follow from side and order: the enemies get 200 and 201, the player's card
        // gets 100. The last argument is the square the card stands on.
        m_first = addCard(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 3);
        m_second = addCard(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 4);
        addCard(m_self, QuestCardSprite::SIDE_TYPE_SELF, 33);
        m_wave->setQuestCardSelfModel(m_self);
        m_wave->setQuestCardEnemyModel(m_enemies);
        m_wave->setWaveNo(2);
        m_wave->setEnemyId(12500001);
        // The type name gives the value its bound class, without which the scripts could not call
        // the battle's methods.
        setGlobal("battle", m_battle, BattleScriptType<QuestBattleModel>::name);
    }

    void TearDown() override
    {
        // Closed first, while the objects that Lua values point to still exist.
        velkaris::LuaConnectionManager::getInstance()->close();
        m_battle->release();
        // Naming eng::Ref picks the release that counts references, and this balances the retain()
        // in SetUp(). It comes last because the battle may be gone afterwards.
        m_battle->eng::Ref::release();
        BattleScriptFixture::TearDown();
    }

    QuestBattleModel* m_battle = nullptr;
    // This pointer and those below are kept without a retain() of their own, so they must not be
    // used once the battle is released.
    RestingWave* m_wave = nullptr;
    velkaris::QuestCardModel* m_self = nullptr;
    velkaris::QuestCardModel* m_enemies = nullptr;
    QuestCardSprite* m_first = nullptr;
    QuestCardSprite* m_second = nullptr;
};

TEST_F(QuestBattleModelGlueTest, TheBattleItsWaveAndTheSidesAnswerTheRules)
{
    struct Case {
        const char* expression;
        const char* answer;
    };
    // Waves count from 1, so 0, 3 and 7 lie outside the two waves and answer 2. Lists of cards
    // count from 0 on the Lua side too. The order matters for the random sprite id: it reads 0
    // until the later case draws one.
    const Case cases[] = {
        {"battle:getWaveResult(0)", "2"},
        {"battle:getWaveResult(1)", "1"},
        {"battle:getWaveResult(2)", "0"},
        {"battle:getWaveResult(3)", "2"},
        {"battle:getWaveResult(7)", "2"},
        {"battle:getCurrentQuestWaveNo()", "2"},
        {"battle:getCurrentQuestWaveModel():getWaveNo()", "2"},
        {"battle:getCurrentQuestWaveModel():getEnemyId()", "12500001"},
        {"battle:getQuestMassModel()", "nil"},
        {"wave:isEvenSelfTurn() or wave:isOddSelfTurn()", "false"},
        {"wave:getTotalTurnCnt()", "0"},
        {"enemies:getQuestCardSpriteCnt()", "2"},
        {"enemies:getQuestCardSpriteWithSpriteId(201):getCurrentMassNo()", "4"},
        {"enemies:getQuestCardSpriteWithSpriteId(299)", "nil"},
        {"enemies:getQuestCardSpriteWithCurrentMassNo(3):getSpriteId()", "200"},
        {"enemies:isDeadAll()", "false"},
        {"enemies:isActivateMoreThanOne()", "true"},
        {"enemies:getTemptationQuestCardSpriteListCnt()", "0"},
        {"enemies:getGenRandomSpriteId()", "0"},
        {"(function() enemies:genRandomSpriteIdWithAliveSprite() return enemies:getGenRandomSpriteId() >= 200 end)()",
         "true"},
        {"wave:getQuestCardSelfModel():getQuestCardSpriteList()[0]:getSpriteId()", "100"},
    };
    // Sets the globals "wave" and "enemies" that the expressions use, so it has to run before the
    // loop.
    ASSERT_EQ(run("wave = battle:getCurrentQuestWaveModel() enemies = wave:getQuestCardEnemyModel()"), "");
    for (const Case& c : cases) {
        EXPECT_EQ(eval(c.expression), c.answer) << c.expression;
    }
    // Side 1 is the player's, any other the enemies'.
    m_self->startOperateAll();
    // Both 0 and 2 mean the enemies here. The answers are compared with each other and not with a
    // fixed value, so the check holds whatever the turn is.
    EXPECT_EQ(eval("wave:isOddTurn(0) == wave:isOddEnemyTurn() and wave:isEvenTurn(2) == wave:isEvenEnemyTurn()"),
              "true");
}

TEST_F(QuestBattleModelGlueTest, TheRulesCountTreasureAndGold)
{
    // 4, 0 and -1 name no kind of drop. They are ignored without a script error, and the counts
    // stay at zero.
    ASSERT_EQ(run("battle:addDropItemCnt(4, 10) battle:addDropItemCnt(0, 10) battle:addDropItemCnt(-1, 10)"), "");
    EXPECT_EQ(m_battle->getDropItemGoldCnt() + m_battle->getDropItemSilverCnt() + m_battle->getDropItemBronzeCnt(), 0);
    ASSERT_EQ(run("battle:addDropItemCnt(velkaris.QuestBattleModel.DROP_ITEM_SILVER, 2) battle:addDropGold(50)"), "");
    EXPECT_EQ(m_battle->getDropItemSilverCnt(), 2);
    EXPECT_EQ(eval("battle:getDropItemSilverCnt() .. ' ' .. battle:getDropGold()"), "2 50");
    // The object before the colon counts as argument 1 and the kind as 2, so the missing count is
    // reported as number 3.
    EXPECT_EQ(errorOf("battle:addDropItemCnt(1)"),
              "error in function 'addDropItemCnt'.\n     argument #3 is '[no object]'; 'number' expected.\n");
}

TEST_F(QuestBattleModelGlueTest, AListOfCardsIsACopyThatTheCollectorFreesButNotItsCards)
{
    ASSERT_EQ(run("alive = battle:getCurrentQuestWaveModel():getQuestCardEnemyModel():getAliveQuestCardSpriteList()"),
              "");
    // The card dies after the list was made, which is what sets the copy apart from a fresh query:
    // the list still has 2 cards, the query finds 1.
    m_first->instantDeath();
    EXPECT_EQ(eval("alive:size()"), "2") << "the copy keeps the card that died";
    EXPECT_EQ(eval("alive[0]:isDead()"), "true");
    EXPECT_EQ(eval("battle:getCurrentQuestWaveModel():getQuestCardEnemyModel():getAliveQuestCardSpriteListCnt()"),
              "1");
    // Counted right before the collection, so the calls above cannot affect the comparison.
    const int live = eng::Ref::getLiveCount();
    ASSERT_EQ(run("alive = nil collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(eng::Ref::getLiveCount(), live) << "freeing the list leaves the cards";
    EXPECT_EQ(m_second->getSpriteId(), 201);
}

TEST_F(QuestBattleModelGlueTest, ChainResultsOfAllCallsStayInTheBattlesOneList)
{
    // Each round adds two results, one with skills and one without. Indexes 0 and 1 come from
    // chain 2, indexes 2 and 3 from chain 3, which gives four in the one list.
    for (int chain = 2; chain <= 3; ++chain) {
        ASSERT_EQ(run("local skills = velkaris.ChainSkillResultLogSummary:create()\n"
                      "skills:addChainSkillResultLog('Fire', 'F', 'i', 're', 'chain/', '5105.png')\n"
                      "battle:getChainResultLogSummary():addChainResultLog(" +
                      std::to_string(chain) + ", 'Union', skills)\n"
                      "battle:getChainResultLogSummary():addChainResultLog(1, 'Alone', nil)"),
                  "");
    }
    velkaris::ChainResultLogSummary* results = m_battle->getChainResultLogSummary();
    ASSERT_EQ(results->getChainResultLogListCount(), 4);
    EXPECT_EQ(results->getChainResultLog(0)->getChainCnt(), 2);
    EXPECT_EQ(results->getChainResultLog(2)->getChainCnt(), 3);
    EXPECT_EQ(results->getChainResultLog(2)->getChainSkillResultLogSummary()->getChainSkillResultLog(0)->getImgFile(),
              "5105.png");
    // A script may pass nil for the skills, yet C++ readers get an empty summary and need no null
    // check here.
    ASSERT_NE(results->getChainResultLog(3)->getChainSkillResultLogSummary(), nullptr) << "nil reads as empty";
    EXPECT_EQ(results->getChainResultLog(3)->getChainSkillResultLogSummary()->getChainSkillResultLogListCount(), 0);
    // The results are still there after the state is closed (the skill
    // chain screen reads them after the quest).
    velkaris::LuaConnectionManager::getInstance()->close();
    EXPECT_EQ(results->getChainResultLog(1)->getSkillNameUnion(), "Alone");
}

} // namespace
