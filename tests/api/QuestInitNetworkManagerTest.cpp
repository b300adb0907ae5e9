#include "api/ApiManagerFixture.h"
#include "api/managers/QuestDeckInitNetworkManager.h"
#include "api/managers/QuestFriendInitNetworkManager.h"
#include "api/managers/QuestMapInitNetworkManager.h"
#include "platform/engine/base/Trace.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// The three quest screens' side: each keeps the response it is given.
class QuestScreens : public QuestMapInitNetworkManagerDelegate,
                     public QuestFriendInitNetworkManagerDelegate,
                     public QuestDeckInitNetworkManagerDelegate {
public:
    void onHttpJsonRequestSuccess_QuestMapInitNetworkManager(HttpDataNewQuestMissionProgressArrayResponse* r) override
    {
        ApiManagerFixture::events().push_back("success rows=" + std::to_string(r->getDictsSize()));
        m_missions.reset(r);
    }
    void onHttpJsonRequestFailed_QuestMapInitNetworkManager(int statusCode) override { failed(statusCode); }
    void onHttpJsonRequestSuccess_QuestFriendInitNetworkManager(HttpDataNewQuestFriendArrayResponse* r) override
    {
        ApiManagerFixture::events().push_back("success rows=" + std::to_string(r->getDictsSize()));
        m_friends.reset(r);
    }
    void onHttpJsonRequestFailed_QuestFriendInitNetworkManager(int statusCode) override { failed(statusCode); }
    void onHttpJsonRequestSuccess_QuestDeckInitNetworkManager(HttpDataNewQuestDeckSchemeArrayResponse* r) override
    {
        ApiManagerFixture::events().push_back("success rows=" + std::to_string(r->getDictsSize()));
        m_decks.reset(r);
    }
    void onHttpJsonRequestFailed_QuestDeckInitNetworkManager(int statusCode) override { failed(statusCode); }

    std::unique_ptr<HttpDataNewQuestMissionProgressArrayResponse> m_missions;
    std::unique_ptr<HttpDataNewQuestFriendArrayResponse> m_friends;
    std::unique_ptr<HttpDataNewQuestDeckSchemeArrayResponse> m_decks;

private:
    // The dialog must already be up when the screen hears of the failure.
    static void failed(int statusCode)
    {
        ApiManagerFixture::events().push_back(ApiManagerFixture::failedLine(statusCode));
    }
};

class QuestInitNetworkManagerTest : public ApiManagerFixture {
protected:
    // One quest screen's manager: how its screen runs it, and its request.
    struct Screen {
        const char* path;
        std::function<void(QuestInitNetworkManagerTest*)> run;
        std::string json;
        int rows;
    };

    std::vector<Screen> screens()
    {
        return {
            {"newquest/mission_progress",
             [](QuestInitNetworkManagerTest* test) { test->run<QuestMapInitNetworkManager>(&test->m_screens); },
             R"({"map_id":"1"})", 5},
            {"newquest/friend",
             [](QuestInitNetworkManagerTest* test) { test->run<QuestFriendInitNetworkManager>(&test->m_screens, 4); },
             R"({"quest_id":"4"})", 3},
            {"newquest/deck_scheme",
             [](QuestInitNetworkManagerTest* test) { test->run<QuestDeckInitNetworkManager>(&test->m_screens); },
             "{}", 2},
        };
    }

    QuestScreens m_screens;
};

// An accepted answer closes the layer first, then the screen gets the
// response, with the rows of the server's document.
TEST_F(QuestInitNetworkManagerTest, AcceptedAnswerClosesTheLayerThenHandsTheResponseOver)
{
    for (const Screen& screen : screens()) {
        events().clear();
        server().clearRecords();
        m_layer->setVisible(true);
        screen.run(this);
        ASSERT_TRUE(waitForEvents(2)) << screen.path;
        EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow",
                                                      "success rows=" + std::to_string(screen.rows)}))
            << screen.path;
        EXPECT_FALSE(m_layer->isVisible()) << screen.path;
        const gameserver::RequestRecord record = onlyRecord(screen.path);
        EXPECT_EQ(record.getField("json_data"), screen.json);
    }
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_EQ(m_screens.m_missions->getMissionId(1), 2);
    EXPECT_EQ(m_screens.m_friends->getUserId(0), "7");
    EXPECT_EQ(m_screens.m_decks->getDeckId(0), "250");
}

// Failures show the dialog of their status, then tell the screen that
// status. An empty list is refused with the retry question and 200, except
// by the friend screen, for which no friend is an answer too.
TEST_F(QuestInitNetworkManagerTest, FailuresShowTheDialogOfTheirStatusThenReportIt)
{
    const struct {
        gameserver::Fault fault;
        int status;
        std::string dialog;
    } faults[] = {
        {gameserver::Fault::status(412), 412, kForceUpdateText},
        {gameserver::Fault::status(503), 503, kMaintenanceText},
        {gameserver::Fault::status(500), 500, kRetryText},
        {gameserver::Fault::notJson(), 200, kRetryText},
        {gameserver::Fault::nonStringScalar(), 200, kRetryText},
        {gameserver::Fault::emptyArray(), 200, kRetryText},
    };
    for (const Screen& screen : screens()) {
        for (const auto& fault : faults) {
            const bool friendsEmpty = std::string(screen.path) == "newquest/friend" &&
                                      fault.fault.getKind() != gameserver::Fault::FAULT_STATUS;
            server().setFault(screen.path, fault.fault);
            eng::Trace::getInstance()->clear();
            events().clear();
            m_layer->setVisible(true);
            screen.run(this);
            ASSERT_TRUE(waitForEvents(friendsEmpty ? 2 : 1)) << screen.path << " " << fault.fault.describe();
            pumpFrames(2);
            const std::vector<std::string> expected =
                friendsEmpty ? std::vector<std::string>{"removeLoadingWindow", "success rows=0"}
                             : std::vector<std::string>{"failed " + std::to_string(fault.status) + " after " +
                                                        fault.dialog};
            EXPECT_EQ(events(), expected) << screen.path << " " << fault.fault.describe();
            EXPECT_EQ(m_layer->isVisible(), !friendsEmpty) << screen.path;
            server().clearFaults();
        }
    }
}

// "はい" in the dialog: the screen runs the manager again, which sends a
// new request with the same parameters.
TEST_F(QuestInitNetworkManagerTest, RetrySendsTheSameRequestAgain)
{
    gameserver::Fault once = gameserver::Fault::status(500);
    once.setTimes(1);
    server().setFault("newquest/friend", once);
    run<QuestFriendInitNetworkManager>(&m_screens, 17);
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events()[0], std::string("failed 500 after ") + kRetryText);
    run<QuestFriendInitNetworkManager>(&m_screens, 17);
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(events()[1], "removeLoadingWindow");
    EXPECT_EQ(events()[2], "success rows=3");
    const std::vector<gameserver::RequestRecord> records = server().getRecords("newquest/friend");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].getField("json_data"), R"({"quest_id":"17"})");
    EXPECT_EQ(records[1].getField("json_data"), R"({"quest_id":"17"})");
}

} // namespace
