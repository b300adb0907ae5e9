/*
 * Checks the documents, images and scripts in the game server's default data folder, in its worlds
 * as well as in the base. Each test reads answers through a DataDirectory, parses them with
 * picojson and follows the names in them to the files they need. Tests that go through
 * forEachWorld repeat their checks with each world selected; the others use the starting world or
 * choose one by name. Several ids and row counts are written out here, so a change to the data can
 * need a change in these tests too.
 */
#include "tools/gameserver/DataDirectory.h"
#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/ScalarCheck.h"

#include <picojson.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

using gameserver::DataDirectory;

// gtest makes a new fixture object for each test, so a world that one test leaves selected does
// not carry over to the next.
class DataDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override { m_data.setRoot(gameserver::GameServer::defaultDataDir()); }

    // The endpoint may include a request field and its value, as in
    // "newquest/story/story_id/1001", which is also the form listDocuments produces. A failed read
    // or parse is recorded without ending the test, because ASSERT can't be used in a function
    // that returns a value; the caller then gets whatever was parsed.
    picojson::value load(const std::string& endpoint) const
    {
        std::string text;
        EXPECT_TRUE(m_data.readDocument(endpoint, &text)) << endpoint;
        picojson::value value;
        // picojson::parse returns its error text, so an empty string means success.
        EXPECT_EQ("", picojson::parse(value, text)) << endpoint;
        return value;
    }

    // Goes by the first bytes and not by the file's extension: the eight-byte PNG signature, or
    // the three bytes a JPEG begins with. A missing file counts as no image, and a file shorter
    // than the signature simply compares unequal.
    bool isImage(const std::string& relative) const
    {
        std::string bytes;
        if (!m_data.read(relative, &bytes)) {
            return false;
        }
        const bool png = bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
        const bool jpeg = bytes.size() > 4 && bytes.compare(0, 3, "\xff\xd8\xff") == 0;
        return png || jpeg;
    }

    // Walks the folder and those below it, adding each name to the prefix on the way down:
    // story_id/1001.json under newquest/story becomes "newquest/story/story_id/1001". Results are
    // appended to out, so several folders can be gathered in one list. The function returns void
    // because ASSERT_NE needs that.
    void listDocuments(const std::string& folder, const std::string& prefix, std::vector<std::string>* out) const
    {
        DIR* dir = opendir(folder.c_str());
        ASSERT_NE(nullptr, dir) << folder;
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // readdir lists the folder itself and its parent too; following "." would recurse
            // without end.
            if (name == "." || name == "..") {
                continue;
            }
            struct stat info;
            stat((folder + "/" + name).c_str(), &info);
            if (S_ISDIR(info.st_mode)) {
                listDocuments(folder + "/" + name, prefix + name + "/", out);
            } else if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
                // Cuts off the five characters of ".json", so "1001.json" gives "1001". The size
                // test above leaves out a file named just ".json", which would give an empty name.
                out->push_back(prefix + name.substr(0, name.size() - 5));
            }
        }
        closedir(dir);
    }

    // Every document the world answers: those of the data folder and the
    // world's own, by endpoint path.
    std::vector<std::string> documentsOf(const std::string& world) const
    {
        std::vector<std::string> endpoints;
        listDocuments(m_data.getRoot() + "/api", "", &endpoints);
        const std::string folder = DataDirectory::worldFolder(world);
        if (!folder.empty()) {
            // listDocuments fails the test when it can't open a folder, so a world with a folder
            // of its own needs an api folder in it.
            listDocuments(m_data.getRoot() + "/" + folder + "/api", "", &endpoints);
        }
        std::sort(endpoints.begin(), endpoints.end());
        // A document that the world replaces is listed from both folders. unique drops only
        // neighbours that are equal, which is why the sort comes first.
        endpoints.erase(std::unique(endpoints.begin(), endpoints.end()), endpoints.end());
        return endpoints;
    }

    // Runs check once in every world, the data folder answering as that
    // world.
    void forEachWorld(const std::function<void(const std::string&)>& check)
    {
        const std::vector<std::string> worlds = m_data.getWorlds();
        // Keeps the checks from passing because no world was found.
        ASSERT_GE(worlds.size(), 4u);
        for (const std::string& world : worlds) {
            // Adds the world's name to each failure reported inside check, whose own messages
            // mostly name just the endpoint or file.
            SCOPED_TRACE("world " + world);
            ASSERT_TRUE(m_data.setWorld(world));
            // An ASSERT that fails inside check returns from that callback only, so the remaining
            // worlds are still checked.
            check(world);
        }
        // Back to the default world, so that what a test reads after the loop does not depend on
        // which world came last.
        m_data.setWorld(DataDirectory::kDefaultWorld);
    }

    DataDirectory m_data;
};

TEST_F(DataDocumentsTest, EveryEndpointTheClientCallsHasADocument)
{
    // Each is read without request fields, so the endpoint's plain document has to exist, even
    // where documents for single field values lie below it.
    for (const char* endpoint : { "setting/get_info", "tutorial/get_info", "device/api/delete_image_info",
             "newquest/mission", "newquest/quest", "bundle/get_info", "newquest/mission_progress", "newquest/progress",
             "newquest/friend", "newquest/deck_scheme", "tutorial/end_tutorial", "tutorial/get_reward_info",
             "setting/get_app_settings", "setting/update_app_settings", "user/json/get_header",
             "newquest/result_setting", "s2log/quest/battle/set_data", "newquest/story", "newquest/battle_id",
             "newquest/deck", "newquest/friend_deck", "newquest/enemy", "newquest/battle_start",
             "newquest/recovery_item_confirm", "newquest/recovery_battle", "newquest/vonu_coin_confirm",
             "newquest/vonu_coin_purchase" }) {
        std::string text;
        EXPECT_TRUE(m_data.readDocument(endpoint, &text)) << endpoint;
    }
}

TEST_F(DataDocumentsTest, EveryScalarOfEveryAnswerIsAJsonString)
{
    forEachWorld([this](const std::string& world) {
        const std::vector<std::string> endpoints = documentsOf(world);
        // With no endpoints the loop below would check nothing and the test would pass.
        ASSERT_FALSE(endpoints.empty());
        for (const std::string& endpoint : endpoints) {
            const picojson::value value = load(endpoint);
            EXPECT_TRUE(value.is<picojson::object>() || value.is<picojson::array>()) << endpoint;
            // allStrings is given this to say where in the document the offending value sits, for
            // the failure message.
            std::string where;
            EXPECT_TRUE(gameserver::ScalarCheck::allStrings(value, &where)) << endpoint << ": " << where;
        }
    });
}

TEST_F(DataDocumentsTest, EveryBundleRowPointsAtAFileThatExists)
{
    forEachWorld([this](const std::string&) {
        const picojson::value list = load("bundle/get_info");
        // Asserted before get, which may only be asked for the type the value really holds.
        ASSERT_TRUE(list.is<picojson::array>());
        const picojson::array& rows = list.get<picojson::array>();
        ASSERT_FALSE(rows.empty());
        for (const picojson::value& row : rows) {
            const std::string hostType = row.get("host_type").to_str();
            // Web rows come from the static JSON root, the others from the bundle root.
            const std::string folder = hostType == "web" ? "staticjson/" : "media/ios_velka/";
            // path and file_name are joined with nothing between them, so a path that isn't empty
            // has to bring its own trailing slash.
            const std::string file = folder + row.get("path").to_str() + row.get("file_name").to_str();
            std::string bytes;
            EXPECT_TRUE(m_data.read(file, &bytes)) << file;
            EXPECT_FALSE(bytes.empty()) << file;
            const std::string kind = row.get("file_kind_type").to_str();
            // Rows of this kind must hold a real PNG or JPEG; for the others it is enough that the
            // file can be read and isn't empty.
            if (kind == "1") {
                EXPECT_TRUE(isImage(file)) << file;
            }
            EXPECT_FALSE(row.get("dir").to_str().empty()) << file;
            EXPECT_FALSE(row.get("last_version_no").to_str().empty()) << file;
        }
    });
}

// A world's bundle list is the data folder's with the world's own files
// added: a row the folder gains must not be missing in a world.
TEST_F(DataDocumentsTest, AWorldsBundleListKeepsEveryRowOfTheDataFolder)
{
    // Read before forEachWorld selects anything, so these are the rows of the default world. The
    // copy keeps them while the worlds change.
    const picojson::array base = load("bundle/get_info").get<picojson::array>();
    forEachWorld([this, &base](const std::string&) {
        std::set<std::string> rows;
        // Kept in a variable because get returns a reference into it. Looping straight over
        // load(...).get(...) would leave that reference pointing into a temporary already
        // destroyed.
        const picojson::value list = load("bundle/get_info");
        for (const picojson::value& row : list.get<picojson::array>()) {
            // The whole row is compared as text. picojson keeps an object's keys sorted, so their
            // order in the file doesn't matter, but a change to a single field, such as a version
            // number, makes it a different row. The order of the rows has no effect either.
            rows.insert(row.serialize());
        }
        for (const picojson::value& row : base) {
            EXPECT_EQ(rows.count(row.serialize()), 1u) << row.serialize();
        }
    });
}

// The skill classes the card answers of a world name each have a script in
// its rule set, listed for the download.
TEST_F(DataDocumentsTest, EverySkillClassOfAWorldsCardsHasAScriptInItsBundle)
{
    forEachWorld([this](const std::string& world) {
        std::set<std::string> listed;
        const picojson::value list = load("bundle/get_info");
        for (const picojson::value& row : list.get<picojson::array>()) {
            // Joined in the same way as the script path built below, so that the two can be
            // compared as plain text.
            listed.insert(row.get("path").to_str() + row.get("file_name").to_str());
        }
        for (const std::string& endpoint : documentsOf(world)) {
            // Cuts off request fields by looking for the next slash after "newquest/":
            // "newquest/deck/deck_id/tutorial" becomes "newquest/deck". Without a further slash
            // find returns npos and substr keeps the whole name. This way the decks and enemies of
            // single ids are checked along with the plain answers.
            const std::string answer = endpoint.substr(0, endpoint.find('/', std::string("newquest/").size()));
            if (answer != "newquest/deck" && answer != "newquest/friend_deck" && answer != "newquest/enemy") {
                continue;
            }
            const picojson::value cards = load(endpoint);
            for (const picojson::value& card : cards.get<picojson::array>()) {
                for (const picojson::value& skill : card.get("skill_key").get<picojson::array>()) {
                    const std::string skillClass = skill.get("skill_class").to_str();
                    // A skill without a class has no script to look for, and one whose
                    // quest_use_flag isn't "1" is left out of the check.
                    if (skillClass.empty() || skill.get("quest_use_flag").to_str() != "1") {
                        continue;
                    }
                    // The dots of the class name stay in the file name and don't turn into
                    // folders: "logics.battle.actions.Annihilation" needs
                    // lua/src/skill/logics.battle.actions.Annihilation.lua.
                    const std::string script = "lua/src/skill/" + skillClass + ".lua";
                    EXPECT_EQ(listed.count(script), 1u) << endpoint << ": " << script;
                    std::string text;
                    // Being listed and being there are separate conditions. The script may lie in
                    // the world's folder or in the base folder, since read looks in both.
                    EXPECT_TRUE(m_data.read("media/ios_velka/" + script, &text)) << endpoint << ": " << script;
                }
            }
        }
    });
}

TEST_F(DataDocumentsTest, ImagesNamedByTheAnswersExistOnTheMediaHost)
{
    forEachWorld([this](const std::string& world) {
        const picojson::value deletions = load("device/api/delete_image_info");
        for (const picojson::value& row : deletions.get<picojson::array>()) {
            const std::string file = "media/ios_velka/" + row.get("path").to_str() + row.get("file_name").to_str();
            EXPECT_TRUE(isImage(file)) << file;
        }
        const picojson::value header = load("user/json/get_header");
        EXPECT_TRUE(isImage("media/ios_velka/" + header.get("leader_img_dir").to_str() + header.get("leader_img_file").to_str()));
        // The answers of these endpoints with the documents of their request
        // fields.
        const auto documentsWithFields = [this, &world](std::initializer_list<const char*> endpoints) {
            // Begins with the plain endpoint and adds the documents found below its folder in the
            // base and in the world, so for "newquest/deck" the list also gets
            // "newquest/deck/deck_id/tutorial".
            std::vector<std::string> documents;
            for (const char* endpoint : endpoints) {
                documents.push_back(endpoint);
                struct stat info;
                std::vector<std::string> roots = { m_data.getRoot() };
                if (!DataDirectory::worldFolder(world).empty()) {
                    roots.push_back(m_data.getRoot() + "/" + DataDirectory::worldFolder(world));
                }
                for (const std::string& root : roots) {
                    const std::string folder = root + "/api/" + endpoint;
                    // Many endpoints have no documents by field, and listDocuments would fail the
                    // test on a folder that isn't there, so its existence is checked first.
                    if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                        listDocuments(folder, std::string(endpoint) + "/", &documents);
                    }
                }
            }
            std::sort(documents.begin(), documents.end());
            documents.erase(std::unique(documents.begin(), documents.end()), documents.end());
            return documents;
        };
        const std::vector<std::string> cardDocuments =
            documentsWithFields({ "newquest/deck", "newquest/friend_deck", "newquest/enemy" });
        // Three entries are the plain endpoints themselves; a fourth shows that documents by
        // request field were found too.
        EXPECT_GT(cardDocuments.size(), 3u);
        // The pictures a story loads before it plays, and each quest's
        // illustration on the deck choice.
        for (const std::string& endpoint : documentsWithFields({ "newquest/story" })) {
            const picojson::value story = load(endpoint);
            for (const picojson::value& row : story.get<picojson::array>()) {
                const std::string command = row.get("func_name").to_str();
                // Only these three commands are taken to name pictures; setting_name is not read
                // as a file list in any other row.
                if (command != "bgImgData" && command != "charaImgData" && command != "cgImgData") {
                    continue;
                }
                std::istringstream names(row.get("setting_name").to_str());
                // setting_name may hold several files separated by commas. "a.png,,b.png" gives
                // "a.png", an empty name and "b.png"; the empty one is accepted, the other two
                // must be images.
                for (std::string name; std::getline(names, name, ',');) {
                    EXPECT_TRUE(name.empty() || isImage("media/ios_velka/" + name)) << endpoint << ": " << name;
                }
            }
        }
        const picojson::value quests = load("newquest/quest");
        for (const picojson::value& row : quests.get<picojson::array>()) {
            // quest_bg is only the middle of the file name: a value of "7" would ask for
            // bg/7_640x310.png.
            EXPECT_TRUE(isImage("media/ios_velka/bg/" + row.get("quest_bg").to_str() + "_640x310.png"))
                << "quest " << row.get("quest_id").to_str();
        }
        for (const std::string& endpoint : cardDocuments) {
            const picojson::value cards = load(endpoint);
            for (const picojson::value& row : cards.get<picojson::array>()) {
                EXPECT_TRUE(isImage("media/ios_velka/" + row.get("img_path").to_str() + row.get("img_file").to_str()))
                    << endpoint;
                // A card needs this second picture as well as its own, enemies and friends' decks
                // included.
                EXPECT_TRUE(isImage(
                    "media/ios_velka/" + row.get("chain_image_path").to_str() + row.get("chain_image_file").to_str()))
                    << endpoint;
            }
        }
        const picojson::value result = load("newquest/result_setting");
        for (const char* list : { "char_key", "item_key" }) {
            for (const picojson::value& row : result.get(list).get<picojson::array>()) {
                // The two lists name their picture fields differently: item_key rows use
                // item_img_path and item_img_file, char_key rows use img_path and img_file.
                const bool item = std::string(list) == "item_key";
                EXPECT_TRUE(isImage("media/ios_velka/" + row.get(item ? "item_img_path" : "img_path").to_str()
                    + row.get(item ? "item_img_file" : "img_file").to_str()))
                    << list;
            }
        }
        // This list has to hold at least one row in each world, unlike the two above, which may be
        // empty.
        EXPECT_FALSE(result.get("mission_clear_key").get<picojson::array>().empty());
        for (const picojson::value& row : result.get("mission_clear_key").get<picojson::array>()) {
            EXPECT_TRUE(isImage("media/ios_velka/" + row.get("mission_item_img_path").to_str()
                + row.get("mission_item_img_file").to_str()));
        }
        const picojson::value friends = load("newquest/friend");
        for (const picojson::value& row : friends.get<picojson::array>()) {
            EXPECT_TRUE(isImage("media/ios_velka/" + row.get("leader_img_path").to_str() + row.get("leader_img_file").to_str()));
        }
        const picojson::value reward = load("tutorial/get_reward_info");
        for (const picojson::value& item : reward.get("tutorial_clear_key").get<picojson::array>()) {
            EXPECT_TRUE(isImage("media/ios_velka/" + item.get("item_img_path").to_str() + item.get("item_img_file").to_str()));
        }
    });
}

// The quest world the battle flow plays: quest 1, the battle road's, with a
// before and a win story and two waves, and quest 2 with both stories and
// three waves, each with enemies of its own; a deck of five cards and the
// tutorial deck; every story a quest names has its document.
TEST_F(DataDocumentsTest, TheQuestWorldHasADocumentForEveryRequestOfItsBattles)
{
    std::map<std::string, picojson::object> quests;
    const picojson::value questList = load("newquest/quest");
    for (const picojson::value& row : questList.get<picojson::array>()) {
        // Keyed by the id as text, because the numbers in these documents are JSON strings; the
        // rows can then be looked up in any order.
        quests[row.get("quest_id").to_str()] = row.get<picojson::object>();
        for (const char* story : { "start_story_id", "end_story_id" }) {
            const std::string id = row.get(story).to_str();
            ASSERT_FALSE(id.empty()) << row.get("quest_id").to_str();
            // "None" is how a quest says that it has no story on that side, so there is no
            // document to load.
            if (id != "None") {
                // Called for the checks inside load, which fail when the document is missing or
                // doesn't parse; the value itself isn't used.
                load("newquest/story/story_id/" + id);
            }
        }
    }
    // Has to come before the lookups below: operator[] on the map would add an empty row for a
    // missing quest instead of reporting it.
    ASSERT_EQ(1u, quests.count("1"));
    ASSERT_EQ(1u, quests.count("2"));
    EXPECT_EQ("1001", quests["1"]["start_story_id"].to_str());
    EXPECT_EQ("1002", quests["1"]["end_story_id"].to_str());
    EXPECT_NE("None", quests["2"]["start_story_id"].to_str());
    EXPECT_NE("None", quests["2"]["end_story_id"].to_str());
    for (int wave = 1; wave <= 6; ++wave) {
        const std::string id = quests["2"]["enemy_id" + std::to_string(wave)].to_str();
        // Waves 1 to 3 must have an id, and 4 to 6 must have an empty one. The later keys still
        // have to be in the row: a missing key becomes a null value, which picojson turns into the
        // text "null", and that would count as an id.
        EXPECT_EQ(wave <= 3, !id.empty()) << wave;
        if (!id.empty()) {
            const picojson::value enemies = load("newquest/enemy/enemy_id/" + id);
            EXPECT_FALSE(enemies.get<picojson::array>().empty()) << id;
        }
    }
    for (const char* wave : { "enemy_id1", "enemy_id2" }) {
        load("newquest/enemy/enemy_id/" + quests["1"][wave].to_str());
    }
    // The counts here are fixed, so adding or removing a card, or a row of story 1001, means
    // changing them as well.
    EXPECT_EQ(5u, load("newquest/deck").get<picojson::array>().size());
    EXPECT_FALSE(load("newquest/deck/deck_id/tutorial").get<picojson::array>().empty());
    EXPECT_EQ(43u, load("newquest/story/story_id/1001").get<picojson::array>().size());
}

// What the roads of each world rely on.
TEST_F(DataDocumentsTest, TheWorldsAnswerWhatTheirRoadsNeed)
{
    // Reads one key of an answer as a request with these fields would get it, in the world
    // selected at the time of the call. An answer that isn't an object gives an empty string.
    const auto field = [this](const std::string& endpoint, const std::map<std::string, std::string>& fields,
                           const char* key) {
        std::string text;
        picojson::value value;
        EXPECT_TRUE(m_data.readDocument(endpoint, fields, &text)) << endpoint;
        EXPECT_EQ("", picojson::parse(value, text)) << endpoint;
        return value.is<picojson::object>() ? value.get(key).to_str() : std::string();
    };
    ASSERT_TRUE(m_data.setWorld("defeat"));
    // The counts are strings in the document. atoi turns text that isn't a number into 0, which
    // fails this check too.
    EXPECT_GT(std::atoi(field("newquest/recovery_item_confirm", {}, "recovery_item_cnt").c_str()), 0);
    EXPECT_GT(std::atoi(field("newquest/recovery_item_confirm", {}, "recovery_item_for_self_cnt").c_str()), 0);
    EXPECT_FALSE(field("newquest/recovery_item_confirm", {}, "recovery_id").empty());
    EXPECT_EQ("1", field("newquest/recovery_battle", {}, "result_type"));
    // Compared as numbers because text would order "10" before "9". Equal counts pass.
    EXPECT_GE(std::atoi(field("newquest/vonu_coin_confirm", {}, "vonu_coin_cnt").c_str()),
        std::atoi(field("newquest/vonu_coin_confirm", {}, "vonu_coin_use_cnt").c_str()));
    EXPECT_FALSE(field("newquest/vonu_coin_confirm", {}, "vonu_coin_id").empty());
    EXPECT_EQ("1", field("newquest/vonu_coin_purchase", {}, "result_type"));
    // Asked once for each quest_result, since a field's value can lead to a document of its own.
    EXPECT_EQ("1", field("newquest/result_setting", { { "battle_id", "1" }, { "quest_result", "0" } }, "result_type"));
    EXPECT_EQ("1", field("newquest/result_setting", { { "battle_id", "1" }, { "quest_result", "1" } }, "result_type"));
    const picojson::value enemies = load("newquest/enemy/enemy_id/12500000");
    for (const picojson::value& enemy : enemies.get<picojson::array>()) {
        // Looks at the first skill of each enemy of this wave, so the skill must stay first in the
        // list when others are added.
        EXPECT_EQ("logics.battle.actions.Annihilation", enemy.get("skill_key").get(0).get("skill_class").to_str());
    }

    ASSERT_TRUE(m_data.setWorld("script-error"));
    const picojson::value deck = load("newquest/deck");
    // Only the first skill of the first card is looked at, so the order of the deck and of its
    // skills matters here.
    const picojson::value broken = deck.get(0).get("skill_key").get(0);
    EXPECT_EQ("logics.battle.actions.BrokenBlade", broken.get("skill_class").to_str());
    EXPECT_EQ("10000", broken.get("skill_rate").to_str()) << "used at the card's first attack";
    ASSERT_TRUE(m_data.setWorld("runaway-script"));
    // Stored by value: the get calls return references into the parsed document, which is a
    // temporary and gone after this statement.
    const picojson::value endless = load("newquest/deck").get(0).get("skill_key").get(0);
    EXPECT_EQ("logics.battle.actions.EndlessBlade", endless.get("skill_class").to_str());
    EXPECT_EQ("10000", endless.get("skill_rate").to_str()) << "used at the card's first attack";

    ASSERT_TRUE(m_data.setWorld("new-player"));
    EXPECT_EQ("0", field("tutorial/get_info", {}, "tutorial_progress"));
    // The tutorial battle is quest 1, opened by a story of its own and
    // followed by none; the other quests are those of the data folder.
    const picojson::value quests = load("newquest/quest");
    ASSERT_EQ("1", quests.get(0).get("quest_id").to_str());
    // Kept as a string of its own, since it is still needed after the world changes below.
    const std::string story = quests.get(0).get("start_story_id").to_str();
    EXPECT_NE("None", story);
    EXPECT_EQ("None", quests.get(0).get("end_story_id").to_str());
    EXPECT_FALSE(load("newquest/story/story_id/" + story).get<picojson::array>().empty());
    // Switches to the data folder's own quest list for the comparison; quests still holds the list
    // of the new-player world.
    ASSERT_TRUE(m_data.setWorld("battle"));
    const picojson::value dataQuests = load("newquest/quest");
    EXPECT_NE(story, dataQuests.get(0).get("start_story_id").to_str()) << "not the battle road's story";
    // The two story ids of the first quest are allowed to differ. They are overwritten in a copy
    // with the data folder's values, and then the complete lists must match as text, so any other
    // difference, in whichever quest, fails the test.
    picojson::value ownQuests = quests;
    picojson::object& ownFirst = ownQuests.get<picojson::array>()[0].get<picojson::object>();
    ownFirst["start_story_id"] = dataQuests.get(0).get("start_story_id");
    ownFirst["end_story_id"] = dataQuests.get(0).get("end_story_id");
    EXPECT_EQ(dataQuests.serialize(), ownQuests.serialize());
    // The remaining answers belong to the new-player world again, so it has to be selected once
    // more.
    ASSERT_TRUE(m_data.setWorld("new-player"));
    EXPECT_FALSE(load("newquest/deck/deck_id/tutorial").get<picojson::array>().empty());
    EXPECT_EQ("1", field("tutorial/end_tutorial", {}, "result_type"));
    EXPECT_EQ("1", field("tutorial/get_reward_info", {}, "result_type"));
}

TEST_F(DataDocumentsTest, StartUpListsHoldRowsAndTheSettingsTheLibraryReads)
{
    // No world is chosen here, so these are the values of the starting world; new-player, for one,
    // has another tutorial_progress.
    EXPECT_EQ("0", load("setting/get_info").get("media_server_bak_flag").to_str());
    EXPECT_EQ("1", load("tutorial/get_info").get("tutorial_progress").to_str());
    EXPECT_EQ(5u, load("newquest/mission").get<picojson::array>().size());
    EXPECT_EQ(7u, load("newquest/quest").get<picojson::array>().size());
    EXPECT_EQ(8u, load("device/api/delete_image_info").get<picojson::array>().size());
    // An exact count: a file added to the download list has to be counted here too.
    EXPECT_EQ(104u, load("bundle/get_info").get<picojson::array>().size());
    EXPECT_EQ("1", load("s2log/quest/battle/set_data").get("result_type").to_str());
}

} // namespace
