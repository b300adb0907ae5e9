/*
 * Loads two mission rows through init and checks that the getters give their values, or 0 and
 * empty texts for absent keys and rows. It then confirms that the quest map manager's answers
 * don't depend on those rows, and that a failed init leaves no rows behind.
 */
#include "store/QuestMapSettingManager.h"
#include "store/QuestMissionSettingManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::QuestMissionSettingManager;

TEST(QuestMissionSettingManagerTest, GettersReadTheRowOrGiveZeroAndEmpty)
{
    QuestMissionSettingManager* m = QuestMissionSettingManager::getInstance();
    ASSERT_TRUE(m->init(R"([
      {"mission_id": "1", "mission_name": "初回ミッション", "mission_name1": "ミッション1",
       "mission_name2": "リイネの野望", "map_id": "3", "mission_button_layout_id": "mission001",
       "mission_road_id": ""},
      {"mission_id": "2"}
    ])"));
    ASSERT_EQ(m->getDictCnt(), 2);
    struct Case {
        int row;
        int missionId, mapId;
        const char *name, *name1, *name2, *layout;
    };
    // Row 1 exists but holds only its id; 2 is just past the end and -3 is negative, and both read
    // like an empty row.
    const Case cases[] = {
        {0, 1, 3, "初回ミッション", "ミッション1", "リイネの野望", "mission001"},
        {1, 2, 0, "", "", "", ""},
        {2, 0, 0, "", "", "", ""},
        {-3, 0, 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(m->getMissionId(c.row), c.missionId);
        EXPECT_EQ(m->getMapId(c.row), c.mapId);
        EXPECT_EQ(m->getMissionName(c.row), c.name);
        EXPECT_EQ(m->getMissionName1(c.row), c.name1);
        EXPECT_EQ(m->getMissionName2(c.row), c.name2);
        EXPECT_EQ(m->getMissionButtonLayoutId(c.row), c.layout);
        EXPECT_EQ(m->getMissionRoadId(c.row), "");
    }
    // The one quest map, whatever the rows say.
    EXPECT_EQ(velkaris::QuestMapSettingManager::getInstance()->getMapId(), 1);
    EXPECT_EQ(velkaris::QuestMapSettingManager::getInstance()->getMapDataPath(), "ccs/Map1Ui_1/Map1Ui_1.json");

    // Two rows are still loaded here, so the zero count and empty name show that the failure
    // removed them.
    EXPECT_FALSE(m->init("not json"));
    EXPECT_EQ(m->getDictCnt(), 0);
    EXPECT_EQ(m->getMissionName(0), "");
}

} // namespace
