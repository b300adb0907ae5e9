/*
 * Checks the plain records that carry skills, saved card states and battle input, and the label
 * that draws battle numbers. Most tests set values and read them back, with an eye on defaults,
 * copied lists and indexes out of range. The battle input record gets closer attention because it
 * owns the objects behind its pointers: replacing one, or deleting the record, must free each
 * object exactly once. Story summaries are counted through their destructor's log line. For the
 * server answers, a mistake shows as a leak or double free in a sanitizer build.
 */
#include "support/ScreenStage.h"

#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "battle/model/BattleNumberLabel.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "platform/engine/base/Log.h"
#include "story/QuestStorySummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestCardCloneDto;
using velkaris::QuestCardSkillDto;
using velkaris::QuestNormalBattleInputDto;

// Turn and before skills are told by the words "Turn" and "Before" anywhere in the class name,
// with case respected, so "skillturnlower" is neither. The two answers are independent, and
// "TurnBeforeBoth" is both. The quest use test ignores the class and accepts only flag 1, not just
// any value but 0.
TEST(QuestCardSkillDtoTest, TurnBeforeAndQuestUseTests)
{
    struct Case {
        const char* skillClass;
        int questUseFlag;
        bool turn;
        bool before;
        bool questUse;
    };
    const std::vector<Case> cases = {
        {"SkillTurnAttack", 1, true, false, true},
        {"SkillBeforeHeal", 1, false, true, true},
        {"TurnBeforeBoth", 1, true, true, true},
        {"skillturnlower", 1, false, false, true},
        {"SkillTurnAttack", 2, true, false, false},
        {"SkillTurnAttack", 0, true, false, false},
        {"", 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillClass);
        QuestCardSkillDto skill;
        skill.setSkillClass(c.skillClass);
        skill.setQuestUseFlag(c.questUseFlag);
        EXPECT_EQ(skill.isTurnSkill(), c.turn);
        EXPECT_EQ(skill.isBeforeSkill(), c.before);
        EXPECT_EQ(skill.isQuestUseFlag(), c.questUse);
    }
}

TEST(QuestCardSkillDtoTest, EveryFieldAndTheRangeTexts)
{
    QuestCardSkillDto skill;
    EXPECT_EQ(skill.getSkillId(), 0);
    EXPECT_EQ(skill.getSkillName(), "");
    EXPECT_EQ(skill.getSkillRangePosCnt(), 0);
    EXPECT_TRUE(skill.getSkillRangePosList().empty());

    // The numbers run from 11 to 19 and the texts differ, so a setter that wrote to a neighbouring
    // field would be noticed.
    skill.setSkillId(11);
    skill.setSkillName("炎の剣");
    skill.setSkillDiscription("敵に大ダメージ");
    skill.setSkillPlistDir("dir");
    skill.setSkillPlistFile("file");
    skill.setSkillClass("SkillTurnFire");
    skill.setSkillEffectKey("key");
    skill.setSkillEffectValue(12);
    skill.setSkillType(13);
    skill.setSkillCooperation(14);
    skill.setSkillRangeType(15);
    skill.setSkillNameTop("炎");
    skill.setSkillNameMiddle("の");
    skill.setSkillNameLast("剣");
    skill.setSkillAvoidRate(16);
    skill.setSkillLevel(17);
    skill.setSkillRate(18);
    skill.setQuestUseFlag(1);
    skill.setSkillAttribute(19);
    EXPECT_EQ(skill.getSkillId(), 11);
    EXPECT_EQ(skill.getSkillName(), "炎の剣");
    EXPECT_EQ(skill.getSkillDiscription(), "敵に大ダメージ");
    EXPECT_EQ(skill.getSkillPlistDir(), "dir");
    EXPECT_EQ(skill.getSkillPlistFile(), "file");
    EXPECT_EQ(skill.getSkillClass(), "SkillTurnFire");
    EXPECT_EQ(skill.getSkillEffectKey(), "key");
    EXPECT_EQ(skill.getSkillEffectValue(), 12);
    EXPECT_EQ(skill.getSkillType(), 13);
    EXPECT_EQ(skill.getSkillCooperation(), 14);
    EXPECT_EQ(skill.getSkillRangeType(), 15);
    EXPECT_EQ(skill.getSkillNameTop(), "炎");
    EXPECT_EQ(skill.getSkillNameMiddle(), "の");
    EXPECT_EQ(skill.getSkillNameLast(), "剣");
    EXPECT_EQ(skill.getSkillAvoidRate(), 16);
    EXPECT_EQ(skill.getSkillLevel(), 17);
    EXPECT_EQ(skill.getSkillRate(), 18);
    EXPECT_EQ(skill.getQuestUseFlag(), 1);
    EXPECT_EQ(skill.getSkillAttribute(), 19);

    // Positions are indexed from 0, so index 1 is the second text, "-1,1". An index below 0 or at
    // the count gives an empty string, which callers can't tell from a stored empty text.
    skill.addSkillRangePos("0,1");
    skill.addSkillRangePos("-1,1");
    std::vector<std::string> copy = skill.getSkillRangePosList();
    copy.push_back("9,9");
    EXPECT_EQ(skill.getSkillRangePosCnt(), 2) << "the list handed out is a copy";
    EXPECT_EQ(skill.getSkillRangePos(1), "-1,1");
    EXPECT_EQ(skill.getSkillRangePos(2), "") << "past the end";
    EXPECT_EQ(skill.getSkillRangePos(-1), "");
}

// The three values start at 0, so a clone that was never filled reads as sprite 0 with no hit
// points.
TEST(QuestCardCloneDtoTest, StartsAtZeroAndKeepsItsThreeValues)
{
    QuestCardCloneDto clone;
    EXPECT_EQ(clone.getSpriteId(), 0);
    EXPECT_EQ(clone.getCurHpValue(), 0);
    EXPECT_EQ(clone.getAliveState(), 0);
    clone.setSpriteId(201);
    clone.setCurHpValue(55);
    clone.setAliveState(1);
    EXPECT_EQ(clone.getSpriteId(), 201);
    EXPECT_EQ(clone.getCurHpValue(), 55);
    EXPECT_EQ(clone.getAliveState(), 1);
}

TEST(QuestNormalBattleInputDtoTest, CarriesTheAnswersAndCopiesItsList)
{
    QuestNormalBattleInputDto input;
    EXPECT_FALSE(input.getIsTutorialFlag());
    EXPECT_FALSE(input.getIsKamcord());
    EXPECT_EQ(input.getMapId(), 0);
    EXPECT_EQ(input.getBattleId(), "");
    // Absent answers and stories are null and an absent enemy list is empty, so readers must check
    // the pointers before using them.
    EXPECT_EQ(input.getQuestDeckArray(), nullptr);
    EXPECT_TRUE(input.getQuestEnemyArrayList().empty());
    EXPECT_EQ(input.getQuestStorySummaryForBeforeBattle(), nullptr) << "a battle without stories";
    EXPECT_EQ(input.getQuestStorySummaryForWinBattle(), nullptr);

    // Allocated here but not deleted here: once set, these objects belong to the record, which
    // frees them when it leaves scope at the end of the test.
    auto* deck = new velkaris::HttpDataNewQuestDeckArrayResponse();
    auto* friends = new velkaris::HttpDataNewQuestFriendDeckArrayResponse();
    auto* wave1 = new velkaris::HttpDataNewQuestEnemyArrayResponse();
    auto* wave2 = new velkaris::HttpDataNewQuestEnemyArrayResponse();
    auto* before = new velkaris::QuestStorySummary();
    input.setIsTutorialFlag(true);
    input.setMapId(1);
    input.setMissionId(2);
    input.setBattleId("b-77");
    input.setQuestId(12);
    input.setFriendUserId("-1");
    input.setDeckId("d1");
    input.setQuestProgressType(3);
    input.setQuestDeckArray(deck);
    input.setQuestFriendDeckArray(friends);
    std::vector<velkaris::HttpDataNewQuestEnemyArrayResponse*> enemies = {wave1, wave2};
    input.setQuestEnemyArrayList(enemies);
    input.setQuestStorySummaryForBeforeBattle(before);
    input.setIsKamcord(!input.getIsTutorialFlag());
    input.setQuestBg("bg/1");

    // Shortening the caller's vector leaves the record with two entries. The copies, in and out,
    // are of the pointers alone; wave1 and wave2 themselves are shared with the record and must
    // not be deleted through a copied list.
    enemies.pop_back();
    EXPECT_EQ(input.getQuestEnemyArrayList().size(), 2u) << "set took a copy";
    std::vector<velkaris::HttpDataNewQuestEnemyArrayResponse*> got = input.getQuestEnemyArrayList();
    got.clear();
    EXPECT_EQ(input.getQuestEnemyArrayList()[1], wave2) << "get gives a copy";
    EXPECT_TRUE(input.getIsTutorialFlag());
    EXPECT_FALSE(input.getIsKamcord());
    EXPECT_EQ(input.getMapId(), 1);
    EXPECT_EQ(input.getMissionId(), 2);
    EXPECT_EQ(input.getBattleId(), "b-77");
    EXPECT_EQ(input.getQuestId(), 12);
    EXPECT_EQ(input.getFriendUserId(), "-1");
    EXPECT_EQ(input.getDeckId(), "d1");
    EXPECT_EQ(input.getQuestProgressType(), 3);
    EXPECT_EQ(input.getQuestDeckArray(), deck);
    EXPECT_EQ(input.getQuestFriendDeckArray(), friends);
    EXPECT_EQ(input.getQuestStorySummaryForBeforeBattle(), before);
    EXPECT_EQ(input.getQuestStorySummaryForWinBattle(), nullptr);
    EXPECT_EQ(input.getQuestBg(), "bg/1");
}

// The record is the one owner of what it carries from the preparation on: it
// frees the answers and stories when it goes and when a setter replaces one
// (the sanitizer build sees a leak or a double free); setting the same object
// again keeps it.
TEST(QuestNormalBattleInputDtoTest, FreesWhatItCarries)
{
    // The count below covers the whole log, and other tests destroy stories too, so earlier lines
    // have to go first.
    eng::Log::getInstance()->clear();
    // Gives the number of stories destroyed since the log was cleared, not since the last call.
    const auto freedStories = [] {
        int count = 0;
        for (const std::string& line : eng::Log::getInstance()->getLines()) {
            count += line == "QuestStorySummary destructor" ? 1 : 0;
        }
        return count;
    };
    auto* input = new QuestNormalBattleInputDto();
    auto* before = new velkaris::QuestStorySummary();
    input->setQuestStorySummaryForBeforeBattle(before);
    // Setting the pointer already held must not free it, or the record would be left pointing at a
    // destroyed story.
    input->setQuestStorySummaryForBeforeBattle(before);
    EXPECT_EQ(freedStories(), 0) << "the same story again";
    input->setQuestStorySummaryForBeforeBattle(new velkaris::QuestStorySummary());
    EXPECT_EQ(freedStories(), 1) << "the replaced story";
    // Nothing is replaced here, since the win story was still null. The record now holds two live
    // stories, with one already freed.
    input->setQuestStorySummaryForWinBattle(new velkaris::QuestStorySummary());

    auto* deck = new velkaris::HttpDataNewQuestDeckArrayResponse();
    // The deck setter follows the same rule: the same deck twice keeps it, and a different one
    // frees it.
    input->setQuestDeckArray(deck);
    input->setQuestDeckArray(deck);
    input->setQuestDeckArray(new velkaris::HttpDataNewQuestDeckArrayResponse());
    input->setQuestFriendDeckArray(new velkaris::HttpDataNewQuestFriendDeckArrayResponse());
    auto* kept = new velkaris::HttpDataNewQuestEnemyArrayResponse();
    input->setQuestEnemyArrayList({kept, new velkaris::HttpDataNewQuestEnemyArrayResponse()});
    // The new list shares one answer with the old. Only the answer that is no longer listed may be
    // freed; kept has to survive the change and is freed with the record.
    input->setQuestEnemyArrayList({kept});
    EXPECT_EQ(input->getQuestEnemyArrayList(), std::vector<velkaris::HttpDataNewQuestEnemyArrayResponse*>{kept});

    delete input;
    // Three in all: the one replaced earlier, plus the before story and the win story still held
    // at the end.
    EXPECT_EQ(freedStories(), 3);
}

// An enemy answer listed twice (two waves of one answer) is freed once,
// whether the list is replaced or goes with the record.
TEST(QuestNormalBattleInputDtoTest, AnAnswerListedTwiceIsFreedOnce)
{
    using Answer = velkaris::HttpDataNewQuestEnemyArrayResponse;
    auto* input = new QuestNormalBattleInputDto();
    auto* twice = new Answer();
    auto* other = new Answer();
    // Replacing this list with {other} must free twice a single time despite its two entries, and
    // leave other alone because the new list still holds it.
    input->setQuestEnemyArrayList({twice, other, twice});
    input->setQuestEnemyArrayList({other});
    EXPECT_EQ(input->getQuestEnemyArrayList(), std::vector<Answer*>{other});
    auto* again = new Answer();
    // Now other is carried over again and again appears three times. Deleting the record has to
    // free two objects for four entries, so freeing entry by entry without regard to repeats would
    // fail.
    input->setQuestEnemyArrayList({again, again, other, again});
    delete input;
}

// Uses the bare screen stage, without the board, grid and scene that the battle model's tests
// build, since a label needs none of them.
class BattleNumberLabelTest : public ::testing::Test {
protected:
    void SetUp() override { screentest::setUpStage(); }
    void TearDown() override { screentest::tearDownStage(); }
};

// The test sets nothing but the text, so the font, its size and the shadow all have to come from
// create().
TEST_F(BattleNumberLabelTest, NumbersShowInTheBattleFontWithAHalfWhiteShadow)
{
    velkaris::BattleNumberLabel* label = velkaris::BattleNumberLabel::create();
    ASSERT_NE(label, nullptr);
    label->setString("1234");
    EXPECT_TRUE(label->isTTF());
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/DFP-FutoKaiSho-W9.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 36.0f);
    EXPECT_EQ(label->getTTFConfig().glyphs, eng::GlyphCollection::DYNAMIC);
    EXPECT_FALSE(label->getTTFConfig().distanceFieldEnabled);
    EXPECT_EQ(label->getTTFConfig().outlineSize, 0);
    EXPECT_FALSE(label->isOutlineEnabled());
    ASSERT_TRUE(label->isShadowEnabled());
    // White with alpha 128 out of 255, which is about half opaque.
    EXPECT_EQ(label->getShadowColor(), eng::Color4B(255, 255, 255, 128));
    EXPECT_EQ(label->getShadowOffset(), eng::Size(1.0f, -1.0f));
    EXPECT_EQ(label->getShadowBlurRadius(), 0);
    EXPECT_FALSE(screentest::logged("not found")) << "the font is packaged";
}

} // namespace
