#include "e2e/BattleRoadFixture.h"

#include "support/CheckedRun.h"

#include "platform/engine/base/Trace.h"
#include "platform/engine/files/FileUtils.h"
#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Fields = std::map<std::string, std::string>;
using Paths = std::vector<std::string>;

const char* const kStory = "newquest/story";
const char* const kBattleId = "newquest/battle_id";
const char* const kDeck = "newquest/deck";
const char* const kFriendDeck = "newquest/friend_deck";
const char* const kEnemy = "newquest/enemy";
const char* const kBattleStart = "newquest/battle_start";
const char* const kResultSetting = "newquest/result_setting";
const char* const kUpload = "s2log/quest/battle/set_data";
const char* const kRecoveryConfirm = "newquest/recovery_item_confirm";
const char* const kRecoveryBattle = "newquest/recovery_battle";
const char* const kCoinConfirm = "newquest/vonu_coin_confirm";
const char* const kCoinPurchase = "newquest/vonu_coin_purchase";
const char* const kQuestProgress = "newquest/progress";
const char* const kMissionProgress = "newquest/mission_progress";
const char* const kQuestList = "newquest/quest";
const char* const kEndTutorial = "tutorial/end_tutorial";
const char* const kRewardInfo = "tutorial/get_reward_info";

const int kMaxWaves = 6;

std::string textOf(const picojson::value& value, const std::string& name)
{
    return value.is<picojson::object>() && value.get(name).is<std::string>() ? value.get(name).get<std::string>()
                                                                             : std::string();
}

// The texts of one field of every row of a list document.
std::vector<std::string> columnOf(const picojson::value& rows, const std::string& name)
{
    std::vector<std::string> texts;
    if (rows.is<picojson::array>()) {
        for (const picojson::value& row : rows.get<picojson::array>()) {
            texts.push_back(textOf(row, name));
        }
    }
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Position of the n-th (from 0) request of path among paths; paths.size()
// when there is none.
std::size_t indexOf(const Paths& paths, const std::string& path, int n = 0)
{
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i] == path && n-- == 0) {
            return i;
        }
    }
    return paths.size();
}

class BattleRoadTest : public BattleRoadFixture {
protected:
    // The requests answered while the last screen showed, by path in the
    // order the answers came.
    static Paths answeredOnLastScreen()
    {
        const std::vector<std::pair<std::string, double>> entries = sceneEntries();
        const double since = entries.empty() ? 0.0 : entries.back().second;
        Paths paths;
        for (const eng::Trace::Entry& entry : eng::Trace::getInstance()->getEntries()) {
            const std::size_t slash = entry.text.find(" /");
            if (entry.category == "request" && entry.time >= since && slash != std::string::npos) {
                paths.push_back(entry.text.substr(slash + 2, entry.text.find(' ', slash + 2) - slash - 2));
            }
        }
        return paths;
    }

    // The road ended on that screen once the requests it makes on entering
    // were answered.
    static void expectLastScreenAnswered(const std::string& screen, const Paths& requests)
    {
        const std::vector<std::pair<std::string, double>> entries = sceneEntries();
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().first, screen);
        const Paths answered = answeredOnLastScreen();
        for (const std::string& path : requests) {
            EXPECT_TRUE(contains(answered, path)) << path << " not answered on " << screen << ": "
                                                  << testing::PrintToString(answered);
        }
    }

    // What the preparation chain settled: the quest and the ids the battle
    // was sent under.
    struct Battle {
        std::string questId;
        std::string battleId;
        std::string deckId;
        std::string userId;
        std::vector<std::string> enemyIds;
    };

    // Walks the road; the scenario stops when it was not walked.
    void walkRoad(const std::string& road, const std::string& world = "")
    {
        ASSERT_TRUE(walk(road, world)) << hostTail();
        for (const gameserver::RequestRecord& record : posted()) {
            EXPECT_EQ(record.getStatus(), 200) << record.getPath() << " " << record.getFault();
            EXPECT_EQ(record.getError(), "") << record.getPath() << ": the stand-in refused it";
        }
    }

    // The script-error road after its walk: the error dialog leads to the
    // upload, not to a result; the records (the error's among them, in the
    // first wave) are sent, then cleared; the battle goes through the
    // sending screen to the quest map. The error's record (null if none).
    picojson::value expectScriptErrorRoad()
    {
        expectLastScreenAnswered("QuestMapScene", {kMissionProgress});
        const Battle battle = expectPreparationChain(false);
        EXPECT_TRUE(posted(kResultSetting).empty());
        const std::vector<picojson::value> records = expectUploadedRecords(battle);
        const auto error = std::find_if(records.begin(), records.end(), [](const picojson::value& record) {
            return textOf(record, "type") == "1" && textOf(record, "log_level") == "3";
        });
        expectSentThenCleared(records);
        const std::vector<std::string> entered = screens();
        EXPECT_GE(entered.size(), 3u);
        if (entered.size() >= 3) {
            EXPECT_EQ(std::vector<std::string>(entered.end() - 3, entered.end()),
                      std::vector<std::string>({"QuestNormalBattleScene", "S2logSendScene", "QuestMapScene"}));
        }
        expectInput("tap 戻る ");
        // The dialog shows in the trace as every other dialog does.
        EXPECT_TRUE(contains(eng::Trace::getInstance()->getTexts("dialog"),
                             "ご不便おかけして申し訳ありません\nエラーが発生しましたのでバトルを終了します"))
            << testing::PrintToString(eng::Trace::getInstance()->getTexts("dialog"));
        EXPECT_LT(indexOf(postedPaths(), kUpload), indexOf(postedPaths(), kMissionProgress, 1));
        if (error == records.end()) {
            ADD_FAILURE() << "no record of the script error";
            return picojson::value();
        }
        EXPECT_EQ(textOf(*error, "wave_no"), "1");
        return *error;
    }

    // The preparation's requests, each once and in order, with what each
    // carried: the quest's stories (before, then win, those it has), the
    // battle id, the deck, the friend's deck (none in the tutorial), each
    // wave's enemies, the battle start.
    Battle expectPreparationChain(bool tutorial)
    {
        Battle battle;
        const std::vector<gameserver::RequestRecord> records = posted();
        const Paths paths = postedPaths();
        const std::size_t idRequest = indexOf(paths, kBattleId);
        if (idRequest == paths.size()) {
            ADD_FAILURE() << "no " << kBattleId << " in " << testing::PrintToString(paths);
            return battle;
        }
        battle.questId = sentFields(records[idRequest])["quest_id"];
        const picojson::value quest = questRow(battle.questId);
        if (quest.is<picojson::null>()) {
            ADD_FAILURE() << "quest " << battle.questId << " is not in the quest list";
            return battle;
        }
        battle.battleId = textOf(worldDocument(kBattleId), "battle_id");
        EXPECT_FALSE(battle.battleId.empty());

        std::vector<std::string> stories;
        for (const char* story : {"start_story_id", "end_story_id"}) {
            const std::string id = textOf(quest, story);
            if (!id.empty() && id != "None") {
                stories.push_back(id);
            }
        }
        for (int wave = 1; wave <= kMaxWaves; ++wave) {
            const std::string id = textOf(quest, "enemy_id" + std::to_string(wave));
            if (!id.empty()) {
                battle.enemyIds.push_back(id);
            }
        }
        EXPECT_FALSE(battle.enemyIds.empty());

        Paths expected(stories.size(), kStory);
        expected.push_back(kBattleId);
        expected.push_back(kDeck);
        if (!tutorial) {
            expected.push_back(kFriendDeck);
        }
        expected.insert(expected.end(), battle.enemyIds.size(), kEnemy);
        expected.push_back(kBattleStart);

        const std::size_t first = idRequest >= stories.size() ? idRequest - stories.size() : 0;
        const std::size_t end = std::min(paths.size(), first + expected.size());
        EXPECT_EQ(Paths(paths.begin() + static_cast<long>(first), paths.begin() + static_cast<long>(end)), expected)
            << "all requests: " << testing::PrintToString(paths);
        EXPECT_EQ(std::count(paths.begin(), paths.end(), kBattleStart), 1);
        if (end - first != expected.size()) {
            return battle;
        }

        const std::map<std::string, std::string> start = sentFields(records[end - 1]);
        battle.deckId = start.count("deck_id") != 0 ? start.at("deck_id") : std::string();
        battle.userId = start.count("user_id") != 0 ? start.at("user_id") : std::string();
        if (tutorial) {
            EXPECT_EQ(battle.deckId, "tutorial");
            EXPECT_EQ(battle.userId, "-1");
        } else {
            EXPECT_TRUE(contains(columnOf(worldDocument("newquest/deck_scheme"), "deck_id"), battle.deckId))
                << "the deck chosen: " << battle.deckId;
            EXPECT_TRUE(contains(columnOf(worldDocument("newquest/friend"), "user_id"), battle.userId))
                << "the friend chosen: " << battle.userId;
        }

        std::vector<Fields> sent;
        for (std::size_t i = first; i < end; ++i) {
            sent.push_back(sentFields(records[i]));
        }
        std::vector<Fields> wanted;
        for (const std::string& story : stories) {
            wanted.push_back({{"story_id", story}});
        }
        wanted.push_back({{"quest_id", battle.questId}, {"battle_reward_settings.love_pt", tutorial ? "0" : "1"}});
        wanted.push_back({{"battle_id", battle.battleId}, {"deck_id", battle.deckId}});
        if (!tutorial) {
            wanted.push_back({{"battle_id", battle.battleId}, {"user_id", battle.userId}});
        }
        for (const std::string& enemy : battle.enemyIds) {
            wanted.push_back({{"battle_id", battle.battleId}, {"enemy_id", enemy}});
        }
        wanted.push_back({{"battle_id", battle.battleId},
                          {"quest_id", battle.questId},
                          {"user_id", battle.userId},
                          {"deck_id", battle.deckId}});
        EXPECT_EQ(sent, wanted);
        return battle;
    }

    // The one result the battle sent: the quest's result and each wave's
    // as the battle model gives it, "1" for the first wonWaves waves, "0"
    // for the quest's other waves, "2" past its last.
    void expectResultSetting(const Battle& battle, const std::string& questResult, int wonWaves)
    {
        const std::vector<gameserver::RequestRecord> results = posted(kResultSetting);
        ASSERT_EQ(results.size(), 1u) << testing::PrintToString(postedPaths());
        Fields wanted = {{"battle_id", battle.battleId}, {"quest_result", questResult}};
        for (int wave = 1; wave <= kMaxWaves; ++wave) {
            const bool inQuest = wave <= static_cast<int>(battle.enemyIds.size());
            wanted["wave" + std::to_string(wave) + "_result"] = !inQuest ? "2" : wave <= wonWaves ? "1" : "0";
        }
        EXPECT_EQ(sentFields(results[0]), wanted);
    }

    // The battle records of the one upload: a JSON list that parses, each
    // record with exactly its keys, every value a text, of this quest and
    // one of its waves.
    std::vector<picojson::value> expectUploadedRecords(const Battle& battle)
    {
        const std::vector<gameserver::RequestRecord> uploads = posted(kUpload);
        if (uploads.size() != 1u) {
            ADD_FAILURE() << uploads.size() << " uploads in " << testing::PrintToString(postedPaths());
            return {};
        }
        picojson::value list;
        const std::string error = picojson::parse(list, uploads[0].getField("mp"));
        if (!error.empty() || !list.is<picojson::array>()) {
            ADD_FAILURE() << "mp is not a JSON list: " << error << " " << uploads[0].getField("mp").substr(0, 200);
            return {};
        }
        std::vector<std::string> keys = recordKeys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys.size(), 35u);
        const std::vector<picojson::value>& records = list.get<picojson::array>();
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i) + ": " + records[i].serialize());
            if (!records[i].is<picojson::object>()) {
                ADD_FAILURE() << "not an object";
                continue;
            }
            std::vector<std::string> names;
            for (const auto& entry : records[i].get<picojson::object>()) {
                names.push_back(entry.first);
                EXPECT_TRUE(entry.second.is<std::string>()) << entry.first;
            }
            EXPECT_EQ(names, keys);
            EXPECT_EQ(textOf(records[i], "quest_id"), battle.questId);
            const int wave = std::atoi(textOf(records[i], "wave_no").c_str());
            EXPECT_GE(wave, 1);
            EXPECT_LE(wave, static_cast<int>(battle.enemyIds.size()));
        }
        return records;
    }

    // The ids a continue stored and cleared, as the device kept them frame
    // by frame, ending cleared in its file too.
    void expectSetThenCleared(const char* key, const std::string& id)
    {
        std::vector<std::string> seen = storedHistory(key);
        if (!seen.empty() && seen.front().empty()) {
            seen.erase(seen.begin());
        }
        EXPECT_EQ(seen, std::vector<std::string>({id, ""})) << key;
        EXPECT_EQ(fileValue(key), "") << key;
    }

    // Every record the battle wrote went in the one upload, and the folder
    // was emptied only once the server had answered it.
    void expectSentThenCleared(const std::vector<picojson::value>& sent)
    {
        std::size_t most = 0;
        for (const FolderCount& count : folderHistory()) {
            most = std::max(most, count.records);
        }
        EXPECT_EQ(most, sent.size()) << "records written and not sent";
        const double answered = answeredAt(kUpload);
        ASSERT_GE(answered, 0.0) << "the upload was never answered";
        ASSERT_FALSE(folderHistory().empty());
        EXPECT_EQ(folderHistory().back().records, 0u);
        EXPECT_GE(folderHistory().back().time, answered) << "records deleted before the server took them";
        EXPECT_TRUE(keptRecords().empty()) << keptRecords().size() << " records kept";
    }

    // What the device's store file keeps under key.
    std::string fileValue(const std::string& key) const
    {
        const std::map<std::string, std::string> stored = storedValues();
        const auto found = stored.find(key);
        return found != stored.end() ? found->second : "(missing)";
    }

    // The screens in the order they entered.
    static std::vector<std::string> screens()
    {
        std::vector<std::string> names;
        for (const auto& entry : sceneEntries()) {
            names.push_back(entry.first);
        }
        return names;
    }

    // The screens of `expected` entered in that order, others between them.
    static void expectScreensInOrder(const std::vector<std::string>& expected)
    {
        const std::vector<std::string> entered = screens();
        auto at = entered.begin();
        for (const std::string& screen : expected) {
            at = std::find(at, entered.end(), screen);
            if (at == entered.end()) {
                ADD_FAILURE() << screen << " missing, or out of order, in " << testing::PrintToString(entered);
                return;
            }
            ++at;
        }
    }

    // The player touched as a line of the trace beginning with `start` says.
    static void expectInput(const std::string& start)
    {
        const std::vector<std::string> input = traced("input");
        EXPECT_TRUE(std::any_of(input.begin(), input.end(),
                                [&start](const std::string& text) { return text.compare(0, start.size(), start) == 0; }))
            << "no input \"" << start << "...\" in " << testing::PrintToString(input);
    }

    static std::size_t entered(const std::string& screen)
    {
        const std::vector<std::string> names = screens();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), screen));
    }

    static std::vector<std::string> serialized(const std::vector<picojson::value>& records)
    {
        std::vector<std::string> texts;
        for (const picojson::value& record : records) {
            texts.push_back(record.serialize());
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

// The road every other one starts with, on its own: the player taps the
// title's button and my page shows; no quest is played.
TEST_F(BattleRoadTest, StartUp)
{
    ASSERT_NO_FATAL_FAILURE(walkRoad("startup"));
    const std::vector<std::string> input = traced("input");
    EXPECT_TRUE(std::any_of(input.begin(), input.end(),
                            [](const std::string& text) { return text.compare(0, 9, "tap next ") == 0; }))
        << testing::PrintToString(input);
    EXPECT_EQ(shownPage(), rootUrl() + "mypage");
    const Paths paths = postedPaths();
    ASSERT_GE(paths.size(), startUpPaths().size());
    EXPECT_EQ(Paths(paths.begin(), paths.begin() + static_cast<long>(startUpPaths().size())), startUpPaths());
    EXPECT_EQ(indexOf(paths, kBattleId), paths.size());
}

TEST_F(BattleRoadTest, Battle)
{
    watchStoredValue(kRecoveryIdKey);
    const std::size_t syncs = eng::FileUtils::getSyncCount();
    ASSERT_NO_FATAL_FAILURE(walkRoad("battle"));
    expectLastScreenAnswered("QuestMapScene", {kMissionProgress});
    // The start-up's one sync of the bundle, then at most one per player or
    // enemy turn for the records, all off the frame.
    const std::vector<std::string> battleLines = traced("battle");
    const auto phases = static_cast<std::size_t>(std::count_if(
        battleLines.begin(), battleLines.end(), [](const std::string& line) {
            return line.find("player phase, turn") != std::string::npos
                   || line.find("enemy phase, turn") != std::string::npos;
        }));
    EXPECT_GT(phases, 0u);
    EXPECT_GT(eng::FileUtils::getSyncCount(), syncs + 1) << "the battle's records were never synced";
    EXPECT_LE(eng::FileUtils::getSyncCount(), syncs + 1 + phases);
    const Battle battle = expectPreparationChain(false);
    expectResultSetting(battle, "1", kMaxWaves);
    const std::vector<picojson::value> records = expectUploadedRecords(battle);
    EXPECT_FALSE(records.empty()) << "the battle wrote no records";

    // The records go first, the result after them, then the quest map asks
    // for its spots again.
    const Paths paths = postedPaths();
    EXPECT_LT(indexOf(paths, kUpload), indexOf(paths, kResultSetting));
    EXPECT_LT(indexOf(paths, kResultSetting), indexOf(paths, kMissionProgress, 1));
    EXPECT_EQ(indexOf(paths, kRecoveryConfirm), paths.size()) << "a won battle asks for no continue";
    EXPECT_EQ(storedHistory(kRecoveryIdKey), std::vector<std::string>({""}));
    expectSentThenCleared(records);

    // My page's message, every screen of the quest flow, the before story,
    // both waves won by dragged cards and ended phases, the win story, both
    // result pages and the skill chain.
    expectScreensInOrder({"WebViewScene", "QuestMapScene", "QuestSelectScene", "QuestFriendScene", "QuestDeckScene",
                          "QuestBattlePrepareScene", "StoryScene", "QuestNormalBattleScene", "QuestNormalBattleScene",
                          "StoryScene", "QuestBattleUserResultScene", "QuestNormalWinResultScene",
                          "QuestBattleExeSkillChainScene", "QuestMapScene"});
    EXPECT_EQ(entered("StoryScene"), 2u);
    EXPECT_EQ(screens().back(), "QuestMapScene");
    expectInput("page android://scene_execute({\"scene\":\"quest_area\"})");
    // The before story read on with a tap or two, then skipped.
    expectInput("tap skip ");
    expectInput("tap スキップ ");
    expectInput("drag tag:1");
    expectInput("tap phase_end_button ");
}

TEST_F(BattleRoadTest, DefeatItem)
{
    watchStoredValue(kRecoveryIdKey);
    watchStoredValue(kVonuCoinIdKey);
    ASSERT_NO_FATAL_FAILURE(walkRoad("defeat-item"));
    expectLastScreenAnswered("QuestMapScene", {kMissionProgress});
    const Battle battle = expectPreparationChain(false);
    const std::string recoveryId = textOf(worldDocument(kRecoveryConfirm), "recovery_id");
    ASSERT_FALSE(recoveryId.empty());

    // The defeat screen's confirm, then the item screen's, then the item
    // spent under the id the server gave.
    const std::vector<gameserver::RequestRecord> confirms = posted(kRecoveryConfirm);
    ASSERT_FALSE(confirms.empty());
    for (const gameserver::RequestRecord& confirm : confirms) {
        EXPECT_EQ(sentFields(confirm), Fields({{"battle_id", battle.battleId}}));
    }
    const std::vector<gameserver::RequestRecord> revivals = posted(kRecoveryBattle);
    ASSERT_EQ(revivals.size(), 1u);
    EXPECT_EQ(sentFields(revivals[0]), Fields({{"battle_id", battle.battleId}, {"recovery_id", recoveryId}}));
    const Paths paths = postedPaths();
    EXPECT_LT(indexOf(paths, kBattleStart), indexOf(paths, kRecoveryConfirm));
    EXPECT_LT(indexOf(paths, kRecoveryBattle), indexOf(paths, kResultSetting));
    EXPECT_EQ(indexOf(paths, kCoinConfirm), paths.size());
    expectSetThenCleared(kRecoveryIdKey, recoveryId);
    EXPECT_EQ(storedHistory(kVonuCoinIdKey), std::vector<std::string>({""}));

    // Won after the continue: every wave.
    expectResultSetting(battle, "1", kMaxWaves);
    const std::vector<picojson::value> records = expectUploadedRecords(battle);
    EXPECT_FALSE(records.empty());
    expectSentThenCleared(records);

    // The defeat answered with the item, the battle resumed and won.
    expectScreensInOrder({"QuestNormalBattleScene", "QuestBattleRecoveryConfirmScene", "QuestBattleItemUseConfirmScene",
                          "QuestNormalBattleScene", "QuestBattleUserResultScene", "QuestMapScene"});
    expectInput("tap 復活する ");
    expectInput("tap 消費する ");
    EXPECT_EQ(entered("QuestBattleVonuCoinPurchaseScene"), 0u);
}

TEST_F(BattleRoadTest, DefeatCoin)
{
    watchStoredValue(kRecoveryIdKey);
    watchStoredValue(kVonuCoinIdKey);
    ASSERT_NO_FATAL_FAILURE(walkRoad("defeat-coin"));
    expectLastScreenAnswered("QuestMapScene", {kMissionProgress});
    const Battle battle = expectPreparationChain(false);
    const std::string recoveryId = textOf(worldDocument(kRecoveryConfirm), "recovery_id");
    const std::string coinId = textOf(worldDocument(kCoinConfirm), "vonu_coin_id");
    ASSERT_FALSE(recoveryId.empty());
    ASSERT_FALSE(coinId.empty());

    const std::vector<gameserver::RequestRecord> revivals = posted(kRecoveryBattle);
    ASSERT_EQ(revivals.size(), 2u);
    for (const gameserver::RequestRecord& revival : revivals) {
        EXPECT_EQ(sentFields(revival), Fields({{"battle_id", battle.battleId}, {"recovery_id", recoveryId}}));
    }
    const std::vector<gameserver::RequestRecord> confirms = posted(kCoinConfirm);
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(sentFields(confirms[0]), Fields({{"battle_id", battle.battleId}}));
    const std::vector<gameserver::RequestRecord> purchases = posted(kCoinPurchase);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(sentFields(purchases[0]), Fields({{"battle_id", battle.battleId}, {"vonu_coin_id", coinId}}));

    // Refused, the balance, bought, the item screen again, spent, won.
    const Paths paths = postedPaths();
    EXPECT_LT(indexOf(paths, kRecoveryBattle, 0), indexOf(paths, kCoinConfirm));
    EXPECT_LT(indexOf(paths, kCoinConfirm), indexOf(paths, kCoinPurchase));
    EXPECT_LT(indexOf(paths, kCoinPurchase), indexOf(paths, kRecoveryBattle, 1));
    EXPECT_LT(indexOf(paths, kRecoveryBattle, 1), indexOf(paths, kResultSetting));
    EXPECT_EQ(fileValue(kRecoveryIdKey), "");
    expectSetThenCleared(kVonuCoinIdKey, coinId);

    expectResultSetting(battle, "1", kMaxWaves);
    const std::vector<picojson::value> records = expectUploadedRecords(battle);
    EXPECT_FALSE(records.empty());
    expectSentThenCleared(records);

    expectScreensInOrder({"QuestBattleRecoveryConfirmScene", "QuestBattleItemUseConfirmScene",
                          "QuestBattleVonuCoinPurchaseScene", "QuestBattleItemUseConfirmScene", "QuestNormalBattleScene",
                          "QuestBattleUserResultScene", "QuestMapScene"});
    expectInput("tap 購入する ");
}

TEST_F(BattleRoadTest, GiveUp)
{
    watchStoredValue(kRecoveryIdKey);
    ASSERT_NO_FATAL_FAILURE(walkRoad("give-up"));
    expectLastScreenAnswered("QuestMapScene", {kMissionProgress});
    const Battle battle = expectPreparationChain(false);
    // Lost in the first wave and given up: no wave won.
    expectResultSetting(battle, "0", 0);
    const Paths paths = postedPaths();
    EXPECT_LT(indexOf(paths, kRecoveryConfirm), indexOf(paths, kResultSetting));
    EXPECT_EQ(indexOf(paths, kRecoveryBattle), paths.size()) << "given up, yet an item was spent";
    EXPECT_EQ(indexOf(paths, kCoinConfirm), paths.size());
    const std::string recoveryId = textOf(worldDocument(kRecoveryConfirm), "recovery_id");
    EXPECT_TRUE(contains(storedHistory(kRecoveryIdKey), recoveryId));
    EXPECT_EQ(fileValue(kRecoveryIdKey), "") << "the id of a continue given up is kept";
    // The give-up sends no records, so the device keeps them.
    EXPECT_TRUE(posted(kUpload).empty());
    ASSERT_FALSE(folderHistory().empty());
    EXPECT_GT(folderHistory().back().records, 0u);
    EXPECT_EQ(keptRecords().size(), folderHistory().back().records);

    expectScreensInOrder({"QuestNormalBattleScene", "QuestBattleRecoveryConfirmScene", "QuestMapScene"});
    expectInput("tap あきらめる ");
    EXPECT_EQ(entered("QuestBattleUserResultScene"), 0u);
}

TEST_F(BattleRoadTest, Retire)
{
    ASSERT_NO_FATAL_FAILURE(walkRoad("retire"));
    const Battle battle = expectPreparationChain(false);
    ASSERT_GE(battle.enemyIds.size(), 2u) << "the retire comes in the second wave";
    // The first wave won, the second left.
    expectResultSetting(battle, "0", 1);
    const std::vector<picojson::value> records = expectUploadedRecords(battle);
    EXPECT_FALSE(records.empty());
    expectSentThenCleared(records);
    // Back on the quest list, which asks for its rows again; the road ends
    // once they came.
    expectLastScreenAnswered("QuestSelectScene", {kQuestList, kQuestProgress});
    const Paths paths = postedPaths();
    EXPECT_LT(indexOf(paths, kResultSetting), indexOf(paths, kQuestProgress, 1));
    EXPECT_LT(indexOf(paths, kUpload), indexOf(paths, kQuestProgress, 1));

    // The menu's retire in the second wave's screen.
    expectScreensInOrder({"QuestSelectScene", "QuestNormalBattleScene", "QuestNormalBattleScene", "QuestSelectScene"});
    EXPECT_EQ(screens().back(), "QuestSelectScene");
    expectInput("tap btn_menu ");
    expectInput("tap OK ");
}

TEST_F(BattleRoadTest, ScriptError)
{
    ASSERT_NO_FATAL_FAILURE(walkRoad("script-error"));
    const picojson::value error = expectScriptErrorRoad();
    EXPECT_FALSE(textOf(error, "message1").empty());
}

// A skill script that loops for ever, catching its own stop, as a hostile
// server could serve it: the call's budget ends it, and the road ends as
// for any other script error.
TEST_F(BattleRoadTest, ARunawaySkillScriptEndsAsAScriptError)
{
    ASSERT_NO_FATAL_FAILURE(walkRoad("script-error", "runaway-script"));
    const picojson::value error = expectScriptErrorRoad();
    EXPECT_EQ(textOf(error, "message1"), "Lua Execute Error createAiLogSelfAction: the script ran too long");
}

TEST_F(BattleRoadTest, ScriptErrorWithTheUploadRefused)
{
    gameserver::Fault refused = gameserver::Fault::resultType("0");
    refused.setTimes(1);
    server().setFault(kUpload, refused);
    ASSERT_NO_FATAL_FAILURE(walkRoad("script-error"));
    const Battle battle = expectPreparationChain(false);
    const std::vector<picojson::value> records = expectUploadedRecords(battle);
    ASSERT_FALSE(records.empty());
    // Not taken: the device keeps every record it sent, for a later upload.
    EXPECT_EQ(serialized(keptRecords()), serialized(records));
    ASSERT_FALSE(folderHistory().empty());
    EXPECT_EQ(folderHistory().back().records, records.size());
}

// The tutorial as the host's player walks it. What the tutorial shows on
// the way (the guide's moves, the narrations, the clear presentation) and
// its records let go before the upload are TutorialRoadTest's, played by a
// player of its own; here, what the road sent and the save points.
TEST_F(BattleRoadTest, Tutorial)
{
    watchStoredValue(kSavePointKey);
    watchStoredValue(kCompleteFlagKey);
    ASSERT_NO_FATAL_FAILURE(walkRoad("tutorial"));
    expectLastScreenAnswered("QuestMapScene", {kMissionProgress});
    const Battle battle = expectPreparationChain(true);
    expectResultSetting(battle, "1", kMaxWaves);
    EXPECT_EQ(posted(kUpload).size(), 1u);

    // The clear screen ends the tutorial on the server, then asks for its
    // rewards; neither sends a field.
    const Paths paths = postedPaths();
    EXPECT_LT(indexOf(paths, kResultSetting), indexOf(paths, kEndTutorial));
    EXPECT_LT(indexOf(paths, kEndTutorial), indexOf(paths, kRewardInfo));
    for (const char* path : {kEndTutorial, kRewardInfo}) {
        const std::vector<gameserver::RequestRecord> records = posted(path);
        ASSERT_EQ(records.size(), 1u) << path;
        EXPECT_EQ(sentFields(records[0]), Fields()) << path;
    }

    // The save points as the device kept them from frame to frame: the
    // tutorial page's scene change 1, the won battle 2, then the quest map's
    // tutorial-clear presentation marks the tutorial done before anything
    // else (the clear screen's 3 is replaced in the frame it is stored).
    const std::vector<std::string> entered = screens();
    EXPECT_TRUE(contains(entered, "TutorialClearScene")) << testing::PrintToString(entered);
    EXPECT_EQ(entered.back(), "QuestMapScene");
    EXPECT_EQ(storedHistory(kSavePointKey), std::vector<std::string>({"0", "1", "2", "0"}));
    EXPECT_EQ(storedHistory(kCompleteFlagKey), std::vector<std::string>({"0", "1"}));
    EXPECT_EQ(fileValue(kCompleteFlagKey), "1");

    // The trace shows what the guide showed and the narrations said, the
    // guide's five moves, then the long press that ends the phase.
    const std::vector<std::string> tutorial = eng::Trace::getInstance()->getTexts("tutorial");
    const std::vector<std::string> guide = {
        "guide: swipe from square 34 to square 24", "guide: swipe from square 23 to square 13",
        "guide: swipe from square 32 to square 22", "guide: swipe from square 24 to square 19",
        "guide: swipe from square 22 to square 17", "guide: long press on square 28"};
    std::vector<std::string> guided;
    std::copy_if(tutorial.begin(), tutorial.end(), std::back_inserter(guided),
                 [](const std::string& text) { return text.compare(0, 7, "guide: ") == 0; });
    EXPECT_EQ(guided, guide);
    ASSERT_FALSE(tutorial.empty());
    EXPECT_EQ(tutorial.front(), "narration: バトル操作説明");
    EXPECT_TRUE(contains(tutorial, "narration: 誰もいないマスを長押ししましょう")) << testing::PrintToString(tutorial);
}

// Each road launches the one application of a process: a child each. The
// suites run as CTest entries of their own, side by side.
TEST(BattleRoadChecks, StartUp)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.StartUp"), "");
    }
}

TEST(BattleRoadChecks, Battle)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.Battle"), "");
    }
}

TEST(BattleRoadChecks, Retire)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.Retire"), "");
    }
}

TEST(DefeatRoadChecks, DefeatItem)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.DefeatItem"), "");
    }
}

TEST(DefeatRoadChecks, DefeatCoin)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.DefeatCoin"), "");
    }
}

TEST(DefeatRoadChecks, GiveUp)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.GiveUp"), "");
    }
}

TEST(ScriptErrorRoadChecks, ScriptError)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.ScriptError"), "");
    }
}

TEST(ScriptErrorRoadChecks, ARunawaySkillScriptEndsAsAScriptError)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.ARunawaySkillScriptEndsAsAScriptError"), "");
    }
}

TEST(ScriptErrorRoadChecks, ScriptErrorWithTheUploadRefused)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.ScriptErrorWithTheUploadRefused"), "");
    }
}

TEST(TutorialRoadChecks, Tutorial)
{
    if (!javatest::isCheckedChild()) {
        EXPECT_EQ(BattleRoadFixture::runScenario("BattleRoadTest.Tutorial"), "");
    }
}

} // namespace
