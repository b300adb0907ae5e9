#include "api/ApiManagerFixture.h"
#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattlePrepareInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "api/requests/HttpJsonNewQuestStory.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "store/QuestInfoSettingManager.h"
#include "story/QuestStorySummary.h"
#include "story/StoryActionBase.h"
#include "support/GameServerData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// The chain as the screen's singleton runs it, keeping the tag of every
// answer it is given before it handles it as the manager does.
class TaggedPrepareManager : public QuestBattlePrepareInitNetworkManager {
public:
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override
    {
        tags.push_back(request != nullptr ? request->getTag() : "");
        QuestBattlePrepareInitNetworkManager::onHttpJsonRequestCompleted(request, response, statusCode, succeeded, json,
                                                                         parsed);
    }

    std::vector<std::string> tags;
};

// The battle preparation screen: it takes over the answers and notes what
// it was given and what had happened by then.
class PrepareScreen : public QuestBattlePrepareInitNetworkManagerDelegate {
public:
    void onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager(
        std::string battleId, HttpDataNewQuestDeckArrayResponse* deck,
        HttpDataNewQuestFriendDeckArrayResponse* friendDeck, std::vector<HttpDataNewQuestEnemyArrayResponse*> enemies,
        velkaris::QuestStorySummary* storyBeforeBattle, velkaris::QuestStorySummary* storyWinBattle) override
    {
        m_battleId = battleId;
        m_deck.reset(deck);
        m_friendDeck.reset(friendDeck);
        m_enemies.clear();
        for (HttpDataNewQuestEnemyArrayResponse* wave : enemies) {
            m_enemies.emplace_back(wave);
        }
        m_storyBeforeBattle.reset(storyBeforeBattle);
        m_storyWinBattle.reset(storyWinBattle);
        m_sentAtSuccess = eng::HttpClient::getInstance()->getSentCount();
        std::string waves;
        for (const auto& wave : m_enemies) {
            waves += (waves.empty() ? "" : ",") + std::to_string(wave->getDictsSize());
        }
        ApiManagerFixture::events().push_back(
            "success battle " + battleId + " deck " + rows(deck) + " friend " + rows(friendDeck) + " enemies " + waves +
            " stories " + commands(storyBeforeBattle) + "/" + commands(storyWinBattle) +
            (SingletonUserCache::getInstance()->isBattleStart() ? " started" : " not started"));
    }
    void onHttpJsonRequestFailed_QuestBattlePrepareInitNetworkManager(int statusCode) override
    {
        ApiManagerFixture::events().push_back(ApiManagerFixture::failedLine(statusCode));
    }

    template <class Rows>
    static std::string rows(const Rows* answer)
    {
        return answer != nullptr ? std::to_string(answer->getDictsSize()) : "none";
    }
    static std::string commands(const velkaris::QuestStorySummary* story)
    {
        return story != nullptr ? std::to_string(story->getStoryActionList().size()) : "none";
    }

    std::string m_battleId;
    std::unique_ptr<HttpDataNewQuestDeckArrayResponse> m_deck;
    std::unique_ptr<HttpDataNewQuestFriendDeckArrayResponse> m_friendDeck;
    std::vector<std::unique_ptr<HttpDataNewQuestEnemyArrayResponse>> m_enemies;
    std::unique_ptr<velkaris::QuestStorySummary> m_storyBeforeBattle;
    std::unique_ptr<velkaris::QuestStorySummary> m_storyWinBattle;
    size_t m_sentAtSuccess = 0;
};

const char kMedia[] = "media/ios_velka/";

class QuestBattlePrepareInitNetworkManagerTest : public ApiManagerFixture {
protected:
    void SetUp() override
    {
        ApiManagerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The media root as the app sets it.
        corvane::CommonConfigManager::getInstance()->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
        eng::TextureCache::getInstance()->removeAllTextures();
        ASSERT_TRUE(QuestInfoSettingManager::getInstance()->init(dataFile("api/newquest/quest.json")));
    }

    void TearDown() override
    {
        ApiManagerFixture::TearDown();
        eng::TextureCache::getInstance()->removeAllTextures();
        QuestInfoSettingManager::getInstance()->clearDict();
    }

    // The screen's calling order, on the tag-keeping instance.
    void runChain(int questId, const std::string& friendUserId, const std::string& deckId, bool tutorial = false)
    {
        manager().tags.clear();
        ASSERT_TRUE(manager().init());
        manager().setDelegate(&m_screen);
        manager().setLoadingLayer(m_layer);
        manager().execute(1, questId == 1 ? 1 : 2, questId, friendUserId, deckId, tutorial);
    }

    // Runs the chain to its one outcome and lets the image fetches end.
    void runToTheEnd(int questId, const std::string& friendUserId, const std::string& deckId, bool tutorial = false)
    {
        events().clear();
        server().clearRecords();
        eng::Trace::getInstance()->clear();
        m_layer->setVisible(true);
        runChain(questId, friendUserId, deckId, tutorial);
        ASSERT_TRUE(waitForEvents(1));
        ASSERT_TRUE(waitForClient());
        pumpFrames(2);
    }

    static TaggedPrepareManager& manager()
    {
        static TaggedPrepareManager instance;
        return instance;
    }

    // The API requests the stand-in got, in order: path and json_data.
    std::vector<std::string> apiRequests()
    {
        std::vector<std::string> lines;
        for (const gameserver::RequestRecord& record : server().getRecords()) {
            if (record.getPath().compare(0, 6, "media/") != 0) {
                lines.push_back(record.getPath() + " " + record.getField("json_data"));
            }
        }
        return lines;
    }

    // The media GETs the stand-in got, counted by path.
    std::map<std::string, int> imageFetches()
    {
        std::map<std::string, int> counts;
        for (const gameserver::RequestRecord& record : server().getRecords()) {
            if (record.getPath().compare(0, 6, "media/") == 0) {
                EXPECT_EQ(record.getMethod(), "GET");
                ++counts[record.getPath()];
            }
        }
        return counts;
    }

    // One fetch per card row for its card image and one for its chain
    // image, as the screen's answers name them.
    std::map<std::string, int> expectedFetches() const
    {
        std::map<std::string, int> counts;
        const auto add = [&counts](const VelkarisCardRowArrayResponse* rows) {
            for (int i = 0; rows != nullptr && i < rows->getDictsSize(); ++i) {
                ++counts[kMedia + rows->getImgPath(i) + rows->getImgFile(i)];
                ++counts[kMedia + rows->getChainImagePath(i) + rows->getChainImageFile(i)];
            }
        };
        add(m_screen.m_deck.get());
        add(m_screen.m_friendDeck.get());
        for (const auto& wave : m_screen.m_enemies) {
            add(wave.get());
        }
        return counts;
    }

    // Quest master rows of one quest with the given enemy ids, no stories.
    static std::string questWithWaves(const std::vector<std::string>& enemyIds)
    {
        std::string row = R"({"quest_id":"40","start_story_id":"None","end_story_id":"None")";
        for (size_t wave = 0; wave < enemyIds.size(); ++wave) {
            row += ",\"enemy_id" + std::to_string(wave + 1) + "\":\"" + enemyIds[wave] + "\"";
        }
        return "[" + row + "}]";
    }

    PrepareScreen m_screen;
};

// The default quest: both stories, the friend's card, three waves, then
// the start; the battle-start mark, the image fetches and the loading
// layer's end all come before the screen hears of the success.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, DefaultQuestWithFriendAndBothStories)
{
    runToTheEnd(2, "7", "250");
    EXPECT_EQ(manager().tags,
              (std::vector<std::string>{"newqueststorybeforebattle", "newqueststorywinbattle", "newquestbattleid",
                                        "newquestdeck", "newquestfrienddeck", "newquestenemy1", "newquestenemy2",
                                        "newquestenemy3", "newquestbattlestart"}));
    EXPECT_EQ(apiRequests(),
              (std::vector<std::string>{
                  R"(newquest/story {"story_id":"1001"})",
                  R"(newquest/story {"story_id":"1002"})",
                  R"(newquest/battle_id {"quest_id":"2","battle_reward_settings":{"love_pt":"1"}})",
                  R"(newquest/deck {"battle_id":"1","deck_id":"250"})",
                  R"(newquest/friend_deck {"battle_id":"1","user_id":"7"})",
                  R"(newquest/enemy {"battle_id":"1","enemy_id":"12500001"})",
                  R"(newquest/enemy {"battle_id":"1","enemy_id":"13200002"})",
                  R"(newquest/enemy {"battle_id":"1","enemy_id":"14100003"})",
                  R"(newquest/battle_start {"battle_id":"1","quest_id":"2","user_id":"7","deck_id":"250"})",
              }));
    EXPECT_EQ(events(),
              (std::vector<std::string>{"removeLoadingWindow",
                                        "success battle 1 deck 5 friend 1 enemies 3,2,1 stories 37/5 started"}));
    EXPECT_FALSE(m_layer->isVisible());
    EXPECT_EQ(shownDialogs(), "");

    // The answers are the stand-in's documents, rows in their order.
    ASSERT_NE(m_screen.m_deck, nullptr);
    EXPECT_EQ(m_screen.m_deck->getCardName(4), "天使");
    EXPECT_EQ(m_screen.m_friendDeck->getUserName(0), "aiueo");
    EXPECT_EQ(m_screen.m_enemies[2]->getCardName(0), "竜王");
    EXPECT_EQ(m_screen.m_enemies[2]->getDamageCut(0), 3000);
    EXPECT_EQ(m_screen.m_enemies[0]->getDropItemType(1), 2);
    // The stories as summaries of the rows of "newquest/story" 1001 and 1002:
    // the data rows make the lists, every other row one command.
    ASSERT_NE(m_screen.m_storyBeforeBattle, nullptr);
    ASSERT_NE(m_screen.m_storyWinBattle, nullptr);
    velkaris::QuestStorySummary& before = *m_screen.m_storyBeforeBattle;
    EXPECT_EQ(before.getBgImgDataList(),
              (std::vector<std::string>{"bg/1_640x200.png", "images/ccs/BattleUi_1/battle_bg_01.png"}));
    EXPECT_EQ(before.getCharaImgDataList(),
              (std::vector<std::string>{"images/damage_bg.png", "images/loading_card_e_110x110.png",
                                        "loading_card_100x100.png"}));
    EXPECT_EQ(before.getBgmDataList(), (std::vector<std::string>{"bgm/quest2", "bgm/quest3"}));
    ASSERT_EQ(before.getStoryActionList().size(), 37u);
    EXPECT_EQ(before.getStoryActionList().front()->getFuncName(), "setBg");
    EXPECT_EQ(before.getStoryActionList().back()->getFuncName(), "talk");
    EXPECT_EQ(before.getStoryActionList().back()->getMessage(), "戦闘開始");
    velkaris::QuestStorySummary& win = *m_screen.m_storyWinBattle;
    EXPECT_EQ(win.getBgImgDataList(), (std::vector<std::string>{"bg/2_640x960.jpg"}));
    EXPECT_EQ(win.getCharaImgDataList(), (std::vector<std::string>{"chara/rine.png"}));
    EXPECT_EQ(win.getBgmDataList(), (std::vector<std::string>{"bgm/menu"}));
    ASSERT_EQ(win.getStoryActionList().size(), 5u);
    EXPECT_EQ(win.getStoryActionList().front()->getFuncName(), "setBg");
    EXPECT_EQ(win.getStoryActionList().back()->getFuncName(), "talk");
    EXPECT_EQ(win.getStoryActionList().back()->getMessage(), "勝利の風が吹いた");

    // Every image was asked for before the success call, one fetch per row
    // even where rows share an image, and each is in the texture cache.
    const std::map<std::string, int> expected = expectedFetches();
    EXPECT_EQ(imageFetches(), expected);
    EXPECT_EQ(expected.at("media/ios_velka/box/beast_40.png"), 4);
    size_t total = 0;
    for (const auto& fetch : expected) {
        total += static_cast<size_t>(fetch.second);
        EXPECT_NE(corvane::FileUtils::getImageCache(rootUrl() + fetch.first), nullptr) << fetch.first;
    }
    EXPECT_EQ(m_screen.m_sentAtSuccess, eng::HttpClient::getInstance()->getSentCount());
    EXPECT_EQ(total, 2u * (5 + 1 + 3 + 2 + 1));

    // The next battle finds them cached and fetches none.
    runToTheEnd(2, "7", "250");
    EXPECT_TRUE(imageFetches().empty());
}

// Without a friend the friend's card is not asked for; without stories the
// chain begins with the battle id; the tutorial battle sends love points 0
// and its own deck.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, TutorialBattleWithoutFriendOrStories)
{
    ASSERT_TRUE(QuestInfoSettingManager::getInstance()->init(questMasterWithoutStories("1")));
    runToTheEnd(1, "-1", "tutorial", true);
    EXPECT_EQ(manager().tags, (std::vector<std::string>{"newquestbattleid", "newquestdeck", "newquestenemy1",
                                                        "newquestenemy2", "newquestbattlestart"}));
    EXPECT_EQ(apiRequests(),
              (std::vector<std::string>{
                  R"(newquest/battle_id {"quest_id":"1","battle_reward_settings":{"love_pt":"0"}})",
                  R"(newquest/deck {"battle_id":"1","deck_id":"tutorial"})",
                  R"(newquest/enemy {"battle_id":"1","enemy_id":"12500000"})",
                  R"(newquest/enemy {"battle_id":"1","enemy_id":"13200000"})",
                  R"(newquest/battle_start {"battle_id":"1","quest_id":"1","user_id":"-1","deck_id":"tutorial"})",
              }));
    EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow",
                                                  "success battle 1 deck 3 friend none enemies 2,1 stories none/none "
                                                  "started"}));
    EXPECT_EQ(m_screen.m_deck->getCardId(0), 50037);
    EXPECT_EQ(imageFetches(), expectedFetches());
    EXPECT_EQ(manager().getBattleRewardSettingsLovePt(), 0);

    // Only a win story: the chain begins with it.
    runToTheEnd(3, "-1", "251");
    EXPECT_EQ(manager().tags, (std::vector<std::string>{"newqueststorywinbattle", "newquestbattleid", "newquestdeck",
                                                        "newquestenemy1", "newquestbattlestart"}));
    EXPECT_EQ(apiRequests().front(), R"(newquest/story {"story_id":"1003"})");
    EXPECT_EQ(events().back(), "success battle 1 deck 5 friend none enemies 3 stories none/2 started");
    EXPECT_EQ(manager().getBattleRewardSettingsLovePt(), 1);
}

// Wave 1 is asked for whatever its id; each later wave only while its id is
// not 0, up to six.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, OneToSixWavesByTheQuestRow)
{
    const struct {
        std::vector<std::string> ids;
        std::vector<std::string> asked;
    } rows[] = {
        {{"5", "0", "7"}, {"5"}},
        // Wave 1 goes with id 0; wave 2 has an id of its own.
        {{"0", "7"}, {"0", "7"}},
        {{}, {"0"}},
        {{"12500001"}, {"12500001"}},
        {{"5", "6", "", "8"}, {"5", "6"}},
        {{"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(QuestInfoSettingManager::getInstance()->init(questWithWaves(row.ids)));
        runToTheEnd(40, "-1", "250");
        std::vector<std::string> tags = {"newquestbattleid", "newquestdeck"};
        std::vector<std::string> requests = {
            R"(newquest/battle_id {"quest_id":"40","battle_reward_settings":{"love_pt":"1"}})",
            R"(newquest/deck {"battle_id":"1","deck_id":"250"})"};
        for (size_t wave = 0; wave < row.asked.size(); ++wave) {
            tags.push_back("newquestenemy" + std::to_string(wave + 1));
            requests.push_back(R"(newquest/enemy {"battle_id":"1","enemy_id":")" + row.asked[wave] + "\"}");
        }
        tags.push_back("newquestbattlestart");
        requests.push_back(R"(newquest/battle_start {"battle_id":"1","quest_id":"40","user_id":"-1","deck_id":"250"})");
        EXPECT_EQ(manager().tags, tags) << row.asked.size();
        EXPECT_EQ(apiRequests(), requests) << row.asked.size();
        EXPECT_EQ(m_screen.m_enemies.size(), row.asked.size());
        EXPECT_EQ(events().size(), 2u);
    }
    // Outside the quest's rows and waves the enemy id is 0.
    const QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    EXPECT_EQ(quests->getEnemyId(1, -1), 0);
    EXPECT_EQ(quests->getEnemyId(1, 1), 0);
    EXPECT_EQ(quests->getEnemyId(7, 0), 0);
}

// A failure at any step: the dialog of its status, then the screen's
// failure call; no battle start, no image fetch, and nothing else sent.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, AFailureAtAnyStepEndsTheChain)
{
    const struct {
        const char* path;
        gameserver::Fault fault;
        std::string expected;
        size_t requests;
    } rows[] = {
        {"newquest/story", gameserver::Fault::status(500), std::string("failed 500 after ") + kRetryText, 1},
        {"newquest/battle_id", gameserver::Fault::status(503), std::string("failed 503 after ") + kMaintenanceText, 3},
        // No dictionary: no battle id.
        {"newquest/battle_id", gameserver::Fault::emptyArray(), std::string("failed 200 after ") + kRetryText, 3},
        {"newquest/deck", gameserver::Fault::emptyArray(), std::string("failed 200 after ") + kRetryText, 4},
        {"newquest/deck", gameserver::Fault::nonStringScalar(), std::string("failed 200 after ") + kRetryText, 4},
        {"newquest/friend_deck", gameserver::Fault::status(412), std::string("failed 412 after ") + kForceUpdateText,
         5},
        {"newquest/friend_deck", gameserver::Fault::notJson(), std::string("failed 200 after ") + kRetryText, 5},
        {"newquest/enemy", gameserver::Fault::closeConnection(), std::string("failed 0 after ") + kRetryText, 6},
        {"newquest/battle_start", gameserver::Fault::resultType("2"), std::string("failed 200 after ") + kRetryText, 9},
        {"newquest/battle_start", gameserver::Fault::notJson(), std::string("failed 200 after ") + kRetryText, 9},
    };
    for (const auto& row : rows) {
        server().setFault(row.path, row.fault);
        runToTheEnd(2, "7", "250");
        EXPECT_EQ(events(), std::vector<std::string>{row.expected}) << row.path << " " << row.fault.describe();
        EXPECT_EQ(apiRequests().size(), row.requests) << row.path << " " << row.fault.describe();
        EXPECT_TRUE(imageFetches().empty()) << row.path;
        EXPECT_FALSE(SingletonUserCache::getInstance()->isBattleStart()) << row.path;
        EXPECT_TRUE(m_layer->isVisible()) << row.path;
        server().clearFaults();
    }
}

// A story that has no rows is no failure: the chain goes on without it.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, AStoryWithoutRowsIsLeftOut)
{
    server().setFault("newquest/story", gameserver::Fault::emptyArray());
    runToTheEnd(2, "7", "250");
    EXPECT_EQ(manager().tags.size(), 9u);
    EXPECT_EQ(events().back(), "success battle 1 deck 5 friend 1 enemies 3,2,1 stories none/none started");
}

// Wave 3 has no enemies: failure. "はい" runs the chain again from the
// stories with a new battle id, and the enemy list starts empty.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, ReconnectStartsTheChainOver)
{
    const std::string documents = server().getDataDir();
    replaceDocuments({{"api/newquest/enemy/enemy_id/14100003.json", "[]"}});
    runToTheEnd(2, "7", "250");
    EXPECT_EQ(events(), std::vector<std::string>{std::string("failed 200 after ") + kRetryText});
    EXPECT_EQ(manager().tags.back(), "newquestenemy3");

    server().setDataDir(documents);
    runToTheEnd(2, "7", "250");
    EXPECT_EQ(manager().tags.front(), "newqueststorybeforebattle");
    EXPECT_EQ(events().back(), "success battle 1 deck 5 friend 1 enemies 3,2,1 stories 37/5 started");
    EXPECT_EQ(apiRequests().size(), 9u);
}

// A quest without a row in the quest master data: the chain fails at once
// with the reconnect question instead of asking for some other quest's
// enemies.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, AQuestWithoutAMasterRowFails)
{
    events().clear();
    runChain(99, "-1", "250");
    EXPECT_EQ(events(), std::vector<std::string>{std::string("failed 0 after ") + kRetryText});
    EXPECT_EQ(manager().getStoryIdForBeforeBattle(), "None");
    EXPECT_EQ(manager().getStoryIdForWinBattle(), "None");
    ASSERT_TRUE(waitForClient());
    EXPECT_TRUE(server().getRecords().empty());
}

// The screen's own calling order on the one instance.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, TheScreensSingletonRunsTheChain)
{
    QuestBattlePrepareInitNetworkManager* manager = QuestBattlePrepareInitNetworkManager::getInstance();
    EXPECT_EQ(manager, QuestBattlePrepareInitNetworkManager::getInstance());
    ASSERT_TRUE(manager->init());
    manager->setDelegate(&m_screen);
    manager->setLoadingLayer(m_layer);
    manager->execute(1, 1, 1, "-1", "tutorial", true);
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events()[1], "success battle 1 deck 3 friend none enemies 2,1 stories 37/5 started");
}

// Answers the chain does not await (another wave's tag, a request of a
// replaced run) and the answers of a run whose screen has gone reach
// nobody: no callback, no dialog, the layer untouched.
TEST_F(QuestBattlePrepareInitNetworkManagerTest, AnswersNotAwaitedAndAnswersForAGoneScreenAreDropped)
{
    runToTheEnd(1, "-1", "tutorial", true);
    events().clear();
    m_layer->setVisible(true);
    HttpJsonNewQuestEnemy* stray = HttpJsonNewQuestEnemy::create();
    stray->setDelegate(&manager());
    stray->execute("newquestenemy2", std::string("1"), 13200000);
    server().setFault("newquest/deck", gameserver::Fault::status(503));
    HttpJsonNewQuestDeck* failing = HttpJsonNewQuestDeck::create();
    failing->setDelegate(&manager());
    failing->execute("newquestdeck", std::string("1"), std::string("250"));
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownDialogs(), "");
    server().clearFaults();

    // A run replaced while its first answer is on the way.
    hold("newquest/story", 1);
    runChain(2, "7", "250");
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords("newquest/story").empty(); }));
    runChain(2, "-1", "250");
    // The second run's answers would wait behind the held first one.
    release("newquest/story");
    ASSERT_TRUE(waitForEvents(2));
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow",
                                                  "success battle 1 deck 5 friend none enemies 3,2,1 stories 37/5 "
                                                  "started"}));
    EXPECT_TRUE(server().getRecords("newquest/friend_deck").empty());

    // The screen goes while its chain runs.
    events().clear();
    server().clearRecords();
    SingletonUserCache::getInstance()->clearBattleStart();
    m_layer->setVisible(true);
    runChain(2, "7", "250");
    manager().forgetDelegate(&m_screen);
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(m_layer->isVisible());
    EXPECT_FALSE(SingletonUserCache::getInstance()->isBattleStart());
    EXPECT_EQ(server().getRecords("newquest/story").size(), 1u);
    EXPECT_TRUE(server().getRecords("newquest/battle_id").empty());
}

} // namespace
