#include "api/ApiManagerFixture.h"
#include "api/SingletonUserCache.h"
#include "api/managers/QuestSelectInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestInfoProgress.h"
#include "platform/engine/base/Trace.h"
#include "store/QuestInfoSettingManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velkaris;

class QuestSelectScreen : public QuestSelectInitNetworkManagerDelegate {
public:
    void onHttpJsonRequestSuccess_QuestSelectInitNetworkManager(HttpDataNewQuestInfoProgressArrayResponse* r) override
    {
        ApiManagerFixture::events().push_back("success rows=" + std::to_string(r->getDictsSize()));
        m_progress.reset(r);
    }
    void onHttpJsonRequestFailed_QuestSelectInitNetworkManager(int statusCode) override
    {
        ApiManagerFixture::events().push_back(ApiManagerFixture::failedLine(statusCode));
    }

    std::unique_ptr<HttpDataNewQuestInfoProgressArrayResponse> m_progress;
};

class QuestSelectInitNetworkManagerTest : public ApiManagerFixture {
protected:
    // Runs the manager for mission 3 and lets every request of the run end.
    void runToTheEnd()
    {
        run<QuestSelectInitNetworkManager>(&m_screen, 3);
        ASSERT_TRUE(waitForEvents(1));
        ASSERT_TRUE(waitForClient());
        pumpFrames(3);
    }

    QuestSelectScreen m_screen;
};

// The quest master list goes twice, the progress once; the quest master
// rows of the tagged answer refill the data in memory and in the user
// cache, and the screen gets the progress answer.
TEST_F(QuestSelectInitNetworkManagerTest, ChainEndsWithTheProgressAnswer)
{
    // The first, untagged answer is spoilt: it must not be the one kept.
    gameserver::Fault once = gameserver::Fault::nonStringScalar();
    once.setTimes(1);
    server().setFault("newquest/quest", once);
    SingletonUserCache::getInstance()->setJsonQuestInfoString("[]");
    ASSERT_TRUE(QuestInfoSettingManager::getInstance()->init(R"([{"quest_id":"99"}])"));

    runToTheEnd();
    EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow", "success rows=1"}));
    EXPECT_EQ(shownDialogs(), "");
    ASSERT_NE(m_screen.m_progress, nullptr);
    EXPECT_EQ(m_screen.m_progress->getQuestId(0), 1);
    EXPECT_EQ(onlyRecord("newquest/progress").getField("json_data"), R"({"mission_id":"3"})");
    const std::vector<gameserver::RequestRecord> quests = server().getRecords("newquest/quest");
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[0].getFault(), "number");
    EXPECT_EQ(quests[1].getField("json_data"), R"({"last_version_no":"0"})");

    const std::string questList = dataFile("api/newquest/quest.json");
    EXPECT_EQ(SingletonUserCache::getInstance()->getJsonQuestInfoString(), questList);
    QuestInfoSettingManager* quest = QuestInfoSettingManager::getInstance();
    ASSERT_EQ(quest->getDictCnt(), 7);
    EXPECT_EQ(quest->getQuestId(6), 7);
}

// Whatever fails, and however many of the run's requests fail, the run
// shows one dialog and reports one failure, and nothing after it.
TEST_F(QuestSelectInitNetworkManagerTest, ARunReportsAtMostOneFailure)
{
    const struct {
        const char* questFault;
        const char* progressFault;
        std::string expected;
    } rows[] = {
        // Both quest master requests fail; the progress answer is fine.
        {"503", "", std::string("failed 503 after ") + kMaintenanceText},
        // Everything fails; the untagged request answers first.
        {"500", "412", std::string("failed 500 after ") + kRetryText},
        // Only the untagged request fails; the chain would succeed.
        {"close*1", "", std::string("failed 0 after ") + kRetryText},
        // The untagged request succeeds, the progress fails.
        {"", "503", std::string("failed 503 after ") + kMaintenanceText},
        {"", "empty", std::string("failed 200 after ") + kRetryText},
        // Progress rows kept, but the second quest master list is empty.
        {"empty", "", std::string("failed 200 after ") + kRetryText},
    };
    for (const auto& row : rows) {
        for (const auto& fault : {std::make_pair("newquest/quest", row.questFault),
                                  std::make_pair("newquest/progress", row.progressFault)}) {
            gameserver::Fault parsed;
            std::string error;
            if (*fault.second != '\0') {
                ASSERT_TRUE(gameserver::Fault::parse(fault.second, &parsed, &error)) << error;
                server().setFault(fault.first, parsed);
            }
        }
        eng::Trace::getInstance()->clear();
        events().clear();
        m_layer->setVisible(true);
        runToTheEnd();
        EXPECT_EQ(events(), std::vector<std::string>{row.expected}) << row.questFault << " " << row.progressFault;
        EXPECT_TRUE(m_layer->isVisible());
        server().clearFaults();
    }
}

// A retry while an answer of the failed run is still on its way: that
// answer belongs to no run any more and sends nothing; the new run ends
// with one success.
TEST_F(QuestSelectInitNetworkManagerTest, AnswersOfAnEarlierRunAreIgnored)
{
    gameserver::Fault down = gameserver::Fault::status(503);
    down.setTimes(1);
    server().setFault("newquest/quest", down);
    gameserver::Fault slow = gameserver::Fault::delay(300);
    slow.setTimes(1);
    server().setFault("newquest/progress", slow);

    run<QuestSelectInitNetworkManager>(&m_screen, 3);
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events()[0], std::string("failed 503 after ") + kMaintenanceText);
    // "はい": the screen runs the manager again.
    run<QuestSelectInitNetworkManager>(&m_screen, 3);
    ASSERT_TRUE(waitForEvents(3));
    ASSERT_TRUE(waitForClient());
    pumpFrames(3);
    EXPECT_EQ(events(), (std::vector<std::string>{std::string("failed 503 after ") + kMaintenanceText,
                                                  "removeLoadingWindow", "success rows=1"}));
    EXPECT_EQ(server().getRecords("newquest/progress").size(), 2u);
    EXPECT_EQ(server().getRecords("newquest/quest").size(), 3u);
}

} // namespace
