/*
 * Runs the six managers behind a battle's continue or give-up against a test server and checks
 * what each posts, what it changes in the user cache and what it hands its screen. One delegate
 * object plays all the screens and writes its callbacks as text lines into the fixture's shared
 * event list. A table of screens holds each manager's call, path, expected JSON and success line,
 * and the tests loop over it or pick rows by index. The cache and the event list carry over from
 * one run to the next, so they are reset before a manager starts, and results are compared after
 * the client has finished.
 */
#include "api/ApiManagerFixture.h"
#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattleGameOverNetworkManager.h"
#include "api/managers/QuestBattleGameRetryNetworkManager.h"
#include "api/managers/QuestBattleItemUseConfirmInitNetworkManager.h"
#include "api/managers/QuestBattleRecoveryConfirmInitNetworkManager.h"
#include "api/managers/QuestBattleVonuCoinPurchaseInitNetworkManager.h"
#include "api/managers/QuestBattleVonuCoinPurchaseNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManager.h"
#include "platform/engine/base/Trace.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// The user cache's continue state, as a screen would see it.
std::string cacheState()
{
    const SingletonUserCache* cache = SingletonUserCache::getInstance();
    // The quotes make an empty id visible: after a retry the text reads "recovery '' coin 'vc0001'
    // started".
    return "recovery '" + cache->getRecoveryId() + "' coin '" + cache->getVonuCoinId() + "' " +
           (cache->isBattleStart() ? "started" : "not started");
}

// The defeat, item-use and currency screens and the battle screen, in one:
// each success notes its values and the user cache as it finds it.
class ContinueScreens : public QuestBattleRecoveryConfirmInitNetworkManagerDelegate,
                        public QuestBattleItemUseConfirmInitNetworkManagerDelegate,
                        public QuestBattleGameRetryNetworkManagerDelegate,
                        public QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate,
                        public QuestBattleVonuCoinPurchaseNetworkManagerDelegate,
                        public QuestBattleGameOverNetworkManagerDelegate {
public:
    // The counts come from recovery_item_cnt and recovery_item_for_self_cnt, in that order, so the
    // usual document gives "recovery confirm 150 3 abcdefg".
    void onHttpJsonRequestSuccess_QuestBattleRecoveryConfirmInitNetworkManager(int count, int forSelf,
                                                                               std::string id) override
    {
        note("recovery confirm " + std::to_string(count) + " " + std::to_string(forSelf) + " " + id);
    }
    void onHttpJsonRequestFailed_QuestBattleRecoveryConfirmInitNetworkManager(int statusCode) override
    {
        failed("recovery confirm", statusCode);
    }
    // The item-use confirm asks the same path as the recovery confirm and gets the same values, so
    // only the prefix of the line tells which manager called.
    void onHttpJsonRequestSuccess_QuestBattleItemUseConfirmInitNetworkManager(int count, int forSelf,
                                                                              std::string id) override
    {
        note("item use confirm " + std::to_string(count) + " " + std::to_string(forSelf) + " " + id);
    }
    void onHttpJsonRequestFailed_QuestBattleItemUseConfirmInitNetworkManager(int statusCode) override
    {
        failed("item use confirm", statusCode);
    }
    void onHttpJsonRequestSuccess_QuestBattleGameRetryNetworkManager(int resultType) override
    {
        note("retry " + std::to_string(resultType));
    }
    void onHttpJsonRequestFailed_QuestBattleGameRetryNetworkManager(int statusCode) override
    {
        failed("retry", statusCode);
    }
    // Here the id stands between the two counts, unlike in the item confirms: a count of 500, the
    // id vc0001 and a use count of 50 give "coin confirm 500 vc0001 50".
    void onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseInitNetworkManager(int count, std::string id,
                                                                                int useCount) override
    {
        note("coin confirm " + std::to_string(count) + " " + id + " " + std::to_string(useCount));
    }
    void onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseInitNetworkManager(int statusCode) override
    {
        failed("coin confirm", statusCode);
    }
    void onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseNetworkManager(int resultType) override
    {
        note("coin purchase " + std::to_string(resultType));
    }
    void onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseNetworkManager(int statusCode) override
    {
        failed("coin purchase", statusCode);
    }
    void onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager(int resultType) override
    {
        note("game over " + std::to_string(resultType));
    }
    void onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int statusCode) override
    {
        failed("game over", statusCode);
    }

private:
    // Reading the cache inside the callback is what proves the order: a manager that changed the
    // cache only after calling its screen would leave the old ids or the old start mark in the
    // line.
    static void note(const std::string& line) { ApiManagerFixture::events().push_back(line + ", " + cacheState()); }
    static void failed(const std::string& name, int statusCode)
    {
        // Failure lines carry no cache state, so a test that cares about the cache after a failure
        // has to compare cacheState() itself.
        ApiManagerFixture::events().push_back(name + " " + ApiManagerFixture::failedLine(statusCode));
    }
};

class QuestBattleContinueNetworkManagerTest : public ApiManagerFixture {
protected:
    void SetUp() override
    {
        ApiManagerFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the check is
        // needed to keep this one from going on with a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        resetCache();
    }

    // A defeated battle with both ids of a continue under way.
    static void resetCache()
    {
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        // Both ids are set and the battle is marked as started, so a manager that clears one of
        // the three shows up as a difference. The id values match those in the usual documents and
        // in the expected lines below.
        cache->setRecoveryId("abcdefg");
        cache->setVonuCoinId("vc0001");
        cache->setBattleStart();
    }

    // One screen's manager: how it is run, the path and parameters it posts.
    struct Screen {
        // Also the start of the failure line, so it has to equal the text the delegate passes to
        // failed() for this manager.
        const char* name;
        // Serves as the key for faults and recorded requests, and as "api/" + path + ".json" for
        // the answer document. The two item confirms share one path, so a fault or a replaced
        // document affects both.
        const char* path;
        // The fixture is passed in and nothing is captured, so a Screen can be copied, or
        // destroyed while its request is still under way.
        std::function<void(QuestBattleContinueNetworkManagerTest*)> run;
        // Compared as exact text with the posted json_data, so key order counts, and numbers are
        // expected as quoted strings.
        std::string json;
        // Its success line with the stand-in's documents.
        std::string success;
    };

    // The order of the rows is fixed: tests pick them by index, with 0 and 1 the item confirms, 2
    // the retry, 3 and 4 the currency confirm and purchase, and 5 the game over. A new row belongs
    // at the end, and the shared-tag test's count of events grows with it.
    std::vector<Screen> screens()
    {
        using T = QuestBattleContinueNetworkManagerTest;
        return {
            {"recovery confirm", "newquest/recovery_item_confirm",
             [](T* t) { t->run<QuestBattleRecoveryConfirmInitNetworkManager>(&t->m_screens, std::string("1")); },
             R"({"battle_id":"1"})", "recovery confirm 150 3 abcdefg, recovery 'abcdefg' coin 'vc0001' started"},
            {"item use confirm", "newquest/recovery_item_confirm",
             [](T* t) { t->run<QuestBattleItemUseConfirmInitNetworkManager>(&t->m_screens, std::string("1")); },
             R"({"battle_id":"1"})", "item use confirm 150 3 abcdefg, recovery 'abcdefg' coin 'vc0001' started"},
            // The quest id and the wave number are not sent; the recovery id
            // is cleared before the screen hears the result.
            {"retry", "newquest/recovery_battle",
             [](T* t) {
                 t->run<QuestBattleGameRetryNetworkManager>(&t->m_screens, std::string("1"), std::string("abcdefg"), 12,
                                                            3);
             },
             R"({"battle_id":"1","recovery_id":"abcdefg"})", "retry 1, recovery '' coin 'vc0001' started"},
            {"coin confirm", "newquest/vonu_coin_confirm",
             [](T* t) { t->run<QuestBattleVonuCoinPurchaseInitNetworkManager>(&t->m_screens, std::string("1")); },
             R"({"battle_id":"1"})", "coin confirm 500 vc0001 50, recovery 'abcdefg' coin 'vc0001' started"},
            // The purchase clears the recovery id, not the currency id.
            {"coin purchase", "newquest/vonu_coin_purchase",
             [](T* t) {
                 t->run<QuestBattleVonuCoinPurchaseNetworkManager>(&t->m_screens, std::string("1"),
                                                                   std::string("vc0001"));
             },
             R"({"battle_id":"1","vonu_coin_id":"vc0001"})", "coin purchase 1, recovery '' coin 'vc0001' started"},
            // The give-up report: quest result 0 and every wave; the
            // battle-start mark goes first.
            {"game over", "newquest/result_setting",
             [](T* t) {
                 // The six wave values map to wave1_result to wave6_result by position: {1, 0, 2,
                 // 2, 2, 2} is posted as "1", "0" and then four times "2", while the 0 before them
                 // becomes quest_result.
                 t->run<QuestBattleGameOverNetworkManager>(&t->m_screens, std::string("1"), 0,
                                                           QuestWaveResults{{{1, 0, 2, 2, 2, 2}}});
             },
             R"({"battle_id":"1","quest_result":"0","wave1_result":"1","wave2_result":"0","wave3_result":"2",)"
             R"("wave4_result":"2","wave5_result":"2","wave6_result":"2"})",
             "game over 1, recovery 'abcdefg' coin 'vc0001' not started"},
        };
    }

    // Runs one screen's manager to its one outcome.
    void runOnce(const Screen& screen)
    {
        // Clears what earlier runs left, so that the request found later on a shared path belongs
        // to this screen. Faults are not cleared here, because callers set them before the run.
        events().clear();
        server().clearRecords();
        eng::Trace::getInstance()->clear();
        // A success hides the layer, so it has to be visible again or the next check of it would
        // prove nothing.
        m_layer->setVisible(true);
        resetCache();
        screen.run(this);
        // One event is enough to wait for, since a failure gives just one. After a success the
        // first may be the layer's removal, and the waits below let the screen's own line and any
        // surplus event arrive.
        ASSERT_TRUE(waitForEvents(1)) << screen.name;
        ASSERT_TRUE(waitForClient());
        pumpFrames(2);
    }

    // The managers are handed this object's address, so a test has to let the client finish, or
    // make the managers forget it, before the fixture goes.
    ContinueScreens m_screens;
};

// Each manager posts its parameters; the loading layer goes, the user
// cache is changed as the continue needs, then the screen gets the values.
TEST_F(QuestBattleContinueNetworkManagerTest, EachManagerPostsItsRequestAndHandsOnTheValues)
{
    for (const Screen& screen : screens()) {
        runOnce(screen);
        EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow", screen.success})) << screen.name;
        EXPECT_FALSE(m_layer->isVisible()) << screen.name;
        EXPECT_EQ(onlyRecord(screen.path).getField("json_data"), screen.json) << screen.name;
    }
    EXPECT_EQ(shownDialogs(), "");
}

// Failed transfers and answers that are no object: the dialog of the
// status, the failure call, and the user cache as it was.
TEST_F(QuestBattleContinueNetworkManagerTest, FailuresLeaveTheUserCacheAlone)
{
    // The last two answers arrive with status 200 and fail on their body, so the screen is told
    // 200 although the call counts as failed.
    const struct {
        gameserver::Fault fault;
        std::string expected;
    } faults[] = {
        {gameserver::Fault::status(503), std::string("failed 503 after ") + kMaintenanceText},
        {gameserver::Fault::status(412), std::string("failed 412 after ") + kForceUpdateText},
        {gameserver::Fault::notJson(), std::string("failed 200 after ") + kRetryText},
        {gameserver::Fault::emptyArray(), std::string("failed 200 after ") + kRetryText},
    };
    for (const Screen& screen : screens()) {
        for (const auto& fault : faults) {
            server().setFault(screen.path, fault.fault);
            runOnce(screen);
            // The inner parentheses build a std::string first, as two plain character pointers
            // can't be added. The list holds one entry, which also shows that a failure does not
            // remove the loading window.
            EXPECT_EQ(events(), std::vector<std::string>{screen.name + (" " + fault.expected)})
                << screen.name << " " << fault.fault.describe();
            // For the retry and the purchase this shows that the recovery id is cleared only on
            // success, and for the game over the same of the start mark.
            EXPECT_EQ(cacheState(), "recovery 'abcdefg' coin 'vc0001' started") << screen.name;
            EXPECT_TRUE(m_layer->isVisible());
            server().clearFaults();
        }
    }
}

// The counts of items and currency: 0 is an answer, below 0 is refused
// with the retry question and 200.
TEST_F(QuestBattleContinueNetworkManagerTest, NegativeCountsAreRefused)
{
    const std::vector<Screen> all = screens();
    // The ids r0 and c9 differ from the cached abcdefg and vc0001, so these rows show that a
    // confirm hands its id to the screen without storing it in the cache. An empty id leaves a
    // blank before the comma, as in "0 0 ,".
    const struct {
        size_t screen;
        const char* document;
        std::string expected;
    } rows[] = {
        {0, R"({"recovery_item_cnt":"0","recovery_item_for_self_cnt":"0","recovery_id":"r0"})",
         "recovery confirm 0 0 r0, recovery 'abcdefg' coin 'vc0001' started"},
        {0, R"({"recovery_item_cnt":"-1","recovery_item_for_self_cnt":"0","recovery_id":"r0"})",
         std::string("recovery confirm failed 200 after ") + kRetryText},
        {1, R"({"recovery_item_cnt":"-1"})", std::string("item use confirm failed 200 after ") + kRetryText},
        // Missing counts read 0, which is an answer.
        {1, R"({})", "item use confirm 0 0 , recovery 'abcdefg' coin 'vc0001' started"},
        {3, R"({"vonu_coin_cnt":"0","vonu_coin_id":"c9","vonu_coin_use_cnt":"50"})",
         "coin confirm 0 c9 50, recovery 'abcdefg' coin 'vc0001' started"},
        {3, R"({"vonu_coin_cnt":"-1","vonu_coin_id":"c9","vonu_coin_use_cnt":"50"})",
         std::string("coin confirm failed 200 after ") + kRetryText},
    };
    for (const auto& row : rows) {
        const Screen& screen = all[row.screen];
        replaceDocuments({{std::string("api/") + screen.path + ".json", row.document}});
        runOnce(screen);
        // The last event is compared because an accepted answer gives two, the layer's removal and
        // the result, while a refused one gives only the failure.
        EXPECT_EQ(events().back(), row.expected) << row.document;
    }
}

// Result types other than 1 are the screens' to judge: the managers pass
// them on, after the same changes to the user cache.
TEST_F(QuestBattleContinueNetworkManagerTest, ResultTypesArePassedOnUntested)
{
    const std::vector<Screen> all = screens();
    const struct {
        size_t screen;
        const char* resultType;
        std::string expected;
    } rows[] = {
        {2, "2", "retry 2, recovery '' coin 'vc0001' started"},
        {4, "0", "coin purchase 0, recovery '' coin 'vc0001' started"},
        {5, "2", "game over 2, recovery 'abcdefg' coin 'vc0001' not started"},
    };
    for (const auto& row : rows) {
        server().setFault(all[row.screen].path, gameserver::Fault::resultType(row.resultType));
        runOnce(all[row.screen]);
        EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow", row.expected}));
        server().clearFaults();
    }
}

// The give-up: the report and, right after it, the battle-record upload,
// each reporting to its own manager.
TEST_F(QuestBattleContinueNetworkManagerTest, GiveUpSendsTheReportAndTheRecordUpload)
{
    events().clear();
    // Started directly, without runOnce, so the cache is still as SetUp left it and the upload can
    // be sent before the report is answered.
    screens()[5].run(this);
    S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
    ASSERT_TRUE(upload->init());
    // The upload has no screen to tell. The two events awaited below are the game over's: the
    // layer's removal and then its success line.
    upload->setDelegate(nullptr);
    upload->execute();
    ASSERT_TRUE(waitForEvents(2));
    ASSERT_TRUE(waitForClient());
    EXPECT_EQ(events()[1], "game over 1, recovery 'abcdefg' coin 'vc0001' not started");
    EXPECT_EQ(onlyRecord("newquest/result_setting").getField("json_data"), screens()[5].json);
    EXPECT_TRUE(onlyRecord("s2log/quest/battle/set_data").hasField("mp"));
}

// Managers that share a tag never mix their answers: each answer reaches
// the manager that sent its request, once.
TEST_F(QuestBattleContinueNetworkManagerTest, SharedTagsNeverMixAnswers)
{
    // Three different result types make a swapped answer visible: 2 must reach the retry, 3 the
    // purchase and 4 the game over. With the usual 1 for all of them a mix-up would look right.
    server().setFault("newquest/recovery_battle", gameserver::Fault::resultType("2"));
    server().setFault("newquest/vonu_coin_purchase", gameserver::Fault::resultType("3"));
    server().setFault("newquest/result_setting", gameserver::Fault::resultType("4"));
    const std::vector<Screen> all = screens();
    // All six are started without waiting in between, so that their requests overlap.
    for (const Screen& screen : all) {
        screen.run(this);
    }
    // Six managers with two events each, the layer's removal and the result.
    ASSERT_TRUE(waitForEvents(12));
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    std::vector<std::string> heard;
    for (const std::string& event : events()) {
        if (event != "removeLoadingWindow") {
            // Keeps the part before the first comma, so "retry 2, recovery '' ..." becomes "retry
            // 2". The cache state is cut off because it depends on which answers came earlier.
            heard.push_back(event.substr(0, event.find(',')));
        }
    }
    // The answers may come in any order, so both sides are compared sorted. A result delivered
    // twice would still show as an extra entry.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"coin confirm 500 vc0001 50", "coin purchase 3", "game over 4",
                                               "item use confirm 150 3 abcdefg", "recovery confirm 150 3 abcdefg",
                                               "retry 2"}));
}

// A screen that has gone hears nothing, its layer is not touched, and the
// user cache keeps the continue's ids.
TEST_F(QuestBattleContinueNetworkManagerTest, AnswersForAGoneScreenAreDropped)
{
    for (const Screen& screen : screens()) {
        events().clear();
        resetCache();
        m_layer->setVisible(true);
        // Not runOnce, since that waits for an event and here none may come.
        screen.run(this);
        // All six are told to forget the screen, which spares finding out which one this row
        // started. It has to happen before the frames are pumped below, while the answer is still
        // undelivered.
        QuestBattleRecoveryConfirmInitNetworkManager::getInstance()->forgetDelegate(&m_screens);
        QuestBattleItemUseConfirmInitNetworkManager::getInstance()->forgetDelegate(&m_screens);
        QuestBattleGameRetryNetworkManager::getInstance()->forgetDelegate(&m_screens);
        QuestBattleVonuCoinPurchaseInitNetworkManager::getInstance()->forgetDelegate(&m_screens);
        QuestBattleVonuCoinPurchaseNetworkManager::getInstance()->forgetDelegate(&m_screens);
        QuestBattleGameOverNetworkManager::getInstance()->forgetDelegate(&m_screens);
        ASSERT_TRUE(waitForClient());
        pumpFrames(2);
        // Empty means that the layer's removal was not reported either, not just that the screen
        // heard nothing.
        EXPECT_TRUE(events().empty()) << screen.name;
        EXPECT_TRUE(m_layer->isVisible()) << screen.name;
        EXPECT_EQ(cacheState(), "recovery 'abcdefg' coin 'vc0001' started") << screen.name;
    }
}

} // namespace
