/*
 * Tests one side's cards on a simulated battle stage: how they are numbered, in what order they
 * attack, how a random living card is picked and how enemies walk through a move log. Each test
 * builds its sides and cards with helpers of the BattleStage fixture, calls the model and then
 * checks the cards, the grid and the marks on the squares. Random draws repeat within one second
 * of the engine's clock, so the tests that depend on them stay inside a second, advance the clock,
 * or check only ranges. In the move tests time passes only through runFor, and the waits add up,
 * so a changed wait shifts every later check.
 */
#include "BattleStage.h"

#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/model/QuestCardModel.h"
#include "common/util/ProbUtils.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using velkaris::EnemyMoveLogSummary;
using velkaris::QuestCardModel;
using velkaris::QuestCardSprite;

const auto kSelf = QuestCardSprite::SIDE_TYPE_SELF;
const auto kEnemy = QuestCardSprite::SIDE_TYPE_ENEMY;
// Tag by which highlights() and the move tests find the marks on a square. It has to equal the tag
// the model gives them, or the counts fall to 0 and the lookups return null.
const int kHighlightTag = 1001;

// The move logs as the script bridge keeps them: freed with the test.
class MoveLogs {
public:
    // The entries go before their summary, because they are reached only through it and the loop
    // bound is read from it.
    ~MoveLogs()
    {
        for (EnemyMoveLogSummary* summary : m_summaries) {
            for (int i = 0; i < summary->getEnemyMoveLogListCount(); ++i) {
                delete summary->getEnemyMoveLog(i);
            }
            delete summary;
        }
    }
    // The returned pointer stays owned by this object, so a test must not delete it. Growing the
    // vector moves only pointers, so logs handed out earlier stay valid.
    EnemyMoveLogSummary* make()
    {
        m_summaries.push_back(new EnemyMoveLogSummary());
        return m_summaries.back();
    }

private:
    std::vector<EnemyMoveLogSummary*> m_summaries;
};

class QuestCardModelTest : public BattleStage {
protected:
    // Gives one number per card in the list's present order, which sorting changes, not in the
    // order the cards were added. A hidden label becomes -1 without its text being read; a visible
    // label that does not start with a number would make std::stoi throw and fail the test.
    std::vector<int> orderLabels(QuestCardModel* side)
    {
        std::vector<int> labels;
        for (QuestCardSprite* card : side->getQuestCardSpriteList()) {
            labels.push_back(card->getOrderLabel()->isVisible() ? std::stoi(card->getOrderLabel()->getString()) : -1);
        }
        return labels;
    }

    // Counts the marks on the whole board, squares 1 to 35, whichever card they belong to. A test
    // with two movers can tell them apart only by the time at which it counts.
    int highlights() const
    {
        int count = 0;
        for (int massNo = 1; massNo <= 35; ++massNo) {
            for (eng::Node* child : square(massNo)->getChildren()) {
                count += child->getTag() == kHighlightTag ? 1 : 0;
            }
        }
        return count;
    }

    // A fixture member, so the logs outlive every runFor in the test body. The model takes entries
    // from a log on later steps, long after startAutoMove has returned.
    MoveLogs m_logs;
};

TEST_F(QuestCardModelTest, CardsAreNumberedByTheirSideInTheOrderAdded)
{
    QuestCardModel* own = addSide(kSelf);
    QuestCardModel* enemies = addSide(kEnemy);
    // A card takes the counter's present value, which then goes up by one: the two own cards get
    // 100 and 101 and leave the counter at 102, while the enemy side counts from 200 by itself.
    EXPECT_EQ(own->getSeqSpriteId(), 100);
    EXPECT_EQ(enemies->getSeqSpriteId(), 200);
    // A side type other than the two used here still gives a model, but its numbers start at 0.
    EXPECT_EQ(QuestCardModel::create(static_cast<QuestCardSprite::SideType>(3))->getSeqSpriteId(), 0);
    // Both "all" questions are true for a side without cards, so isDeadAll alone does not show
    // that any card has died.
    EXPECT_TRUE(own->isOperateAll()) << "an empty side";
    EXPECT_TRUE(own->isDeadAll());
    EXPECT_FALSE(own->isActivateMoreThanOne());

    QuestCardSprite* a = addCard(own, kSelf, 31);
    QuestCardSprite* b = addCard(own, kSelf, 32);
    QuestCardSprite* e = addCard(enemies, kEnemy, 3);
    EXPECT_EQ(a->getSpriteId(), 100);
    EXPECT_EQ(b->getSpriteId(), 101);
    EXPECT_EQ(b->getTag(), 101);
    EXPECT_EQ(e->getSpriteId(), 200);
    EXPECT_EQ(m_layer->getChildByTag(101), b) << "found among the layer's children by the same number";
    EXPECT_EQ(own->getSeqSpriteId(), 102);
    EXPECT_EQ(own->getQuestCardSpriteCnt(), 2);
    EXPECT_EQ(own->getQuestCardSpriteWithSpriteId(101), b);
    // 200 is the number of a card on the stage, but on the other side: the lookup searches its own
    // side only.
    EXPECT_EQ(own->getQuestCardSpriteWithSpriteId(200), nullptr);
    EXPECT_EQ(own->getQuestCardSpriteWithCurrentMassNo(31), a);
    EXPECT_EQ(own->getQuestCardSpriteWithFirstMassNo(32), b);

    // Death leaves the card in the side's list. The lookup by square still returns it, so a caller
    // that needs a living card has to use the alive list.
    a->instantDeath();
    EXPECT_EQ(own->getQuestCardSpriteWithCurrentMassNo(31), a) << "dead or alive";
    EXPECT_EQ(own->getAliveQuestCardSpriteList(), (std::vector<QuestCardSprite*>{b}));
    EXPECT_EQ(own->getAliveQuestCardSpriteListCnt(), 1);
    EXPECT_FALSE(own->isDeadAll());
    // Both cards get the status, the dead one too, so only the check for life can keep a out of
    // the list below.
    b->getQuestCardAbnormalStatusSummary()->getTemptation()->setTurn(1);
    a->getQuestCardAbnormalStatusSummary()->getTemptation()->setTurn(1);
    EXPECT_EQ(own->getTemptationQuestCardSpriteList(), (std::vector<QuestCardSprite*>{b})) << "the living only";
    EXPECT_EQ(own->getTemptationQuestCardSpriteListCnt(), 1);

    own->startOperateAll();
    EXPECT_FALSE(own->isOperateAll());
    // Ending the turn marks the cards as done and also shrinks the living one to 0.9.
    own->endOperateAll();
    EXPECT_TRUE(own->isOperateAll());
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    own->updateStatusTurnSwitch();
}

TEST_F(QuestCardModelTest, TheAttackOrderNumbersTheCardsThatCanActFromOne)
{
    QuestCardModel* own = addSide(kSelf);
    for (int massNo : {31, 32, 33}) {
        // With equal speeds only the random offset decides who goes first. The labels are
        // therefore read in list order, where they must be 1, 2, 3 whichever card leads.
        addCard(own, kSelf, massNo)->setCardSpeed(10);
    }
    own->assignAttackSort();
    std::vector<int> labels = orderLabels(own);
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 3})) << "the list is left in attack order";
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        // The sort key is the speed plus an offset of -1, 0 or 1, so a speed of 10 gives 9 to 11.
        EXPECT_GE(card->getCardSpeedForSort(), 9);
        EXPECT_LE(card->getCardSpeedForSort(), 11);
    }

    // Cards are fetched by square from here on, because the sort has reordered the list and an
    // index no longer tells which card is meant.
    own->getQuestCardSpriteWithCurrentMassNo(32)->getQuestCardAbnormalStatusSummary()->getSleep()->setTurn(1);
    // 50 gives a key of at least 49 against at most 11 for the others, so no draw can take the
    // first place from this card.
    own->getQuestCardSpriteWithCurrentMassNo(33)->setCardSpeed(50);
    own->assignAttackSort();
    EXPECT_EQ(own->getQuestCardSpriteList().front()->getCurrentMassNo(), 33) << "the fastest first";
    labels = orderLabels(own);
    // Squares 31 and 32 both have speed 10, so the place of the sleeping card's -1 in the list
    // depends on the draw. Sorting the labels takes that out of the comparison.
    std::vector<int> sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{-1, 1, 2})) << "the sleeping card uses up no number";
    EXPECT_EQ(own->getQuestCardSpriteWithCurrentMassNo(33)->getOrderLabel()->getString(), "1");

    own->clearAttackSort();
    EXPECT_EQ(orderLabels(own), (std::vector<int>{-1, -1, -1}));
}

TEST_F(QuestCardModelTest, DrawsWithinOneSecondRepeat)
{
    QuestCardModel* own = addSide(kSelf);
    for (int massNo = 26; massNo <= 35; ++massNo) {
        // Speeds run from 140 on square 26 down to 50 on square 35. Steps of 10 are too wide for
        // an offset of 1 to swap neighbours, so both passes list the cards in the same order and
        // their offsets can be compared one by one.
        addCard(own, kSelf, massNo)->setCardSpeed((40 - massNo) * 10); // already in order
    }
    own->sortSeqAttack();
    std::vector<int> first;
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        first.push_back(card->getCardSpeedForSort() - card->getCurCardSpeed());
    }
    // No time passes between the two sorts, so both fall into the same second.
    own->sortSeqAttack();
    std::vector<int> second;
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        second.push_back(card->getCardSpeedForSort() - card->getCurCardSpeed());
    }
    EXPECT_EQ(first, second) << "reseeded with the same second";
    for (int offset : first) {
        EXPECT_TRUE(offset >= -1 && offset <= 1);
    }
}

// Speeds at the int limits (a "card_speed" of 2147483647, a debuff far
// below 0): the random offset never wraps the key, so the fastest stay first
// and the slowest last, whatever the second's draws.
TEST_F(QuestCardModelTest, TheAttackOrderKeyHoldsAtTheIntLimits)
{
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    QuestCardModel* own = addSide(kSelf);
    // Six rows end at the upper limit, one stays near 0 and three end at the lower limit, mixed so
    // that the sort has work to do. The row with speed and buff both at the maximum adds up to
    // 4294967294, twice what an int holds, and must be capped.
    const struct {
        int speed;
        int buff;
        int debuff;
    } cards[] = {{kMax, 0, 0}, {0, 0, 0},    {kMax, kMax, 0}, {kMin, 0, 0}, {kMax, 0, 0},
                 {0, 0, kMax}, {kMax, 0, 0}, {kMin, 0, kMax}, {kMax, 0, 0}, {kMax, 0, 0}};
    int massNo = 26;
    for (const auto& c : cards) {
        QuestCardSprite* card = addCard(own, kSelf, massNo++);
        card->setCardSpeed(c.speed);
        card->setBuffCardSpeed(c.buff);
        card->setDeBuffCardSpeed(c.debuff);
    }
    for (int second = 0; second < 8; ++second) {
        SCOPED_TRACE(second);
        // A new second gives a new seed, so the eight rounds try different draws.
        eng::Clock::getInstance()->advance(1.0);
        own->sortSeqAttack();
        const std::vector<QuestCardSprite*> order = own->getQuestCardSpriteList();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const long long key = order[i]->getCardSpeedForSort();
            if (i < 6) {
                EXPECT_GE(key, kMax - 1LL) << i;
            } else if (i == 6) {
                EXPECT_TRUE(key >= -1 && key <= 1) << i;
            } else {
                // The highest of the three slow cards has speed 0 and the full debuff: 0 -
                // 2147483647 is one above the minimum, and an offset of 1 makes it two.
                EXPECT_LE(key, kMin + 2LL) << i;
            }
        }
    }
}

TEST_F(QuestCardModelTest, TheTutorialDeckHasItsFixedOrders)
{
    QuestCardModel* own = addSide(kSelf);
    QuestCardSprite* a = addCard(own, kSelf, 31, 300, 50037);
    QuestCardSprite* b = addCard(own, kSelf, 32, 300, 50039);
    QuestCardSprite* c = addCard(own, kSelf, 33, 300, 30100);
    struct Case {
        void (QuestCardModel::*assign)();
        std::vector<int> keys;
        std::vector<std::string> labels;
    };
    // The larger key acts first, so the labels follow from the keys: in the second order 3, 1, 2
    // means that a is first, c second and b third, which gives the labels 1, 3, 2.
    for (const Case& each : {Case{&QuestCardModel::tutorialAssignAttackSort1, {3, 2, 1}, {"1", "2", "3"}},
                             Case{&QuestCardModel::tutorialAssignAttackSort2, {3, 1, 2}, {"1", "3", "2"}}}) {
        (own->*each.assign)();
        EXPECT_EQ((std::vector<int>{a->getCardSpeedForSort(), b->getCardSpeedForSort(), c->getCardSpeedForSort()}),
                  each.keys);
        EXPECT_EQ((std::vector<std::string>{a->getOrderLabel()->getString(), b->getOrderLabel()->getString(),
                                            c->getOrderLabel()->getString()}),
                  each.labels);
    }
    // Neither fixed order gives a key of 9, so finding it again shows that the call left the card
    // alone.
    a->setCardSpeedForSort(9);
    own->sortSeqAttackForSelfTutorial(2, 1);
    EXPECT_EQ(a->getCardSpeedForSort(), 9) << "other pairs set no key";
}

TEST_F(QuestCardModelTest, TheRandomLivingCardMatchesTheDrawModuloSix)
{
    QuestCardModel* enemies = addSide(kEnemy);
    enemies->genRandomSpriteIdWithAliveSprite();
    EXPECT_EQ(enemies->getGenRandomSpriteId(), 0) << "an empty side";
    std::vector<QuestCardSprite*> cards;
    for (int massNo = 1; massNo <= 4; ++massNo) {
        cards.push_back(addCard(enemies, kEnemy, massNo)); // 200 .. 203
    }
    for (int i = 0; i < 3; ++i) {
        cards[static_cast<std::size_t>(i)]->instantDeath();
    }
    enemies->genRandomSpriteIdWithAliveSprite();
    EXPECT_EQ(enemies->getGenRandomSpriteId(), 203) << "the only living card, whatever the draw";

    cards[0]->tryRevival();
    // The revival count is added before the second call. From here 200 and 203 are taken as the
    // living cards.
    cards[0]->addRestRevivalCnt(1);
    cards[0]->tryRevival();
    // Drawn in the same second as the model's own number, so both are equal. A card matches when
    // its number modulo 6 equals the draw: 203 gives 5 and 200 gives 2. For any draw other than 5
    // the result is 200, either as the match or as the first living card.
    const int draw = corvane::ProbUtils::getRandNum() % 6;
    enemies->genRandomSpriteIdWithAliveSprite();
    const int expected = draw == 203 % 6 ? 203 : 200;
    EXPECT_EQ(enemies->getGenRandomSpriteId(), expected);
    for (QuestCardSprite* card : cards) {
        card->instantDeath();
    }
    // With nobody left the stored number goes back to 0 instead of keeping the last pick.
    enemies->genRandomSpriteIdWithAliveSprite();
    EXPECT_EQ(enemies->getGenRandomSpriteId(), 0);
}

TEST_F(QuestCardModelTest, EnemiesMoveOneAfterAnotherFromTheMoveLog)
{
    QuestCardModel* enemies = addSide(kEnemy);
    QuestCardSprite* mover = addCard(enemies, kEnemy, 12);   // 200
    QuestCardSprite* stayer = addCard(enemies, kEnemy, 14);  // 201
    EnemyMoveLogSummary* log = m_logs.make();
    // The arguments are the card's number, its starting square and up to ten squares of path,
    // ended by the first 0. This card goes from 12 over 17 to 22.
    log->addEnemyMoveLog(200, 12, 17, 22, 0, 0, 0, 0, 0, 0, 0, 0);
    log->addEnemyMoveLog(999, 5, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0); // no such card: skipped
    log->addEnemyMoveLog(201, 14, 0, 19, 24, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(enemies->getAutoMoveStatus(), 0);
    const double start = now();
    enemies->startAutoMove(log, m_layer, m_grid);
    // The status is 2 from the call until the first entry is taken, then 1 while entries run.
    EXPECT_EQ(enemies->getAutoMoveStatus(), 2);

    runFor(0.25);
    EXPECT_EQ(enemies->getAutoMoveStatus(), 1);
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(12)) << "the grid follows at once";
    EXPECT_EQ(m_grid->getSpriteIdWithMassNoAndExistsType(22, kEnemy), 200);
    // Grid and current square already name the target while the sprite still stands on 12. Rules
    // must ask the grid, not the sprite's position.
    EXPECT_EQ(mover->getCurrentMassNo(), 22);
    // Squares within one step of 12 that an enemy may pass: 7, 11, 12, 13, 17.
    EXPECT_EQ(highlights(), 5);
    eng::Node* mark = square(11)->getChildByTag(kHighlightTag);
    ASSERT_NE(mark, nullptr);
    auto* highlight = dynamic_cast<eng::Sprite*>(mark);
    EXPECT_EQ(highlight->getTextureKey(), "images/common_whiteFrame.png");
    EXPECT_EQ(highlight->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(highlight->getColor(), eng::Color3B(0, 255, 255));
    EXPECT_EQ(highlight->getLocalZOrder(), 100);
    EXPECT_FALSE(mover->isOperated());

    runFor(0.25);
    // 0.5 s have passed since the start, more than the 0.35 s wait, because the wait counts from
    // when the entry is taken, about 0.2 s in.
    EXPECT_EQ(mover->getPosition(), squarePosition(12)) << "the move waits 0.35 s";
    runFor(0.3);
    EXPECT_EQ(mover->getPosition(), squarePosition(22)) << "then takes 0.2 s";
    EXPECT_GT(highlights(), 0);
    runFor(0.35);
    EXPECT_TRUE(mover->isOperated()) << "0.9 s for a moving enemy";
    EXPECT_EQ(highlights(), 0);
    EXPECT_FLOAT_EQ(mover->getScale(), 0.9f);

    // The next entry is taken on the first step after the card reports done;
    // 201's path starts with 0, so it stays, shows its squares and ends after 0.35 s.
    runFor(0.4);
    EXPECT_EQ(enemies->getAutoMoveStatus(), 1);
    EXPECT_FALSE(stayer->isOperated());
    EXPECT_EQ(stayer->getCurrentMassNo(), 14);
    // The first card's marks were gone before, so these belong to 201 alone.
    EXPECT_GT(highlights(), 0);
    runFor(0.6);
    EXPECT_TRUE(stayer->isOperated());
    EXPECT_EQ(stayer->getPosition(), squarePosition(14));
    EXPECT_TRUE(m_grid->isExistsCharcterOnMass(14));
    runFor(0.4);
    EXPECT_TRUE(enemies->isAutoMoveStatusEnd());
    EXPECT_LT(now() - start, 3.0);
    runFor(1.0);
    EXPECT_TRUE(enemies->isAutoMoveStatusEnd()) << "stays done until the next move";
}

TEST_F(QuestCardModelTest, AMoveToASquareOffTheBoardOrANullLogMovesNothing)
{
    QuestCardModel* enemies = addSide(kEnemy);
    enemies->startAutoMove(nullptr, m_layer, m_grid);
    // The status does not even reach 2, so a caller waiting for the end after a null log would
    // wait for ever.
    EXPECT_EQ(enemies->getAutoMoveStatus(), 0) << "a null log starts nothing";

    QuestCardSprite* card = addCard(enemies, kEnemy, 12);
    card->setCardMoveType(2);
    EnemyMoveLogSummary* log = m_logs.make();
    // 17 is on the board but the path ends on 99. The whole move is dropped, and the card does not
    // stop halfway on 17.
    log->addEnemyMoveLog(200, 12, 17, 99, 0, 0, 0, 0, 0, 0, 0, 0);
    enemies->startAutoMove(log, m_layer, m_grid);
    runFor(0.25);
    auto* highlight = dynamic_cast<eng::Sprite*>(square(17)->getChildByTag(kHighlightTag));
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getColor(), eng::Color3B(0, 255, 128)) << "flying";
    runFor(2.0);
    // The run still has to reach its end, although its only card never moved.
    EXPECT_TRUE(enemies->isAutoMoveStatusEnd());
    EXPECT_EQ(card->getCurrentMassNo(), 12);
    EXPECT_TRUE(m_grid->isExistsCharcterOnMass(12));
    EXPECT_EQ(card->getPosition(), squarePosition(12));

    EnemyMoveLogSummary* empty = m_logs.make();
    enemies->startAutoMove(empty, m_layer, m_grid);
    // Unlike a null log, an empty one does start: it takes the model out of the end state left by
    // the previous move.
    EXPECT_FALSE(enemies->isAutoMoveStatusEnd());
    runFor(0.25);
    EXPECT_TRUE(enemies->isAutoMoveStatusEnd()) << "an empty log ends on its first step";
}

} // namespace
