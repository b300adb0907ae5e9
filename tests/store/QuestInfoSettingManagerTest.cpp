/*
 * Checks how the quest settings manager turns JSON text into rows and answers questions about
 * them. The fixture loads the same three rows through init before each test, and the getters then
 * look values up by row index. The ids and numbers are quoted texts in the JSON but come back as
 * integers, with 0 or an empty text where a key or row is absent. Two tests call init again with
 * their own text, which replaces the fixture's rows.
 */
#include "store/QuestInfoSettingManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::QuestInfoSettingManager;

// Two full rows, then one that lacks most keys.
const char* const kRows = R"([
  {"quest_id": "11", "mission_id": "3", "quest_type": "1", "quest_name": "3-1", "quest_description": "d",
   "require_vitality": "5", "start_story_id": "s1", "end_story_id": "e1", "quest_bg": "bg/q1",
   "before_battle_voice_type": "2", "enemy_id1": "101", "enemy_id6": "106", "bgm_path1": "bgm/b1",
   "bgm_path6": "bgm/b6"},
  {"quest_id": "12", "mission_id": "3", "quest_type": "2", "quest_name": "3-2"},
  {"quest_name": "broken"}
])";

// The manager is a single shared instance, so TearDown clears it to keep one test's rows out of
// the next. If init fails in SetUp, the fatal assertion keeps the test body from running on
// missing rows.
class QuestInfoSettingManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(manager()->init(kRows)); }
    void TearDown() override { manager()->clearDict(); }
    static QuestInfoSettingManager* manager() { return QuestInfoSettingManager::getInstance(); }
};

TEST_F(QuestInfoSettingManagerTest, GettersReadTheRowOrGiveZeroAndEmpty)
{
    const QuestInfoSettingManager* m = manager();
    // The row holding only a name counts too, as no key is required for a row to be kept.
    ASSERT_EQ(m->getDictCnt(), 3);
    struct Case {
        int row;
        int questId, missionId, questType, vitality, voice;
        const char *name, *description, *startStory, *endStory, *bg;
    };
    const Case cases[] = {
        {0, 11, 3, 1, 5, 2, "3-1", "d", "s1", "e1", "bg/q1"},
        {1, 12, 3, 2, 0, 0, "3-2", "", "", "", ""},
        {2, 0, 0, 0, 0, 0, "broken", "", "", "", ""},
        // Outside the rows.
        {3, 0, 0, 0, 0, 0, "", "", "", "", ""},
        {-1, 0, 0, 0, 0, 0, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(m->getQuestId(c.row), c.questId);
        EXPECT_EQ(m->getMissionId(c.row), c.missionId);
        EXPECT_EQ(m->getQuestType(c.row), c.questType);
        EXPECT_EQ(m->getRequireVitality(c.row), c.vitality);
        EXPECT_EQ(m->getBeforeBattleVoiceType(c.row), c.voice);
        EXPECT_EQ(m->getQuestName(c.row), c.name);
        EXPECT_EQ(m->getQuestDescription(c.row), c.description);
        EXPECT_EQ(m->getStartStoryId(c.row), c.startStory);
        EXPECT_EQ(m->getEndStoryId(c.row), c.endStory);
        EXPECT_EQ(m->getQuestBg(c.row), c.bg);
    }
}

TEST_F(QuestInfoSettingManagerTest, PerWaveGettersTakeTheWaveFirstAndOnlyWavesOneToSix)
{
    const QuestInfoSettingManager* m = manager();
    struct Case {
        int wave;
        int row;
        int enemyId;
        const char* bgm;
    };
    // The wave picks the numbered key: wave 6 of row 0 reads enemy_id6, so 106. Wave 2 is in range
    // but row 0 has no such key, while 0 and 7 are out of range. The pair {1, 0} also pins the
    // argument order, since swapped it would ask for wave 0 and give 0.
    const Case cases[] = {
        {1, 0, 101, "bgm/b1"}, {6, 0, 106, "bgm/b6"}, {2, 0, 0, ""}, {0, 0, 0, ""},
        {7, 0, 0, ""},         {1, 1, 0, ""},         {1, 9, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave) + " row " + std::to_string(c.row));
        EXPECT_EQ(m->getEnemyId(c.wave, c.row), c.enemyId);
        EXPECT_EQ(m->getBgmPath(c.wave, c.row), c.bgm);
    }
}

TEST_F(QuestInfoSettingManagerTest, TheLastQuestIsTheLastOfTypeOneOfItsMissionInRowOrder)
{
    ASSERT_TRUE(manager()->init(R"([
      {"quest_id": "11", "mission_id": "4", "quest_type": "1"},
      {"quest_id": "90", "mission_id": "5", "quest_type": "1"},
      {"quest_id": "12", "mission_id": "4", "quest_type": "1"},
      {"quest_id": "91", "mission_id": "4", "quest_type": "2"},
      {"quest_id": "13", "mission_id": "4", "quest_type": "1"},
      {"quest_id": "77", "mission_id": "6", "quest_type": "2"},
      {"quest_id": "55", "quest_type": "1"},
      {"quest_id": "14", "mission_id": "4"},
      {"mission_id": "4", "quest_type": "1"}
    ])"));
    struct Case {
        int missionId;
        int questId;
        bool last;
    };
    // Mission 4 has quests 11, 12 and 13 of type 1, so only 13 is last; 91 comes after 12 but is
    // type 2. The zero ids matter because an absent key reads as 0 elsewhere, yet must not match
    // here.
    const Case cases[] = {
        {4, 13, true}, {4, 12, false}, {4, 11, false}, {4, 91, false}, {5, 90, true},
        // No quest of type 1.
        {6, 77, false},
        // Rows without a mission, a type or a quest id take no part.
        {0, 55, false}, {4, 14, false}, {4, 0, false},
        {8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.missionId) + " quest " + std::to_string(c.questId));
        EXPECT_EQ(manager()->isLastQuest(c.missionId, c.questId), c.last);
    }
}

TEST_F(QuestInfoSettingManagerTest, ASecondTextReplacesEveryRowAndOneThatIsNoListLeavesNone)
{
    ASSERT_TRUE(manager()->init(R"([{"quest_id": "21"}])"));
    EXPECT_EQ(manager()->getDictCnt(), 1);
    EXPECT_EQ(manager()->getQuestId(0), 21);
    // Row 1 was "3-2" in the fixture's text, so a leftover would show here.
    EXPECT_EQ(manager()->getQuestName(1), "");

    // Rows end at the first element that is not an object.
    ASSERT_TRUE(manager()->init(R"([{"quest_id": "31"}, "text", {"quest_id": "32"}])"));
    // Quest 32 stands after the plain text and is not loaded, though init still succeeds.
    EXPECT_EQ(manager()->getDictCnt(), 1);

    // An object instead of a list, an empty text, and a row whose value is a bare number. Only the
    // first runs while quest 31 is still loaded, so it is the one that shows a failed init drops
    // earlier rows.
    for (const char* notAList : {R"({"quest_id": "41"})", "", "[{\"quest_id\": 5}]"}) {
        SCOPED_TRACE(notAList);
        EXPECT_FALSE(manager()->init(notAList));
        EXPECT_EQ(manager()->getDictCnt(), 0);
        EXPECT_EQ(manager()->getQuestId(0), 0);
    }
}

} // namespace
