#include "DebugServerFixture.h"

#include "common/util/JsonUtils.h"
#include "debug/DebugUploadManager.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"

#include <picojson.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using velkaris::DebugUploadManager;

// Compared with the recorded path as it stands, which has no leading slash.
const char* const kSavePath = "kanvo_debug/appli_save";

// picojson::parse returns its error text, empty on success. The check is not fatal because ASSERT
// macros can't be used in a function that returns a value; the message shows the text that failed.
picojson::value parsed(const std::string& json)
{
    picojson::value value;
    EXPECT_EQ(picojson::parse(value, json), "") << json;
    return value;
}

// Adds the two steps shared by the tests: posting the whole set, and reading one document back by
// name.
class DebugUploadManagerTest : public DebugServerFixture {
protected:
    // The document the stand-in kept under name.
    std::string saved(const std::string& name)
    {
        // A name the server does not know fails the test here, with the name in the message.
        std::string json;
        EXPECT_TRUE(server().getSavedDocument(name, &json)) << name;
        return json;
    }

    void postEverything()
    {
        // The builders only start their requests, so the documents can be read back only after the
        // wait.
        DebugUploadManager::getInstance()->createAll();
        ASSERT_TRUE(waitForClient());
    }
};

TEST_F(DebugUploadManagerTest, ExecutePostsTheStoryDocumentAloneUnderItsName)
{
    DebugUploadManager* manager = DebugUploadManager::getInstance();
    EXPECT_TRUE(manager->init());
    manager->execute();
    ASSERT_TRUE(waitForClient());
    const std::vector<gameserver::RequestRecord> records = server().getRecords();
    // Exactly one request: execute sends the story and none of the other documents.
    ASSERT_EQ(records.size(), 1u);
    const gameserver::RequestRecord& record = records[0];
    EXPECT_EQ(record.getPath(), kSavePath);
    EXPECT_EQ(record.getStatus(), 200);
    // Each row carries the same five keys, with empty texts where a value does not apply; several
    // files share one setting_name, joined by commas.
    const std::string story =
        "[{\"func_name\":\"bgImgData\",\"setting_name\":\"bg/1_640x960.jpg,bg/2_640x960.jpg\",\"chara_id\":\"\","
        "\"chara_name\":\"\",\"message\":\"\"},{\"func_name\":\"charaImgData\",\"setting_name\":\"chara/charis.png,"
        "chara/rine.png,chara/satanachia.png\",\"chara_id\":\"\",\"chara_name\":\"\",\"message\":\"\"},{\"func_name\":"
        "\"bgmData\",\"setting_name\":\"bgm/hanyou,bgm/menu\",\"chara_id\":\"\",\"chara_name\":\"\",\"message\":\"\"}]";
    // Checks the expected text itself, so an accidental edit to the long literal shows up as a
    // wrong length.
    EXPECT_EQ(story.size(), 367u);
    EXPECT_EQ(record.getField("json_data"), story);
    EXPECT_EQ(record.getField("key"), "queststory");
    // The names are gathered in the order the record holds them, then compared as a whole, so an
    // extra, missing or moved field fails. Of the signature only the presence is checked, not the
    // value.
    std::vector<std::string> fields;
    for (const auto& field : record.getFields()) {
        fields.push_back(field.first);
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"json_data", "key", "signature"}));
    EXPECT_TRUE(record.hasHeader("Uiid")) << "the game's device headers";
    EXPECT_EQ(saved("queststory"), story) << "kept by the stand-in to be read back";
}

TEST_F(DebugUploadManagerTest, TheSettingBundleAndDeleteImageDocumentsAreExact)
{
    postEverything();
    // Numbers and flags are written as quoted texts, and links without a value stay as empty texts
    // instead of being left out.
    EXPECT_EQ(saved("setting"),
              "{\"last_version_no\":\"1\",\"media_server_bak_flag\":\"0\",\"hoge1_app\":\"https://www.example.com/\","
              "\"hoge1_store\":\"\",\"hoge2_app\":\"\",\"hoge2_store\":\"https://www.example.org/download/\","
              "\"hoge3_app\":\"https://www.example.net/\",\"hoge3_store\":\"https://www.example.com/\","
              "\"hoge4_app\":\"\",\"hoge4_store\":\"\"}");
    // The expected array is put together from the table below, since its rows differ only in file
    // name and version.
    std::string deleteImage = "[";
    const struct {
        const char* file;
        const char* version;
    } images[] = {{"silver_80.png", "1"}, {"silver_40.png", "1"}, {"normal_80.png", "1"}, {"normal_40.png", "1"},
                  {"daemon_80.png", "3"}, {"daemon_40.png", "3"}, {"beast_80.png", "2"},  {"beast_40.png", "2"}};
    for (const auto& image : images) {
        // The text starts as "[", of length 1, so the first row gets no comma and each later one
        // does. The closing bracket is added in the comparison.
        deleteImage += std::string(deleteImage.size() > 1 ? "," : "") + "{\"path\":\"box/\",\"file_name\":\"" +
                       image.file + "\",\"last_version_no\":\"" + image.version + "\"}";
    }
    EXPECT_EQ(saved("deleteimage"), deleteImage + "]");
    const std::string bundle = saved("bundle");
    // A find result of 0 means that the document begins with this row.
    EXPECT_EQ(bundle.find("[{\"host_type\":\"media\",\"path\":\"top/type1/sp/\",\"dir\":\"sp\","
                          "\"file_name\":\"01.jpg\",\"file_kind_type\":\"1\",\"last_version_no\":\"1\"},"),
              0u)
        << "slashes unescaped";
    // Two neighbouring rows in one piece: this fixes the place where the media rows shown here
    // give way to a web row, and the comma between them.
    EXPECT_NE(bundle.find("{\"host_type\":\"media\",\"path\":\"voice/\",\"dir\":\"voice\",\"file_name\":\"65.m4a\","
                          "\"file_kind_type\":\"4\",\"last_version_no\":\"1\"},{\"host_type\":\"web\",\"path\":"
                          "\"debug/Title2/\",\"dir\":\"Title2\",\"file_name\":\"TitleUi_2.json\",\"file_kind_type\":"
                          "\"2\",\"last_version_no\":\"1\"}"),
              std::string::npos);
    // Copied on purpose: get returns a reference into the value from parsed, which is gone at the
    // end of this statement. The same holds for the other arrays taken from parsed.
    const picojson::array rows = parsed(bundle).get<picojson::array>();
    ASSERT_EQ(rows.size(), 19u);
    // Spot checks by index, counted from 0: the seventh, the seventeenth and the last of 19 rows.
    // A row put in earlier in the list shifts them.
    EXPECT_EQ(rows[6].get("file_name").get<std::string>(), "07.jpg");
    EXPECT_EQ(rows[16].get("file_name").get<std::string>(), "white.png");
    EXPECT_EQ(rows[18].get("file_name").get<std::string>(), "silver_40.png");
}

TEST_F(DebugUploadManagerTest, TheQuestMasterAndProgressDocumentsHoldEveryKey)
{
    postEverything();
    const picojson::array missions = parsed(saved("questmission")).get<picojson::array>();
    ASSERT_EQ(missions.size(), 5u);
    // The first mission has no road leading to it; the loop expects roadTo002 to roadTo005 for the
    // others.
    EXPECT_EQ(missions[0].get("mission_road_id").get<std::string>(), "");
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // The names are mission001 to mission005. The fixed "00" suits one-digit numbers, so a
        // tenth mission would need another way to build the expected name.
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(missions[i].get("file_name").get<std::string>(), "mission00" + number);
        EXPECT_EQ(missions[i].get("mission_button_layout_id").get<std::string>(), "mission00" + number);
        // A count of 10 catches a key that was added or lost, even one whose value is not looked
        // at here.
        EXPECT_EQ(missions[i].get<picojson::object>().size(), 10u);
        if (i > 0) {
            EXPECT_EQ(missions[i].get("mission_road_id").get<std::string>(), "roadTo00" + number);
        }
    }
    const std::string info = saved("questinfo");
    EXPECT_NE(info.find("\"quest_name\":\"1-1 クエスト\""), std::string::npos) << "raw UTF-8, an ASCII space";
    // Searches for a backslash followed by u: Japanese text must go out as it is, not as JSON
    // escapes.
    EXPECT_EQ(info.find("\\u"), std::string::npos);
    const picojson::array quests = parsed(info).get<picojson::array>();
    ASSERT_EQ(quests.size(), 7u);
    for (const picojson::value& quest : quests) {
        EXPECT_EQ(quest.get<picojson::object>().size(), 19u);
        // The sixth enemy and its music are empty in each quest, yet their keys must be there.
        EXPECT_EQ(quest.get("enemy_id6").get<std::string>(), "");
        EXPECT_EQ(quest.get("bgm_path6").get<std::string>(), "");
    }
    EXPECT_EQ(saved("questmissionprogress"),
              "[{\"mission_id\":\"1\",\"progress_type\":\"3\",\"visible_flag\":\"1\"},{\"mission_id\":\"2\","
              "\"progress_type\":\"2\",\"visible_flag\":\"1\"},{\"mission_id\":\"3\",\"progress_type\":\"2\","
              "\"visible_flag\":\"1\"},{\"mission_id\":\"4\",\"progress_type\":\"0\",\"visible_flag\":\"1\"},"
              "{\"mission_id\":\"5\",\"progress_type\":\"0\",\"visible_flag\":\"0\"}]");
    EXPECT_EQ(saved("questinfoprogress"),
              "[{\"quest_id\":\"1\",\"progress_type\":\"0\",\"visible_flag\":\"1\",\"kadai_type1\":\"1\","
              "\"kadai_type2\":\"1\",\"kadai_type3\":\"1\",\"kadai_type4\":\"1\",\"kadai_type5\":\"1\","
              "\"kadai_type6\":\"1\"}]");
}

TEST_F(DebugUploadManagerTest, TheQuestBattleDocumentsHaveTheAnswersShapes)
{
    postEverything();
    // Stops just after the id of the second skill, so it covers the whole first skill and shows
    // that a second one follows it.
    const std::string skills =
        "\"skill_key\":[{\"skill_id\":\"560\",\"skill_name\":\"波動砲\",\"skill_plist_dir\":\"lua/res/\","
        "\"skill_plist_file\":\"aaaaa.plist\",\"skill_class\":\"logics.battle.actions.BeforeSkill005\","
        "\"skill_effect_key\":\"df_up\",\"skill_effect_value\":\"12000\",\"skill_type\":\"0\",\"skill_cooperation\":"
        "\"0\",\"skill_effect_type\":\"fire\",\"skill_range_type\":\"1\",\"skill_range_cnt\":\"1\",\"skill_name_top\":"
        "\"toptop1\",\"skill_name_middle\":\"middle1\",\"skill_name_last\":\"lastlast1\",\"skill_avoid_rate\":"
        "\"3000\",\"skill_level\":\"11\",\"skill_rate\":\"3000\"},{\"skill_id\":\"561\"";
    // Compares the beginning of the document: the 22 plain fields of the first card in order, then
    // skill_key, which together make the 23 keys counted below.
    EXPECT_EQ(saved("questdeck").find(
                  "[{\"position_no\":\"21\",\"user_id\":\"11\",\"user_name\":\"aiueo\",\"friend_type\":\"1\","
                  "\"drop_item_type\":\"0\",\"drop_gold\":\"1250\",\"damage_cut\":\"0\",\"card_id\":\"5100\","
                  "\"card_name\":\"リイネ\",\"card_move_type\":\"2\",\"card_move_range\":\"2\",\"card_speed\":\"3\","
                  "\"card_level\":\"13\",\"card_rank\":\"3\",\"card_love_pt\":\"100\",\"card_attribute\":\"2\","
                  "\"img_path\":\"box/\",\"img_file\":\"dragon_40.png\",\"hp_value\":\"79520\",\"attack_value\":"
                  "\"2000\",\"defence_value\":\"500\",\"attack_rate\":\"10000\"," + skills),
              0u);
    // The three documents share one card layout and differ in the number of rows and in the card
    // that ends the list.
    const struct {
        const char* name;
        std::size_t rows;
        const char* lastCard;
    } cardDocuments[] = {{"questdeck", 4, "5104"}, {"questfrienddeck", 1, "5100"}, {"questenemy", 3, "5103"}};
    for (const auto& document : cardDocuments) {
        SCOPED_TRACE(document.name);
        const picojson::array cards = parsed(saved(document.name)).get<picojson::array>();
        ASSERT_EQ(cards.size(), document.rows);
        for (const picojson::value& card : cards) {
            EXPECT_EQ(card.get<picojson::object>().size(), 23u);
            // A reference is enough here, because it points into cards, which outlives the loop
            // body.
            const picojson::array& skillRows = card.get("skill_key").get<picojson::array>();
            ASSERT_EQ(skillRows.size(), 2u);
            EXPECT_EQ(skillRows[0].get("skill_id").get<std::string>(), "560");
            EXPECT_EQ(skillRows[1].get("skill_class").get<std::string>(), "logics.battle.actions.BeforeSkill006");
        }
        EXPECT_EQ(cards.back().get("card_id").get<std::string>(), document.lastCard);
    }
    const picojson::array friends = parsed(saved("questfriend")).get<picojson::array>();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_NE(friends[0].get("user_name").get<std::string>(), friends[1].get("user_name").get<std::string>());
    EXPECT_EQ(friends[2].get("friend_type").get<std::string>(), "2");

    const picojson::array decks = parsed(saved("questdeckscheme")).get<picojson::array>();
    ASSERT_EQ(decks.size(), 2u);
    EXPECT_EQ(decks[0].get("deck_id").get<std::string>(), "250");
    EXPECT_EQ(decks[1].get("deck_id").get<std::string>(), "251");
    // Both decks hold the same cards and differ in their id; the values are compared in depth, not
    // as text.
    EXPECT_EQ(decks[0].get("deck_key"), decks[1].get("deck_key"));
    EXPECT_EQ(decks[0].get("deck_key").get<picojson::array>()[1].get("card_name").get<std::string>(), "悪魔");

    EXPECT_EQ(saved("questbattleid"), "{\"battle_id\":\"1\"}");
    EXPECT_EQ(saved("questbattlestart"), "{\"result_type\":\"1\"}");
    EXPECT_EQ(saved("questrecoveryitemconfirm"), "{\"recovery_item_cnt\":\"150\",\"recovery_id\":\"abcdefg\"}");
    EXPECT_EQ(saved("questrecoverybattle"), "{\"result_type\":\"1\"}");
    // The figures agree with each other: 120000 - 90000 = 30000 experience gained. Items and
    // experience limits are nested arrays inside one object.
    EXPECT_EQ(saved("questresultsetting"),
              "{\"result_type\":\"1\",\"before_exp\":\"90000\",\"after_exp\":\"120000\",\"gain_exp\":\"30000\","
              "\"before_level\":\"60\",\"after_level\":\"61\",\"level_max_flag\":\"0\",\"item_key\":[{\"item_name\":"
              "\"回復薬1\",\"item_count\":\"10\",\"item_img_path\":\"box/\",\"item_img_file\":\"dragon_40.png\"},"
              "{\"item_name\":\"体力回復\",\"item_count\":\"5\",\"item_img_path\":\"box/\",\"item_img_file\":"
              "\"dragon_40.png\"},{\"item_name\":\"MP回復\",\"item_count\":\"1\",\"item_img_path\":\"box/\","
              "\"item_img_file\":\"dragon_40.png\"}],\"exp_key\":[{\"lower_limit_exp\":\"6520000\","
              "\"higher_limit_exp\":\"6940000\"}]}");
    // Counts the distinct names kept after createAll, so a document added to or dropped from the
    // set must change this number.
    EXPECT_EQ(server().getSavedDocumentNames().size(), 18u);
    // Goes through each request sent to the save path, including those whose content is not
    // compared, and names the document if one was refused.
    for (const gameserver::RequestRecord& record : server().getRecords(kSavePath)) {
        EXPECT_EQ(record.getStatus(), 200) << record.getField("key");
    }
}

// Calls are neither merged nor remembered: two calls give two requests with equal text.
TEST_F(DebugUploadManagerTest, ABuilderCalledTwicePostsTheSameDocumentTwice)
{
    DebugUploadManager::getInstance()->createQuestBattleId();
    DebugUploadManager::getInstance()->createQuestBattleId();
    ASSERT_TRUE(waitForClient());
    const std::vector<gameserver::RequestRecord> records = server().getRecords(kSavePath);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].getField("json_data"), records[1].getField("json_data"));
    EXPECT_EQ(records[0].getField("key"), "questbattleid");
}

TEST_F(DebugUploadManagerTest, TextsWithQuotesAndBackslashesStayJson)
{
    DebugUploadManager* manager = DebugUploadManager::getInstance();
    eng::Array* rows = eng::Array::create();
    // The message holds a backslash and a real line break, the name holds quotes. Parsing the JSON
    // must give back the same characters, which fails if one of them is written unescaped.
    rows->addObject(manager->createStoryJson({"talk", "right", "0", "say \"hi\"", "a\\b\nnext line"}));
    // One text for five keys; the remaining four must come out as empty texts.
    rows->addObject(manager->createStoryJson({"setBg"}));
    const std::string json = corvane::JsonUtils::parseCCArrayToJson(rows);
    const picojson::array parsedRows = parsed(json).get<picojson::array>();
    ASSERT_EQ(parsedRows.size(), 2u);
    EXPECT_EQ(parsedRows[0].get("chara_name").get<std::string>(), "say \"hi\"");
    EXPECT_EQ(parsedRows[0].get("message").get<std::string>(), "a\\b\nnext line");
    EXPECT_EQ(parsedRows[1].get("message").get<std::string>(), "") << "a missing text is empty, never left out";
    // Eight texts and a version give ten keys: the sixth text, layout9, fills both
    // mission_button_layout_id and file_name, and the number 7 becomes the text "7".
    eng::Dictionary* mission = manager->createQuestMissionJson({"9", "n", "n1", "n2", "d", "layout9", "road", "1"}, 7);
    EXPECT_EQ(corvane::JsonUtils::parseCCDictionaryToJson(mission),
              "{\"mission_id\":\"9\",\"mission_name\":\"n\",\"mission_name1\":\"n1\",\"mission_name2\":\"n2\","
              "\"mission_description\":\"d\",\"mission_button_layout_id\":\"layout9\",\"mission_road_id\":\"road\","
              "\"map_id\":\"1\",\"file_name\":\"layout9\",\"last_version_no\":\"7\"}");
}

} // namespace
