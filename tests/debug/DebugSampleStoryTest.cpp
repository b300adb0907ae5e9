/*
 * Compares the built-in sample story with the story data of the game server and then with the
 * model built from it. The first two tests look at the raw rows, their texts, order and mix of
 * commands; the last sends them through the preparation manager and checks the resulting
 * summaries. The tests share no fixture and change no rows, so they can run in any order. A row
 * added, removed or moved has to be changed in the JSON file and in the expected counts too.
 */
#include "support/GameServerData.h"

#include "api/managers/QuestBattlePrepareInitNetworkManager.h"
#include "debug/DebugSampleStory.h"
#include "platform/engine/base/Log.h"
#include "story/QuestStorySummary.h"

#include <picojson.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using velkaris::DebugSampleStory;

TEST(DebugSampleStoryTest, TheRowsAreTheStandInsStoryOneThousandAndOne)
{
    const std::vector<unsigned char> bytes = gameServerDataFile("api/newquest/story/story_id/1001.json");
    picojson::value document;
    // picojson::parse returns its error text, so an empty string means success.
    ASSERT_EQ(picojson::parse(document, std::string(bytes.begin(), bytes.end())), "");
    const picojson::array& served = document.get<picojson::array>();
    const std::vector<DebugSampleStory::Row>& rows = DebugSampleStory::getRows();
    ASSERT_EQ(rows.size(), 43u);
    // Both sizes are asserted before the loop, because it uses one index for both lists.
    ASSERT_EQ(served.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the row number to a failure message, as the five comparisons look alike for every
        // row.
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].funcName, served[i].get("func_name").get<std::string>());
        EXPECT_EQ(rows[i].settingName, served[i].get("setting_name").get<std::string>());
        EXPECT_EQ(rows[i].charaId, served[i].get("chara_id").get<std::string>());
        EXPECT_EQ(rows[i].charaName, served[i].get("chara_name").get<std::string>());
        EXPECT_EQ(rows[i].message, served[i].get("message").get<std::string>());
    }
}

TEST(DebugSampleStoryTest, FiveResourceRowsThenThirtyEightCommandRowsOfTheGivenMix)
{
    const std::vector<DebugSampleStory::Row>& rows = DebugSampleStory::getRows();
    const std::vector<std::pair<std::string, std::string>> resources = {
        {"bgImgData", "bg/1_640x200.png,images/ccs/BattleUi_1/battle_bg_01.png"},
        {"bgEffectData", ""},
        {"charaImgData", "images/damage_bg.png,images/loading_card_e_110x110.png,loading_card_100x100.png"},
        {"cgImgData", ""},
        {"bgmData", "bgm/quest2,bgm/quest3"},
    };
    // Resource rows are tied to their index: they have to be the first five, in this order.
    for (std::size_t i = 0; i < resources.size(); ++i) {
        EXPECT_EQ(rows[i].funcName, resources[i].first);
        EXPECT_EQ(rows[i].settingName, resources[i].second);
    }
    std::map<std::string, int> mix;
    for (std::size_t i = resources.size(); i < rows.size(); ++i) {
        ++mix[rows[i].funcName];
    }
    // The counts add up to 38. Taking off the one MoveBy leaves the 37 actions that the story
    // model is expected to hold.
    const std::map<std::string, int> expected = {{"talk", 20},    {"fadeIn", 4},   {"charaSet", 3},
                                                 {"charaDisp", 3}, {"setBg", 2},    {"startBgm", 2},
                                                 {"fadeOut", 2},  {"scaleBy", 1},  {"MoveBy", 1}};
    EXPECT_EQ(mix, expected) << "37 commands: the capital-M MoveBy matches no command word";
    // Every balloon word once at least.
    for (const char* word : {"other", "other2", "right", "center", "left", "right2", "center2", "left2"}) {
        bool used = false;
        for (const DebugSampleStory::Row& row : rows) {
            used = used || (row.funcName == "talk" && row.settingName == word);
        }
        EXPECT_TRUE(used) << word;
    }
}

// The preparation manager's two builders feed the rows to the story model:
// the "MoveBy" row is dropped, and the win variant is the same story.
TEST(DebugSampleStoryTest, ThePreparationBuildersMakeTheSameStoryOfThirtySevenCommands)
{
    velkaris::QuestBattlePrepareInitNetworkManager* manager =
        velkaris::QuestBattlePrepareInitNetworkManager::getInstance();
    // The builders return plain pointers that the caller owns, hence the unique_ptr.
    std::unique_ptr<velkaris::QuestStorySummary> before(manager->getQuestStorySummaryForBeforeBattle());
    // Cleared between the two builds, so that the size line found below comes from the win
    // variant.
    eng::Log::getInstance()->clear();
    std::unique_ptr<velkaris::QuestStorySummary> win(manager->getQuestStorySummaryForWinBattle());
    ASSERT_TRUE(before && win);
    EXPECT_EQ(before->getStoryActionList().size(), 37u);
    EXPECT_EQ(win->getStoryActionList().size(), 37u);
    EXPECT_TRUE(eng::Log::getInstance()->contains("getStoryActionList size=37"));
    // The resource row is one text, split at its comma into two entries.
    const std::vector<std::string> backgrounds = {"bg/1_640x200.png", "images/ccs/BattleUi_1/battle_bg_01.png"};
    EXPECT_EQ(before->getBgImgDataList(), backgrounds);
    EXPECT_EQ(win->getBgImgDataList(), backgrounds);
    // The outer parentheses keep the preprocessor from taking the comma inside the braces for a
    // new macro argument.
    EXPECT_EQ(before->getBgmDataList(), (std::vector<std::string>{"bgm/quest2", "bgm/quest3"}));
    EXPECT_EQ(before->getCharaImgDataList(), win->getCharaImgDataList());
    // An empty setting gives an empty list, not a list with one empty name.
    EXPECT_TRUE(before->getBgEffectDataList().empty());
}

} // namespace
