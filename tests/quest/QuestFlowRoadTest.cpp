/*
 * Plays a whole quest through touches and checks what the server received and which screen comes
 * next, for a win, a retire and a defeat. SetUp edits the quest list. Each test then walks from
 * the map to the battle's preparation and lets playUntil read stories and play turns until its own
 * end condition holds. The tests share the served documents, the record index taken at the deck's
 * start and the set of battle screens seen. Documents a test changes have to be served before the
 * walk, because the preparation fetches them.
 */
#include "QuestScreenFixture.h"
#include "support/BattleTurns.h"

#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "battle/scene/QuestBattleMenuDialogLayer.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayer.h"
#include "battle/scene/QuestBattleRecoveryConfirmScene.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "battle/script/LuaBattleManager.h"
#include "battle/script/LuaConnectionManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/ListView.h"
#include "quest/QuestBattlePrepareScene.h"
#include "quest/QuestBattleUserResultScene.h"
#include "quest/QuestDeckScene.h"
#include "quest/QuestFriendScene.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestNormalWinResultScene.h"
#include "quest/QuestSelectScene.h"
#include "story/StoryScene.h"
#include "tools/gameserver/GameServer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"

#include <picojson.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using velkaris::QuestMapScene;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// The whole quest flow on the real HTTP client against the stand-in, as a
// player walks it from the home screen's quest button: quest 1 of mission
// 1 (the mission's main quest here, with a story before and after its two
// waves), the first friend, the first deck; the battle scripts and the
// skill scripts where the download puts them.
class QuestFlowRoadTest : public QuestScreenFixture {
protected:
    void SetUp() override
    {
        QuestScreenFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The list holds this one directory, made absolute so that lookups do not depend on the
        // working directory. TearDown empties it again.
        eng::FileUtils::getInstance()->setSearchPaths(
            {std::filesystem::absolute(gameserver::GameServer::defaultDataDir() + "/media/ios_velka/").string()});
        picojson::value quests;
        ASSERT_TRUE(picojson::parse(quests, dataFile("api/newquest/quest.json")).empty());
        // The references point into the parsed document, so the edits show up in the serialize
        // below. Quest 1 gets type "1" and both story ids, the other quests of mission 1 get type
        // "2", and quests of other missions keep their values. That leaves quest 1 as the
        // mission's single quest of type "1".
        for (picojson::value& row : quests.get<picojson::array>()) {
            picojson::object& fields = row.get<picojson::object>();
            const std::string questId = fields["quest_id"].to_str();
            if (questId == "1") {
                fields["quest_type"] = picojson::value("1");
                fields["start_story_id"] = picojson::value("1001");
                fields["end_story_id"] = picojson::value("1002");
            } else if (fields["mission_id"].to_str() == "1") {
                fields["quest_type"] = picojson::value("2");
            }
        }
        // Kept in the map as well as served: serve() hands over the whole map again, so the edited
        // quest list stays among the documents when a test adds its own.
        m_documents["api/newquest/quest.json"] = quests.serialize();
        replaceDocuments(m_documents);
    }

    void TearDown() override
    {
        QuestScreenFixture::TearDown();
        // The Lua connection and the search paths belong to singletons that outlive the fixture.
        // They are reset here even when a failed assertion ended a test in mid-battle, so the next
        // test does not start with this one's battle.
        velkaris::LuaConnectionManager::getInstance()->close();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    // Serves the document too, beside those of SetUp.
    void serve(const std::string& path, const std::string& text)
    {
        m_documents[path] = text;
        replaceDocuments(m_documents);
    }

    // The home screen opens the quest map; spot 1, its first quest, the
    // first friend and the first deck lead to the battle's preparation.
    void walkToThePreparation()
    {
        velkaris::QuestSelectScene* quests = openTheFirstSpot();
        ASSERT_NE(quests, nullptr);
        // The list view is null until the screen has built it, and getItem(0) below needs at least
        // one row, so both are checked before the tap.
        ASSERT_TRUE(pumpUntil([quests] { return quests->getQuestListView() != nullptr; }));
        ASSERT_FALSE(quests->getQuestListView()->getItems().empty());
        runFor(0.5);
        tap(centreOf(quests->getQuestListView()->getItem(0)));

        velkaris::QuestFriendScene* friends = waitForScreen<velkaris::QuestFriendScene>();
        ASSERT_NE(friends, nullptr);
        ASSERT_TRUE(pumpUntil([friends] { return friends->isOperation(); }));
        runFor(0.5);
        tap(centreOf(friends->getStatusListView()->getItem(0)));

        velkaris::QuestDeckScene* decks = waitForScreen<velkaris::QuestDeckScene>();
        ASSERT_NE(decks, nullptr);
        // The deck screen ignores its start button until all its pictures are in. A tap before
        // isOperation() turns true would be lost and the wait below would run out.
        ASSERT_TRUE(pumpUntil([decks] { return decks->isOperation(); }));
        ui::Widget* start = deckStartButton(decks);
        ASSERT_NE(start, nullptr);
        // Taken before the tap, so the index points at the first request the start causes. Taken
        // after it, the first requests of the chain could already lie below the index and be
        // missed.
        m_preparationBegins = server().getRecords().size();
        tap(centreOf(start));
        // The preparation opens 2.25 s after the press, so 3 s leave 0.75 s to spare.
        ASSERT_NE(waitForScreen<velkaris::QuestBattlePrepareScene>(3.0), nullptr);
    }

    // Frames until done() holds: a story is read on with a tap every 0.3 s,
    // and each player turn is played by turn(screen). False when the quest
    // was lost or broke on the way, or the time ran out.
    bool playUntil(const std::function<bool()>& done,
                   const std::function<void(QuestNormalBattleScene*)>& turn, double seconds = 600.0)
    {
        // The time is looked at only between rounds, so a long turn may run past the limit. Each
        // round asks done() first, which means a turn is not played once the goal is reached.
        for (double start = now(); now() - start < seconds;) {
            if (done()) {
                return true;
            }
            // Looked up anew in each round, because every wave has its own battle screen and a
            // pointer from an earlier round may belong to a screen that is gone.
            QuestNormalBattleScene* screen = battleturns::runningBattleScreen();
            QuestWaveModel* wave = screen != nullptr ? screen->getWaveModel() : nullptr;
            // A script error would leave the battle standing until the time ran out. Ending here
            // reports the Lua message at once, and the false makes the caller's assertion stop the
            // test.
            if (wave != nullptr && wave->getWaveBattleState() == QuestWaveModel::SCRIPT_ERROR) {
                ADD_FAILURE() << velkaris::LuaBattleManager::getInstance()->getLuaErrorMessage();
                return false;
            }
            // The pointers are only counted, never followed, so they may stay in the set after
            // their screens have been destroyed.
            if (screen != nullptr) {
                m_battleScreens.insert(screen);
            }
            // A wave that is not null implies a screen that is not null, so the screen can be used
            // here. Once all the player's cards have been operated the turn is not played again,
            // even while the state is still SELF_MOVE.
            if (wave != nullptr && wave->getWaveBattleState() == QuestWaveModel::SELF_MOVE &&
                !screen->getQuestCardSelfModel()->isOperateAll()) {
                turn(screen);
            } else if (running<velkaris::StoryScene>() != nullptr) {
                tap(eng::Vec2(320.0f, 568.0f));
                runFor(0.3);
            }
            // Runs in every round, also when there is nothing to tap, so that enemy moves and
            // scene changes go on and the clock reaches the limit.
            runFor(0.1);
        }
        // Asked once more, because the goal may have been reached in the last round.
        return done();
    }

    // The paths of the API requests since the deck's start, in order.
    std::vector<std::string> requestsSinceTheStart()
    {
        std::vector<std::string> paths;
        const std::vector<gameserver::RequestRecord> records = server().getRecords();
        for (std::size_t i = m_preparationBegins; i < records.size(); ++i) {
            // Picture and script downloads are left out, since their number and order are not part
            // of the chain. The 6 is the length of "media/"; a shorter path compares as different
            // and is kept.
            if (records[i].getPath().compare(0, 6, "media/") != 0) {
                paths.push_back(records[i].getPath());
            }
        }
        return paths;
    }

    // Everything served so far, by path; serve() adds to it or overwrites an entry.
    std::map<std::string, std::string> m_documents;
    // Index of the first server record that belongs to the preparation.
    std::size_t m_preparationBegins = 0;
    std::set<QuestNormalBattleScene*> m_battleScreens;
};

// The road of a won quest: the preparation's chain, the story before the
// battle, one battle screen per wave played with touches, the win story,
// both result pages and the skill chain page, and the quest map again,
// presenting the mission's clear with its rewards.
TEST_F(QuestFlowRoadTest, AWonQuestLeadsFromTheQuestMapThroughTheBattleBackToTheQuestMapWithItsRewards)
{
    walkToThePreparation();
    // An assertion that fails inside the walk returns only from the walk. Without this check the
    // test would go on from whatever screen it had reached.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pumpUntil([] { return running<velkaris::StoryScene>() != nullptr; }, 10.0))
        << "the story told before the battle";
    const std::vector<std::string> chain = requestsSinceTheStart();
    // Comparing whole vectors fixes order and number alike: a request sent twice, left out or sent
    // out of turn fails, and so does one sent after "newquest/battle_start" before the story
    // shows.
    EXPECT_EQ(chain, (std::vector<std::string>{"newquest/story", "newquest/story", "newquest/battle_id",
                                               "newquest/deck", "newquest/friend_deck", "newquest/enemy",
                                               "newquest/enemy", "newquest/battle_start"}));

    // The same loop reads the story before the battle, plays both waves and reads the win story,
    // since it taps whenever a story is running.
    ASSERT_TRUE(playUntil([] { return running<velkaris::QuestBattleUserResultScene>() != nullptr; },
                          [](QuestNormalBattleScene* screen) { battleturns::playTurn(screen); }));
    EXPECT_EQ(m_battleScreens.size(), 2u) << "one battle screen per wave";

    velkaris::QuestBattleUserResultScene* first = running<velkaris::QuestBattleUserResultScene>();
    ASSERT_TRUE(pumpUntil([first] { return first->isNextEnabled(); }, 20.0));
    const std::vector<gameserver::RequestRecord> uploads = server().getRecords("s2log/quest/battle/set_data");
    ASSERT_EQ(uploads.size(), 1u) << "the battle's records go up first";
    EXPECT_NE(uploads[0].getField("mp").find("wave_no"), std::string::npos);
    const std::vector<gameserver::RequestRecord> results = server().getRecords("newquest/result_setting");
    ASSERT_EQ(results.size(), 1u);
    picojson::value sent;
    ASSERT_TRUE(picojson::parse(sent, results[0].getField("json_data")).empty());
    // to_str() gives the same text for a JSON number and a JSON string, so these checks look at
    // the values and not at how they are quoted.
    EXPECT_EQ(sent.get("battle_id").to_str(), "1") << "the stand-in's battle id";
    EXPECT_EQ(sent.get("quest_result").to_str(), "1");
    // "1" is a wave won and "2" a wave the quest does not have. With two waves, n = 2 reads
    // waves[1], "1", and n = 3 reads waves[2], "2".
    const char* waves[] = {"1", "1", "2", "2", "2", "2"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(sent.get("wave" + std::to_string(n) + "_result").to_str(), waves[n - 1]) << n;
    }

    // Taps until the page has given way, 40 times at most, so a page that hangs fails at the check
    // below instead of looping forever. The old pointer is only compared here, not followed, as
    // its screen may be gone.
    for (int i = 0; i < 40 && running<velkaris::QuestBattleUserResultScene>() == first; ++i) {
        tap(eng::Vec2(320.0f, 300.0f));
        runFor(0.2);
    }
    velkaris::QuestNormalWinResultScene* items = running<velkaris::QuestNormalWinResultScene>();
    ASSERT_NE(items, nullptr) << "result page 2 follows page 1";
    ASSERT_TRUE(pumpUntil([items] { return items->isReady(); }));
    for (int i = 0; i < 10 && running<velkaris::QuestNormalWinResultScene>() == items; ++i) {
        runFor(0.6);
        tap(eng::Vec2(320.0f, 40.0f));
        frame();
    }
    velkaris::QuestBattleExeSkillChainScene* chains = running<velkaris::QuestBattleExeSkillChainScene>();
    ASSERT_NE(chains, nullptr) << "the skill chain page follows the items";
    ASSERT_TRUE(pumpUntil([chains] { return chains->isReady(); }));
    // The map already asked for this on the way in. Counting before the last page is left means
    // that only the newly opened map can raise the number.
    const std::size_t mapOpenings = requests("newquest/mission_progress");
    for (int i = 0; i < 10 && running<velkaris::QuestBattleExeSkillChainScene>() == chains; ++i) {
        runFor(0.4);
        tap(eng::Vec2(320.0f, 600.0f));
        frame();
    }
    QuestMapScene* map = running<QuestMapScene>();
    ASSERT_NE(map, nullptr) << "the quest map again";
    EXPECT_EQ(map->getClearAnimePrefix(), "missionclear_item02") << "the mission's two rewards";
    EXPECT_EQ(map->getRewardTextureCount(), 2u) << "both pictures were downloaded with the result";
    EXPECT_TRUE(pumpUntil([map] { return !map->isBusy(); }, 30.0)) << "the presentation ends and hands the map over";
    EXPECT_TRUE(pumpUntil([this, mapOpenings] { return requests("newquest/mission_progress") > mapOpenings; }));
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr) << "the battle is over";
    // The two are the scene at the bottom and the map. A screen pushed on top instead of replacing
    // the one before would make the stack deeper.
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 2u) << "every screen replaced the one before";
}

// Retiring through the battle menu in the second wave: the give-up with
// the first wave won and the second not, the records at the same time, and
// the mission's quest list again.
TEST_F(QuestFlowRoadTest, ARetireInTheSecondWaveLeadsBackToTheQuestList)
{
    walkToThePreparation();
    ASSERT_FALSE(HasFatalFailure());
    // The null checks come first because there are moments without a battle screen or a wave.
    // playUntil asks this before it plays a turn, so it stops with the player's move in the second
    // wave still open for the menu.
    auto secondWaveMove = [] {
        QuestNormalBattleScene* screen = battleturns::runningBattleScreen();
        return screen != nullptr && screen->getWaveModel() != nullptr && screen->getWaveModel()->getWaveNo() == 2 &&
               screen->getWaveModel()->getWaveBattleState() == QuestWaveModel::SELF_MOVE;
    };
    ASSERT_TRUE(playUntil(secondWaveMove, [](QuestNormalBattleScene* screen) { battleturns::playTurn(screen); }));
    QuestNormalBattleScene* screen = battleturns::runningBattleScreen();
    // The quest list was already asked for on the way to the battle, so the check at the end needs
    // a number above this one.
    const std::size_t listings = requests("newquest/progress");
    tapWidget(screen, "btn_menu");
    ASSERT_NE(screen->getMenuDialogLayer(), nullptr);
    tapWidget(screen->getMenuDialogLayer(), "button1");
    velkaris::VelkarisDialogTwoBtnLayer* question = nullptr;
    // Keeps the first dialog found among the children; once question is set, the later ones are
    // passed over.
    for (eng::Node* child : screen->getChildren()) {
        question = question != nullptr ? question : dynamic_cast<velkaris::VelkarisDialogTwoBtnLayer*>(child);
    }
    ASSERT_NE(question, nullptr);
    tapWidget(question, "button1");

    velkaris::QuestSelectScene* quests = waitForScreen<velkaris::QuestSelectScene>(20.0);
    ASSERT_NE(quests, nullptr) << "the retire leads to the quest list";
    EXPECT_EQ(quests->getMapId(), 1);
    EXPECT_EQ(quests->getMissionId(), 1);
    EXPECT_FALSE(quests->isReturning());
    const std::vector<gameserver::RequestRecord> giveUps = server().getRecords("newquest/result_setting");
    ASSERT_EQ(giveUps.size(), 1u);
    // Compared as raw text, which also fixes the key order and the quotes around the values. The
    // first wave was won, "1", the second was broken off, "0", and waves 3 to 6 do not exist, "2".
    EXPECT_EQ(giveUps[0].getField("json_data"),
              "{\"battle_id\":\"1\",\"quest_result\":\"0\",\"wave1_result\":\"1\",\"wave2_result\":\"0\","
              "\"wave3_result\":\"2\",\"wave4_result\":\"2\",\"wave5_result\":\"2\",\"wave6_result\":\"2\"}");
    // The records travel beside the give-up and may arrive after it, so the test waits for them
    // instead of checking at once.
    EXPECT_TRUE(pumpUntil([this] { return !server().getRecords("s2log/quest/battle/set_data").empty(); }))
        << "the records go up with the give-up";
    EXPECT_TRUE(pumpUntil([this, listings] { return requests("newquest/progress") > listings; }))
        << "the quest list asks again";
    ASSERT_TRUE(pumpUntil([quests] { return quests->getQuestListView() != nullptr; }));
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr) << "the battle is over";
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 2u);
}

// A lost quest given up: a deck of cards that fall at the first hit against
// enemies they cannot fell, the defeat screen's give-up, and the quest map
// again.
TEST_F(QuestFlowRoadTest, ALostQuestGivenUpLeadsBackToTheQuestMap)
{
    picojson::value deck;
    ASSERT_TRUE(picojson::parse(deck, dataFile("api/newquest/deck.json")).empty());
    // Every card gets one hit point, so any damage fells it. The friend's deck is treated the same
    // way below, as a friend's card at full strength could keep the quest going.
    for (picojson::value& row : deck.get<picojson::array>()) {
        row.get<picojson::object>()["hp_value"] = picojson::value("1");
    }
    serve("api/newquest/deck.json", deck.serialize());
    picojson::value friendDeck;
    ASSERT_TRUE(picojson::parse(friendDeck, dataFile("api/newquest/friend_deck.json")).empty());
    for (picojson::value& row : friendDeck.get<picojson::array>()) {
        row.get<picojson::object>()["hp_value"] = picojson::value("1");
    }
    serve("api/newquest/friend_deck.json", friendDeck.serialize());
    picojson::value enemies;
    ASSERT_TRUE(picojson::parse(enemies, dataFile("api/newquest/enemy/enemy_id/12500000.json")).empty());
    // With this many hit points the enemies outlast the deck, so the loop ends at the defeat
    // screen and not at a result page.
    for (picojson::value& row : enemies.get<picojson::array>()) {
        row.get<picojson::object>()["hp_value"] = picojson::value("999999");
    }
    serve("api/newquest/enemy/enemy_id/12500000.json", enemies.serialize());
    // Only now, because deck, friend deck and enemies are fetched after the deck's start;
    // documents served later could miss those requests.
    walkToThePreparation();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(playUntil([] { return running<velkaris::QuestBattleRecoveryConfirmScene>() != nullptr; },
                          [](QuestNormalBattleScene* screen) { battleturns::playTurn(screen); }))
        << "the quest is lost";
    velkaris::QuestBattleRecoveryConfirmScene* defeat = running<velkaris::QuestBattleRecoveryConfirmScene>();
    // The scene runs before its layer exists, and the button tapped below belongs to the layer.
    ASSERT_TRUE(pumpUntil([defeat] { return defeat->getRecoveryConfirmLayer() != nullptr; }));
    EXPECT_EQ(requests("newquest/recovery_item_confirm"), 1u);
    const std::size_t mapOpenings = requests("newquest/mission_progress");
    runFor(0.5);
    tapWidget(defeat->getRecoveryConfirmLayer(), "button2");

    QuestMapScene* map = waitForScreen<QuestMapScene>(20.0);
    ASSERT_NE(map, nullptr) << "the give-up leads to the quest map";
    const std::vector<gameserver::RequestRecord> giveUps = server().getRecords("newquest/result_setting");
    ASSERT_EQ(giveUps.size(), 1u);
    // Both waves of the quest count as not won, "0". The second does not turn into "2", which
    // stays reserved for waves the quest does not have.
    EXPECT_EQ(giveUps[0].getField("json_data"),
              "{\"battle_id\":\"1\",\"quest_result\":\"0\",\"wave1_result\":\"0\",\"wave2_result\":\"0\","
              "\"wave3_result\":\"2\",\"wave4_result\":\"2\",\"wave5_result\":\"2\",\"wave6_result\":\"2\"}");
    EXPECT_EQ(map->getClearAnimePrefix(), "") << "nothing to present";
    EXPECT_TRUE(pumpUntil([this, mapOpenings] { return requests("newquest/mission_progress") > mapOpenings; }));
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr) << "the battle is over";
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 2u);
}

} // namespace
