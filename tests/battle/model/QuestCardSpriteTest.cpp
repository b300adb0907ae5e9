/*
 * Checks the state and rules of a battle card apart from its looks: its parameters and the server
 * rows that fill them, hit points, death and revival, whether it may act, its skills, its place on
 * the grid, and copying through a clone. Tests that need a square use addCard, which places the
 * card for a side. The others create a card on the grid object alone, set its maximum with
 * setHpValue and call initStatus, which fills the current HP from it. That order matters, because
 * damage and recovery work on the current HP.
 */
#include "BattleStage.h"

#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "platform/engine/scheduling/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using velkaris::QuestCardModel;
using velkaris::QuestCardSkillDto;
using velkaris::QuestCardSprite;

const auto kSelf = QuestCardSprite::SIDE_TYPE_SELF;
const auto kEnemy = QuestCardSprite::SIDE_TYPE_ENEMY;

// Sets only the class name and the use flag, the two values by which a card sorts its skills. The
// object is made with new and passed straight to addQuestCardSkillDto.
QuestCardSkillDto* skill(const std::string& skillClass, int questUseFlag)
{
    auto* made = new QuestCardSkillDto();
    made->setSkillClass(skillClass);
    made->setQuestUseFlag(questUseFlag);
    return made;
}

// Makes a fresh model for the player's side and one for the enemies before every test. Sprite ids
// follow from these: the first player card gets 100, and enemies get 200, 201 and so on in the
// order they are added.
class QuestCardSpriteTest : public BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        m_self = addSide(kSelf);
        m_enemies = addSide(kEnemy);
    }

    QuestCardModel* m_self = nullptr;
    QuestCardModel* m_enemies = nullptr;
};

// Looks at the defaults of a new card first, then sets every listed parameter before reading any
// of them back. Writing all of them first exposes two setters that share one field, since the
// later value would overwrite the earlier.
TEST_F(QuestCardSpriteTest, ACardFromItsRowHoldsEveryParameter)
{
    QuestCardSprite* card = QuestCardSprite::create(m_grid);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getAttackRangeCnt(), 1) << "set by init";
    EXPECT_EQ(card->getDropItemType(), 0);
    EXPECT_EQ(card->getCardSpeedForSort(), 0);
    EXPECT_FALSE(card->isMoving());
    EXPECT_FALSE(card->isDead());
    EXPECT_EQ(card->getQuestCardSkillDtoListCnt(), 0);

    // Pairs a setter with its getter as member pointers. Their types must match exactly, so a
    // parameter whose getter is not const or whose setter takes another type does not fit in this
    // table.
    struct IntParameter {
        const char* name;
        void (QuestCardSprite::*set)(int);
        int (QuestCardSprite::*get)() const;
    };
    const std::vector<IntParameter> ints = {
        {"BeforeMoveMassNo", &QuestCardSprite::setBeforeMoveMassNo, &QuestCardSprite::getBeforeMoveMassNo},
        {"FriendType", &QuestCardSprite::setFriendType, &QuestCardSprite::getFriendType},
        {"DropItemType", &QuestCardSprite::setDropItemType, &QuestCardSprite::getDropItemType},
        {"DropGold", &QuestCardSprite::setDropGold, &QuestCardSprite::getDropGold},
        {"DamageCut", &QuestCardSprite::setDamageCut, &QuestCardSprite::getDamageCut},
        {"SpriteId", &QuestCardSprite::setSpriteId, &QuestCardSprite::getSpriteId},
        {"CardId", &QuestCardSprite::setCardId, &QuestCardSprite::getCardId},
        {"CardMoveType", &QuestCardSprite::setCardMoveType, &QuestCardSprite::getCardMoveType},
        {"VarCardSpeed", &QuestCardSprite::setVarCardSpeed, &QuestCardSprite::getVarCardSpeed},
        {"CardMoveRange", &QuestCardSprite::setCardMoveRange, &QuestCardSprite::getCardMoveRange},
        {"CardSpeed", &QuestCardSprite::setCardSpeed, &QuestCardSprite::getCardSpeed},
        {"CardLevel", &QuestCardSprite::setCardLevel, &QuestCardSprite::getCardLevel},
        {"CardRank", &QuestCardSprite::setCardRank, &QuestCardSprite::getCardRank},
        {"CardLovePt", &QuestCardSprite::setCardLovePt, &QuestCardSprite::getCardLovePt},
        {"CardAttribute", &QuestCardSprite::setCardAttribute, &QuestCardSprite::getCardAttribute},
        {"HpValue", &QuestCardSprite::setHpValue, &QuestCardSprite::getHpValue},
        {"AttackValue", &QuestCardSprite::setAttackValue, &QuestCardSprite::getAttackValue},
        {"DefenceValue", &QuestCardSprite::setDefenceValue, &QuestCardSprite::getDefenceValue},
        {"AttackRangeType", &QuestCardSprite::setAttackRangeType, &QuestCardSprite::getAttackRangeType},
        {"AttackRangeCnt", &QuestCardSprite::setAttackRangeCnt, &QuestCardSprite::getAttackRangeCnt},
        {"SpecialCompleteMagn", &QuestCardSprite::setSpecialCompleteMagn, &QuestCardSprite::getSpecialCompleteMagn},
        {"CardSpeedForSort", &QuestCardSprite::setCardSpeedForSort, &QuestCardSprite::getCardSpeedForSort},
    };
    struct TextParameter {
        const char* name;
        void (QuestCardSprite::*set)(std::string);
        std::string (QuestCardSprite::*get)() const;
    };
    const std::vector<TextParameter> texts = {
        {"UserId", &QuestCardSprite::setUserId, &QuestCardSprite::getUserId},
        {"UserName", &QuestCardSprite::setUserName, &QuestCardSprite::getUserName},
        {"CardName", &QuestCardSprite::setCardName, &QuestCardSprite::getCardName},
        {"ImgPath", &QuestCardSprite::setImgPath, &QuestCardSprite::getImgPath},
        {"ImgFile", &QuestCardSprite::setImgFile, &QuestCardSprite::getImgFile},
        {"ChainImagePath", &QuestCardSprite::setChainImagePath, &QuestCardSprite::getChainImagePath},
        {"ChainImageFile", &QuestCardSprite::setChainImageFile, &QuestCardSprite::getChainImageFile},
    };
    // Every number is a multiple of 7 taken from the position in the list: the first is 7, the
    // second 14 and the last, the 22nd, 154. No two parameters share a value.
    int value = 1;
    for (const IntParameter& parameter : ints) {
        (card->*parameter.set)(value * 7);
        ++value;
    }
    for (const TextParameter& parameter : texts) {
        (card->*parameter.set)(std::string(parameter.name) + " の値");
    }
    // The count starts again at 1 so that each getter is compared with the value its own setter
    // received.
    value = 1;
    for (const IntParameter& parameter : ints) {
        EXPECT_EQ((card->*parameter.get)(), value * 7) << parameter.name;
        ++value;
    }
    for (const TextParameter& parameter : texts) {
        EXPECT_EQ((card->*parameter.get)(), std::string(parameter.name) + " の値");
    }
}

// Every key of a card row lands in its own field, the keys of a friend's or
// an enemy's row only from that answer; each skill of the row once, in order.
TEST_F(QuestCardSpriteTest, TheCardRowFillsEveryParameterOnce)
{
    using Read = std::function<std::string(const QuestCardSprite&)>;
    // Wraps a numeric getter so that it returns text, which lets numbers and strings share one
    // table and one comparison. The getter is captured by value because the returned function
    // outlives this call.
    auto number = [](int (QuestCardSprite::*get)() const) {
        return Read([get](const QuestCardSprite& card) { return std::to_string((card.*get)()); });
    };
    auto text = [](std::string (QuestCardSprite::*get)() const) {
        return Read([get](const QuestCardSprite& card) { return (card.*get)(); });
    };
    // Says which answers a key is read from. A key marked EVERY is read from all three, and the
    // other two marks limit it to the friend's or the enemy's answer.
    enum Rows { EVERY, FRIEND, ENEMY };
    struct Field {
        const char* key;
        Read read;
        Rows rows;
    };
    // The position in this table also fixes the test value, since the row below gives entry n the
    // value 101 + n. A new entry in the middle therefore moves the later values, but the checks
    // follow because they use the same sum.
    const std::vector<Field> fields = {
        {"card_id", number(&QuestCardSprite::getCardId), EVERY},
        {"card_name", text(&QuestCardSprite::getCardName), EVERY},
        {"card_move_type", number(&QuestCardSprite::getCardMoveType), EVERY},
        {"card_move_range", number(&QuestCardSprite::getCardMoveRange), EVERY},
        {"card_speed", number(&QuestCardSprite::getCardSpeed), EVERY},
        {"card_level", number(&QuestCardSprite::getCardLevel), EVERY},
        {"card_rank", number(&QuestCardSprite::getCardRank), EVERY},
        {"card_love_pt", number(&QuestCardSprite::getCardLovePt), EVERY},
        {"card_attribute", number(&QuestCardSprite::getCardAttribute), EVERY},
        {"img_path", text(&QuestCardSprite::getImgPath), EVERY},
        {"img_file", text(&QuestCardSprite::getImgFile), EVERY},
        {"hp_value", number(&QuestCardSprite::getHpValue), EVERY},
        {"attack_value", number(&QuestCardSprite::getAttackValue), EVERY},
        {"defence_value", number(&QuestCardSprite::getDefenceValue), EVERY},
        {"attack_range_type", number(&QuestCardSprite::getAttackRangeType), EVERY},
        {"special_complete_magn", number(&QuestCardSprite::getSpecialCompleteMagn), EVERY},
        {"chain_image_path", text(&QuestCardSprite::getChainImagePath), EVERY},
        {"chain_image_file", text(&QuestCardSprite::getChainImageFile), EVERY},
        {"user_id", text(&QuestCardSprite::getUserId), FRIEND},
        {"user_name", text(&QuestCardSprite::getUserName), FRIEND},
        {"friend_type", number(&QuestCardSprite::getFriendType), FRIEND},
        {"drop_item_type", number(&QuestCardSprite::getDropItemType), ENEMY},
        {"drop_gold", number(&QuestCardSprite::getDropGold), ENEMY},
        {"damage_cut", number(&QuestCardSprite::getDamageCut), ENEMY},
    };
    // Row 1 of two, each key with a value of its own.
    std::string row;
    for (std::size_t n = 0; n < fields.size(); ++n) {
        // Each entry becomes a pair such as "card_id":"101" with a comma after it. The last comma
        // is wanted, because the skill list follows directly. Numbers are sent as quoted text, as
        // in the skills.
        row += std::string("\"") + fields[n].key + "\":\"" + std::to_string(101 + n) + "\",";
    }
    // The first skill carries every key and two range positions. The second has just an id, a
    // class and the use flag, so it shows what happens when the rest is absent.
    const std::string skills =
        R"("skill_key":[{"skill_id":"7","skill_name":"斬撃","skill_discription":"前へ",)"
        R"("skill_class":"SkillTurnSlash","skill_effect_key":"atk","skill_effect_value":"30","skill_type":"1",)"
        R"("skill_cooperation":"2","skill_name_top":"真","skill_name_middle":"先","skill_name_last":"攻",)"
        R"("skill_avoid_rate":"5","skill_level":"3","skill_rate":"40","quest_use_flag":"1","skill_attribute":"4",)"
        R"("skill_range_key":[{"pos":"0,1"},{"pos":"-1,2"}]},)"
        R"({"skill_id":"8","skill_class":"SkillBeforeGuard","quest_use_flag":"1"}])";
    // Row 0 holds only a card_id of 1. A card filled from the wrong row would show 1 in place of
    // 101.
    const std::string json = R"([{"card_id":"1"},{)" + row + skills + "}]";
    velkaris::HttpDataNewQuestDeckArrayResponse deck;
    velkaris::HttpDataNewQuestFriendDeckArrayResponse friends;
    velkaris::HttpDataNewQuestEnemyArrayResponse enemies;
    deck.init(json);
    friends.init(json);
    enemies.init(json);
    // All three answers parse the same JSON, so any difference between the cards comes from the
    // setCardParameters overload and not from the data.
    const struct {
        const char* name;
        Rows rows;
        std::function<void(QuestCardSprite*)> fill;
    } answers[] = {
        {"deck", EVERY, [&](QuestCardSprite* card) { card->setCardParameters(deck, 1); }},
        {"friend deck", FRIEND, [&](QuestCardSprite* card) { card->setCardParameters(friends, 1); }},
        {"enemies", ENEMY, [&](QuestCardSprite* card) { card->setCardParameters(enemies, 1); }},
    };
    // A card that was never filled supplies the expected value for keys an answer must ignore, so
    // the test need not repeat the defaults.
    const QuestCardSprite* blank = QuestCardSprite::create(m_grid);
    ASSERT_NE(blank, nullptr);
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        QuestCardSprite* card = QuestCardSprite::create(m_grid);
        ASSERT_NE(card, nullptr);
        answer.fill(card);
        for (std::size_t n = 0; n < fields.size(); ++n) {
            // For the deck only the EVERY keys count as read. The drop_gold entry, for example,
            // must be 123 from the enemies' answer and the blank card's value from the other two.
            const bool read = fields[n].rows == EVERY || fields[n].rows == answer.rows;
            EXPECT_EQ(fields[n].read(*card), read ? std::to_string(101 + n) : fields[n].read(*blank)) << fields[n].key;
        }
        // Exactly two, so no skill of the row was added a second time.
        ASSERT_EQ(card->getQuestCardSkillDtoListCnt(), 2);
        const QuestCardSkillDto* slash = card->getQuestCardSkillDto(0);
        EXPECT_EQ(slash->getSkillId(), 7);
        EXPECT_EQ(slash->getSkillName(), "斬撃");
        EXPECT_EQ(slash->getSkillDiscription(), "前へ");
        EXPECT_EQ(slash->getSkillClass(), "SkillTurnSlash");
        EXPECT_EQ(slash->getSkillEffectKey(), "atk");
        EXPECT_EQ(slash->getSkillEffectValue(), 30);
        EXPECT_EQ(slash->getSkillType(), 1);
        EXPECT_EQ(slash->getSkillCooperation(), 2);
        EXPECT_EQ(slash->getSkillNameTop() + slash->getSkillNameMiddle() + slash->getSkillNameLast(), "真先攻");
        EXPECT_EQ(slash->getSkillAvoidRate(), 5);
        EXPECT_EQ(slash->getSkillLevel(), 3);
        EXPECT_EQ(slash->getSkillRate(), 40);
        EXPECT_EQ(slash->getQuestUseFlag(), 1);
        EXPECT_EQ(slash->getSkillAttribute(), 4);
        EXPECT_EQ(slash->getSkillRangePosList(), (std::vector<std::string>{"0,1", "-1,2"}));
        EXPECT_EQ(card->getQuestCardSkillDto(1)->getSkillClass(), "SkillBeforeGuard");
        // A skill without a range key ends up with an empty position list.
        EXPECT_EQ(card->getQuestCardSkillDto(1)->getSkillRangePosCnt(), 0);
        // Reading the row also sorts the skills: the slash goes to the turn list and the guard to
        // the before list, both having the use flag set.
        EXPECT_EQ(card->getQuestCardTurnSkillDtoListCnt(), 1);
        EXPECT_EQ(card->getQuestCardBeforeSkillDtoListCnt(), 1);
    }
}

// The two resets differ in reach. clearStatus makes the card active and ready to act and drops its
// revivals, but leaves HP, damage cut and death alone; initStatus refills HP to the maximum,
// zeroes the damage cut and brings the card back to life.
TEST_F(QuestCardSpriteTest, StatusResetFillsHpAndClearKeepsIt)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31, 300);
    card->setDamageCut(20);
    card->attacked(100);
    card->addRestRevivalCnt(1);
    card->setBuffCardSpeed(5);
    card->endOperation();
    card->doInActive();
    card->clearStatus();
    EXPECT_EQ(card->getCurHpValue(), 200);
    EXPECT_EQ(card->getDamageCut(), 20);
    EXPECT_TRUE(card->isActive());
    EXPECT_FALSE(card->isOperated());
    EXPECT_EQ(card->getRestRevivalCnt(), 0);
    card->instantDeath();
    card->clearStatus();
    EXPECT_TRUE(card->isDead()) << "clearStatus keeps the alive flag";
    card->initStatus();
    EXPECT_EQ(card->getCurHpValue(), 300);
    EXPECT_EQ(card->getDamageCut(), 0) << "the enemy row's damage cut is reset";
    EXPECT_FALSE(card->isDead());
}

// Each operation returns the HP it leaves, so the result and the stored value are checked against
// the same number.
TEST_F(QuestCardSpriteTest, HitPointArithmetic)
{
    enum Op { ATTACKED, TUTORIAL, RECOVERED, DEATH };
    struct Case {
        const char* name;
        int hp;
        bool dead;
        Op op;
        int amount;
        int result;
        int hpAfter;
    };
    // Ordinary damage stops at 0 and tutorial damage at 10: 50 - 45 would be 5 and becomes 10.
    // Recovery stops at the maximum, so 280 + 50 gives 300, but negative damage may exceed it.
    // Subtracting the smallest int from 300 does not fit in an int, and the result is held at the
    // largest one, 2147483647. That smallest value is written as a difference because 2147483648
    // is no int literal.
    const std::vector<Case> cases = {
        {"damage", 300, false, ATTACKED, 120, 180, 180},
        {"overkill", 300, false, ATTACKED, 500, 0, 0},
        {"negative damage heals without a cap", 300, false, ATTACKED, -50, 350, 350},
        {"a script's huge damage", 300, false, ATTACKED, -2147483647 - 1, 2147483647, 2147483647},
        {"tutorial damage", 300, false, TUTORIAL, 100, 200, 200},
        {"tutorial floor", 50, false, TUTORIAL, 45, 10, 10},
        {"tutorial lifts low HP", 5, false, TUTORIAL, 0, 10, 10},
        {"recovery", 100, false, RECOVERED, 50, 150, 150},
        {"recovery capped", 280, false, RECOVERED, 50, 300, 300},
        {"a dead card", 0, true, RECOVERED, 100, 0, 0},
        {"instant death", 250, false, DEATH, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestCardSprite* card = QuestCardSprite::create(m_grid);
        card->setHpValue(300);
        card->initStatus();
        // Brings the card to the starting HP through damage from the full 300; for a case at 300
        // this is damage of 0.
        card->attacked(300 - c.hp);
        // Zero HP does not by itself make the card dead, so this case needs the explicit call.
        // Recovery then has to leave it at 0.
        if (c.dead) {
            card->instantDeath();
        }
        // No case expects -1, so an operation missing from the switch would show up as a failure.
        int result = -1;
        switch (c.op) {
        case ATTACKED:
            result = card->attacked(c.amount);
            break;
        case TUTORIAL:
            result = card->attackedForTutorial(c.amount);
            break;
        case RECOVERED:
            result = card->recovered(c.amount);
            break;
        case DEATH:
            result = card->instantDeath();
            break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(card->getCurHpValue(), c.hpAfter);
    }
}

// Death frees the grid square at once, while the card keeps its own square number. Revival
// restores life and full HP only, so whoever revives a card has to put it back on the grid.
TEST_F(QuestCardSpriteTest, RevivalKeepsItsCountAndDoesNotTouchTheGrid)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 12, 300);
    card->instantDeath();
    EXPECT_TRUE(card->isDead());
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(12)) << "freed at once";
    EXPECT_EQ(card->getCurrentMassNo(), 12) << "the card's own square stays";
    // With no revivals left the call returns false and the card stays dead.
    EXPECT_FALSE(card->tryRevival());
    EXPECT_TRUE(card->isDead());
    card->addRestRevivalCnt(2);
    EXPECT_TRUE(card->tryRevival());
    EXPECT_EQ(card->getRestRevivalCnt(), 2) << "not lowered";
    EXPECT_FALSE(card->isDead());
    EXPECT_EQ(card->getCurHpValue(), 300);
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(12)) << "not put back on the grid";
    // The count has no floor: 2 - 3 gives -1, and a negative count refuses revival just as 0 does.
    card->addRestRevivalCnt(-3);
    EXPECT_EQ(card->getRestRevivalCnt(), -1);
    EXPECT_FALSE(card->tryRevival());
}

// A card held by palsy, freezing or sleep, switched off, or dead still counts as operated after
// startOperation, so a turn that waits for all cards does not wait for it.
TEST_F(QuestCardSpriteTest, ACardThatCannotActCountsAsOperated)
{
    struct Case {
        const char* name;
        std::function<void(QuestCardSprite*)> arrange;
        bool active;
        bool dontMove;
        bool operated;
    };
    // Poison also has turns left but does not stop the card. A card switched off by doInActive is
    // inactive without being held by an ailment, and death takes precedence, so a dead card is not
    // reported as frozen.
    const std::vector<Case> cases = {
        {"fit", [](QuestCardSprite*) {}, true, false, false},
        {"paralysed", [](QuestCardSprite* c) { c->getQuestCardAbnormalStatusSummary()->getPalsy()->setTurn(1); },
         false, true, true},
        {"frozen", [](QuestCardSprite* c) { c->getQuestCardAbnormalStatusSummary()->getFreezing()->setTurn(2); },
         false, true, true},
        {"asleep", [](QuestCardSprite* c) { c->getQuestCardAbnormalStatusSummary()->getSleep()->setTurn(1); }, false,
         true, true},
        {"poisoned", [](QuestCardSprite* c) { c->getQuestCardAbnormalStatusSummary()->getPoison()->setTurn(1); },
         true, false, false},
        {"switched off", [](QuestCardSprite* c) { c->doInActive(); }, false, false, true},
        {"dead and frozen",
         [](QuestCardSprite* c) {
             c->getQuestCardAbnormalStatusSummary()->getFreezing()->setTurn(2);
             c->instantDeath();
         },
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestCardSprite* card = QuestCardSprite::create(m_grid);
        card->setHpValue(100);
        card->initStatus();
        c.arrange(card);
        // Called after the condition is arranged, so a card still reported as operated is so
        // because of its condition and not because of an earlier endOperation.
        card->startOperation();
        EXPECT_EQ(card->isActive(), c.active);
        EXPECT_EQ(card->isDontMoveAbnormal(), c.dontMove);
        EXPECT_EQ(card->isOperated(), c.operated);
        card->endOperation();
        EXPECT_TRUE(card->isOperated());
    }
}

// The class name decides the list. A name with both Turn and Before goes to the turn list alone, a
// skill with use flag 0 stays in the full list only, and a null skill is not added.
TEST_F(QuestCardSpriteTest, SkillsAreSortedIntoTurnAndBeforeListsAndReadWithinBounds)
{
    QuestCardSprite* card = QuestCardSprite::create(m_grid);
    card->addQuestCardSkillDto(skill("SkillTurnSlash", 1));
    card->addQuestCardSkillDto(skill("SkillBeforeGuard", 1));
    card->addQuestCardSkillDto(skill("SkillTurnBeforeBoth", 1));
    card->addQuestCardSkillDto(skill("SkillTurnUnused", 0));
    card->addQuestCardSkillDto(nullptr);
    EXPECT_EQ(card->getQuestCardSkillDtoListCnt(), 4);
    ASSERT_EQ(card->getQuestCardTurnSkillDtoListCnt(), 2);
    EXPECT_EQ(card->getQuestCardTurnSkillDto(1)->getSkillClass(), "SkillTurnBeforeBoth") << "turn list only";
    ASSERT_EQ(card->getQuestCardBeforeSkillDtoListCnt(), 1);
    EXPECT_EQ(card->getQuestCardBeforeSkillDto(0)->getSkillClass(), "SkillBeforeGuard");
    EXPECT_TRUE(card->isHaveSkillClass("SkillTurnUnused")) << "in the all-skills list";
    EXPECT_EQ(card->getQuestCardSkillDtoWithSkillClass("SkillTurnUnused"), card->getQuestCardSkillDto(3));
    // Class names are compared whole and with their case: neither the beginning of a name nor its
    // lower-case form finds a skill.
    EXPECT_FALSE(card->isHaveSkillClass("SkillTurn"));
    EXPECT_EQ(card->getQuestCardSkillDtoWithSkillClass("skillturnslash"), nullptr);
    // Index 4 is the first past the end of the full list, which holds four skills, and lies beyond
    // both shorter lists too.
    for (int index : {-1, 4, 1000}) {
        EXPECT_EQ(card->getQuestCardSkillDto(index), nullptr) << index;
        EXPECT_EQ(card->getQuestCardTurnSkillDto(index), nullptr) << index;
        EXPECT_EQ(card->getQuestCardBeforeSkillDto(index), nullptr) << index;
    }
}

// Squares are numbered from 1 in rows of five, so from 18 the left neighbour is 17, the one above
// 13, the right one 19 and the one below 23. An empty neighbour reads as sprite id 0.
TEST_F(QuestCardSpriteTest, TheGridRecordsTheCardAsItIsWhenPlaced)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 18);
    EXPECT_EQ(m_grid->getSpriteIdWithMassNoAndExistsType(18, kSelf), 100);
    addCard(m_enemies, kEnemy, 17);
    addCard(m_enemies, kEnemy, 13);
    EXPECT_EQ(card->getLeftSpriteId(), 200);
    EXPECT_EQ(card->getTopSpriteId(), 201);
    EXPECT_EQ(card->getRightSpriteId(), 0);
    EXPECT_EQ(card->getDownSpriteId(), 0);
    card->setCardMoveRange(1);
    // Range 1 gives the block of three by three squares around 18. It includes the card's own
    // square and also 13 and 17, where enemies stand, so the list says what is in reach and not
    // what is free.
    EXPECT_EQ(card->getCanMoveMassNoList(), (std::vector<int>{12, 13, 14, 17, 18, 19, 22, 23, 24}));

    // Only the grid's entry is removed. The card still reports 18, so the two can disagree after
    // this call.
    card->deleteCurrentMassNo(18);
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(18));
    EXPECT_EQ(card->getCurrentMassNo(), 18);
    card->setCurrentMassNo(99, kSelf);
    card->setCurrentMassNo(-1, kSelf);
    EXPECT_EQ(card->getCurrentMassNo(), 18) << "squares off the board are refused";

    // Square 16 begins a row, so it has no left neighbour even though square 15 exists; that one
    // ends the row above.
    QuestCardSprite* corner = addCard(m_self, kSelf, 16);
    EXPECT_EQ(corner->getLeftSpriteId(), 0) << "column 0";
}

TEST_F(QuestCardSpriteTest, RandomSquaresDrawFromTheClocksSecond)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 18);
    // The order left, above, right, below must match the card's own, because the drawn number is
    // used as an index into the list.
    const std::vector<int> free = {17, 13, 19, 23};
    // Repeats the card's draw: seed with the clock's current second, then take the remainder by
    // the number of free squares. The card seeds anew at each call, which is why the second call
    // gives the same square.
    srand48(static_cast<long>(eng::Clock::getInstance()->epochSeconds()));
    const int expected = free[static_cast<std::size_t>(lrand48() % 4)];
    EXPECT_EQ(card->getRandamMassNoWithCurrentMassNo(), expected);
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo(18), expected) << "the same second draws alike";

    // Takes all four neighbours, each with a sprite id of its own from 313 to 323. With nothing
    // left to draw from, the answer is 0, which is no square.
    for (int massNo : {17, 13, 19, 23}) {
        m_grid->putCharacter(massNo, kEnemy, 300 + massNo);
    }
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo(18), 0) << "every neighbour taken";
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo(0), 0);
}

// The direction comes from comparing numbers, not rows and columns. Since 7 is less than 9, the
// choices are one row up, 9 - 5 = 4, and one to the left, 9 - 1 = 8. An odd draw takes the first
// and an even draw the second.
TEST_F(QuestCardSpriteTest, AStepTowardATargetComparesSquareNumbers)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 35);
    // Looks for a seed whose first draw has the wanted parity. The seed is then set again, because
    // the trial has used up that draw. lrand48 never returns a negative number, so wanted must be
    // 0 or 1 or the search does not end.
    auto seedDrawing = [](long wanted) {
        for (long seed = 0;; ++seed) {
            srand48(seed);
            if (lrand48() % 2 == wanted) {
                srand48(seed);
                return;
            }
        }
    };
    // Seeding comes right before the call it controls, as each call may use up a draw. Unlike the
    // random squares above, this step does not seed from the clock.
    seedDrawing(1);
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, 7), 4) << "the same row, but 7 counts as above";
    seedDrawing(0);
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, 7), 8);
    m_grid->putCharacter(8, kSelf, 101);
    seedDrawing(0);
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, 7), 4) << "the other way when blocked";
    m_grid->putCharacter(4, kSelf, 102);
    // With both ways blocked the answer is 0 whatever is drawn, so no seed is set here.
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, 7), 0);
    // The four neighbours of 9 are 8, 10, 4 and 14. From any of them, or from 9 itself, no step is
    // needed and 0 comes back.
    for (int to : {9, 8, 10, 4, 14}) {
        EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, to), 0) << "equal or next to it: " << to;
    }
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(0, 7), 0);
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, 40), 0);
}

// The current speed is base plus raise minus cut, here 10 + 4 - 20 = -6, so code that sorts by it
// must accept negative values. Despite its name, clearVarCardSpeed drops only the raise and the
// cut; the VarCardSpeed field keeps its 3.
TEST_F(QuestCardSpriteTest, SpeedWithItsRaiseAndCut)
{
    QuestCardSprite* card = QuestCardSprite::create(m_grid);
    card->setCardSpeed(10);
    card->setBuffCardSpeed(4);
    card->setDeBuffCardSpeed(20);
    EXPECT_EQ(card->getCurCardSpeed(), -6) << "not clamped";
    card->setVarCardSpeed(3);
    card->clearVarCardSpeed();
    EXPECT_EQ(card->getCurCardSpeed(), 10);
    EXPECT_EQ(card->getVarCardSpeed(), 3);
}

// A clone carries the state of one card to another with the same sprite id. HP and the alive state
// are taken over separately, so a card can end up dead with 180 HP.
TEST_F(QuestCardSpriteTest, ClonesCarryHpAndAliveStateToTheCardOfTheSameSpriteId)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 12, 300);
    card->attacked(120);
    velkaris::QuestCardCloneDto* clone = card->getClone();
    EXPECT_EQ(clone->getSpriteId(), 200);
    EXPECT_EQ(clone->getCurHpValue(), 180);
    EXPECT_EQ(clone->getAliveState(), 1);

    QuestCardSprite* next = QuestCardSprite::create(m_grid);
    next->setSpriteId(200);
    next->setHpValue(300);
    // The reset must come before setCloneReflect, since it would refill the HP to 300 and undo the
    // copied value.
    next->initStatus();
    clone->setAliveState(0);
    next->setCloneReflect(clone, 0);
    EXPECT_EQ(next->getCurHpValue(), 180);
    EXPECT_TRUE(next->isDead());

    QuestCardSprite* other = QuestCardSprite::create(m_grid);
    other->setSpriteId(201);
    other->setHpValue(300);
    other->initStatus();
    other->setCloneReflect(clone, 0);
    // A null clone is ignored, just like one with a different sprite id.
    other->setCloneReflect(nullptr, 0);
    EXPECT_EQ(other->getCurHpValue(), 300) << "another sprite id changes nothing";
    EXPECT_FALSE(other->isDead());
    // getClone hands over an object that the caller has to delete.
    delete clone;
}

// Covers the order in which a bare card may be used: the calls that need a grid, a label, a gauge,
// a frame or a balloon must return without one, while the HP arithmetic works as usual.
TEST_F(QuestCardSpriteTest, ACardMadeByAScriptWithoutTheBattlesSetUpDoesNothingHarmful)
{
    // As the scripts' "new" makes it: no init, no grid, no picture, no parent.
    auto* card = new QuestCardSprite();
    card->setHpValue(100);
    card->initStatus();
    card->setCurrentMassNo(12, kEnemy);
    card->deleteCurrentMassNo(12);
    // The card was never given this grid, so setting its square cannot mark anything there.
    // Questions about neighbours or moves give 0 or an empty list for the same reason.
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(12));
    EXPECT_EQ(card->getLeftSpriteId(), 0);
    EXPECT_TRUE(card->getCanMoveMassNoList().empty());
    EXPECT_EQ(card->getRandamMassNoWithCurrentMassNo(), 0);
    EXPECT_EQ(card->getRandamMassNoWithBaseMassNo2(9, 7), 0);
    // These calls have no expectations of their own. The test is that each comes back although the
    // node it would change does not exist.
    card->setOrderLabel(3);
    card->showCardName();
    card->setHpbarPercent(50.0f);
    card->setHpbarVisible(false);
    card->showColorFrame();
    card->hideColorFrame();
    card->updateStateIcon(4, 1, true);
    card->updateStateIcon(4, 1, false);
    card->nextStateIcon(false);
    card->allClearStateIcon();
    card->blowAway(13);
    card->shudderAnime(1.0f, 10.0f);
    card->setConvulsionsAnime();
    card->stopAllActionLoop();
    // HP needs none of the missing parts: 100 - 30 gives 70, and instant death gives 0.
    EXPECT_EQ(card->attacked(30), 70);
    EXPECT_EQ(card->instantDeath(), 0);
    card->updateDisplayStatus(1);
    // Lets a second pass while the card still exists, so that anything the calls above had started
    // would run against it.
    runFor(1.0);
    // Gives back the reference that new created, as no parent holds this card.
    card->release();
}

} // namespace
