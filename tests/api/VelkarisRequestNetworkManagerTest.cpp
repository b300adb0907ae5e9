#include "api/ApiFixture.h"
#include "support/SourceTree.h"
#include "api/managers/VelkarisNetworkFunction.h"
#include "api/managers/VelkarisRequestNetworkManager.h"
#include "api/requests/HttpJsonDeleteImage.h"
#include "api/requests/HttpJsonNewTutorialEndTutorial.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "ui/VelkarisLoadingLayer.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// What the manager did, in order, as the layer and the screen saw it.
std::vector<std::string>& events()
{
    // One list for the whole process, handed out by reference so that the layer, the screen and
    // the tests work on the same one. SetUp() empties it, or events of an earlier test would be
    // counted.
    static std::vector<std::string> list;
    return list;
}

// The real loading layer, recording when it is told to go.
class RecordingLoadingLayer : public VelkarisLoadingLayer {
public:
    void removeLoadingWindow() override
    {
        // Recorded before the base class acts, so the entry precedes whatever the base call sets
        // off.
        events().push_back("removeLoadingWindow");
        VelkarisLoadingLayer::removeLoadingWindow();
    }
};

// The dialogs the layer has shown so far.
std::string shownDialogs()
{
    // Joins the texts with " | ", so a dialog shown twice reads "a | b" and fails an exact
    // comparison. It covers what the trace has gathered since it was last cleared.
    std::string texts;
    for (const std::string& text : eng::Trace::getInstance()->getTexts("dialog")) {
        texts += (texts.empty() ? "" : " | ") + text;
    }
    return texts;
}

// Two managers declared as every screen's manager is: one whose answer is
// an object (a dictionary accepted), one whose answer is rows (at least one
// row accepted, sent with a tag of its own).
class EndProbeNetworkManagerDelegate {
public:
    virtual void onHttpJsonRequestSuccess_EndProbeNetworkManager(HttpDataNewTutorialEndTutorialNormalResponse* r) = 0;
    virtual void onHttpJsonRequestFailed_EndProbeNetworkManager(int statusCode) = 0;

protected:
    // Protected and not virtual: nobody can delete a screen through this interface, so the
    // manager's side cannot end up owning it.
    ~EndProbeNetworkManagerDelegate() = default;
};

// The class passes itself as the first template argument, which lets the base find the two
// constants below at compile time.
class EndProbeNetworkManager
    : public VelkarisRequestNetworkManager<EndProbeNetworkManager, EndProbeNetworkManagerDelegate,
                                           HttpJsonNewTutorialEndTutorial,
                                           HttpDataNewTutorialEndTutorialNormalResponse> {
public:
    // Pointers to the delegate's members say which operation serves which outcome. As the
    // operation names contain the manager's name, one screen can implement several delegates
    // without a clash.
    static constexpr auto kSuccess = &EndProbeNetworkManagerDelegate::onHttpJsonRequestSuccess_EndProbeNetworkManager;
    static constexpr auto kFailure = &EndProbeNetworkManagerDelegate::onHttpJsonRequestFailed_EndProbeNetworkManager;
};

class RowsProbeNetworkManagerDelegate {
public:
    virtual void onHttpJsonRequestSuccess_RowsProbeNetworkManager(HttpDataDeleteImageArrayResponse* r) = 0;
    virtual void onHttpJsonRequestFailed_RowsProbeNetworkManager(int statusCode) = 0;

protected:
    ~RowsProbeNetworkManagerDelegate() = default;
};

class RowsProbeNetworkManager
    : public VelkarisRequestNetworkManager<RowsProbeNetworkManager, RowsProbeNetworkManagerDelegate,
                                           HttpJsonDeleteImage, HttpDataDeleteImageArrayResponse> {
public:
    static constexpr auto kSuccess =
        &RowsProbeNetworkManagerDelegate::onHttpJsonRequestSuccess_RowsProbeNetworkManager;
    static constexpr auto kFailure = &RowsProbeNetworkManagerDelegate::onHttpJsonRequestFailed_RowsProbeNetworkManager;
    // Replaces the tag for this manager. A successful answer that comes back under a different
    // string is dropped, as the test with foreign tags shows.
    static std::string getTag() { return "rowsprobe"; }
};

// The screen: it owns the responses it is given.
class ProbeScreen : public EndProbeNetworkManagerDelegate, public RowsProbeNetworkManagerDelegate {
public:
    void onHttpJsonRequestSuccess_EndProbeNetworkManager(HttpDataNewTutorialEndTutorialNormalResponse* r) override
    {
        events().push_back("success result_type=" + std::to_string(r->getResultType()));
        // Takes ownership and frees the response kept from an earlier run, if there is one.
        m_end.reset(r);
    }
    void onHttpJsonRequestFailed_EndProbeNetworkManager(int statusCode) override { failed(statusCode); }
    void onHttpJsonRequestSuccess_RowsProbeNetworkManager(HttpDataDeleteImageArrayResponse* r) override
    {
        events().push_back("success rows=" + std::to_string(r->getDictsSize()));
        m_rows.reset(r);
    }
    void onHttpJsonRequestFailed_RowsProbeNetworkManager(int statusCode) override { failed(statusCode); }

private:
    // The dialog must already be up when the screen hears of the failure.
    void failed(int statusCode)
    {
        // The dialogs are read at the moment of the call. A dialog that came up later would leave
        // the entry ending in "after " and break the comparison.
        events().push_back("failed " + std::to_string(statusCode) + " after " + shownDialogs());
    }

    std::unique_ptr<HttpDataNewTutorialEndTutorialNormalResponse> m_end;
    std::unique_ptr<HttpDataDeleteImageArrayResponse> m_rows;
};

const char kRetry[] = "接続に失敗しました。再接続しますか？";

class VelkarisRequestNetworkManagerTest : public ApiFixture {
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) {
            return;
        }
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        eng::FileUtils::getInstance()->setSearchPaths({});
        corvane::CommonAnimationManager::getInstance()->init(false);
        eng::Scene* scene = eng::Scene::create();
        director->runWithScene(scene);
        pumpFrames(1);
        m_layer = eng::createObject<RecordingLoadingLayer>(0);
        ASSERT_NE(m_layer, nullptr);
        // With this option the layer is hidden on removal and stays usable through m_layer: the
        // first test reads isVisible() after the removal and hands the same layer to a second run.
        m_layer->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
        scene->addChild(m_layer, 100);
        // Cleared last, so that nothing recorded while the scene was being built counts as part of
        // a test.
        eng::Trace::getInstance()->clear();
        events().clear();
    }

    void TearDown() override
    {
        ApiFixture::TearDown();
        ui::LayoutAnimationManager::getInstance()->releaseActions();
        eng::Director::getInstance()->reset();
        // The pool comes last so that objects the earlier steps leave to it are let go as well.
        eng::AutoreleasePool::getInstance()->clear();
    }

    // The screen's side of a run: getInstance, init, delegate, layer, execute.
    template <class Manager, class... Arguments>
    void run(Arguments... arguments)
    {
        Manager* manager = Manager::getInstance();
        // An ASSERT in this helper leaves only the helper. The calling test goes on and stops at
        // its own wait for events. Since getInstance() gives the shared manager, every run sets it
        // up again.
        ASSERT_TRUE(manager->init());
        manager->setDelegate(&m_screen);
        manager->setLoadingLayer(m_layer);
        manager->execute(arguments...);
    }

    bool waitForEvents(size_t count)
    {
        // Waits for at least this many events; surplus ones are left to the comparisons that
        // follow.
        return pumpUntil([count] { return events().size() >= count; });
    }

    RecordingLoadingLayer* m_layer = nullptr;
    ProbeScreen m_screen;
};

TEST_F(VelkarisRequestNetworkManagerTest, AcceptedAnswerClosesTheLayerThenReportsTheResponse)
{
    run<EndProbeNetworkManager>();
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow", "success result_type=1"}));
    EXPECT_FALSE(m_layer->isVisible());
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_EQ(onlyRecord("tutorial/end_tutorial").getField("json_data"), "{}");

    run<RowsProbeNetworkManager>();
    // The list still holds the two events of the first run, so the second run's are at 2 and 3.
    ASSERT_TRUE(waitForEvents(4));
    EXPECT_EQ(events()[2], "removeLoadingWindow");
    EXPECT_EQ(events()[3], "success rows=8");
}

// Refused answers and failed transfers: the layer's dialog for the status
// first, then the screen's failure operation with the same status.
TEST_F(VelkarisRequestNetworkManagerTest, FailuresShowTheDialogOfTheirStatusThenReportIt)
{
    // 412 and 503 have dialogs of their own that name the code, while the other rows get the retry
    // question. A refused answer keeps the status 200 it came with, and a closed connection
    // reports 0 because no status was received.
    const struct {
        gameserver::Fault fault;
        bool rows;
        std::string expected;
    } rows[] = {
        {gameserver::Fault::status(412), false, "failed 412 after バージョンアップが必要です(ErrorCode:412)"},
        {gameserver::Fault::status(503), false, "failed 503 after ただいまメンテナンス中です(ErrorCode:503)"},
        {gameserver::Fault::status(500), false, std::string("failed 500 after ") + kRetry},
        {gameserver::Fault::status(404), true, std::string("failed 404 after ") + kRetry},
        // Answered with 200, but not an object / no rows: refused.
        {gameserver::Fault::notJson(), false, std::string("failed 200 after ") + kRetry},
        {gameserver::Fault::nonStringScalar(), false, std::string("failed 200 after ") + kRetry},
        {gameserver::Fault::emptyArray(), true, std::string("failed 200 after ") + kRetry},
        {gameserver::Fault::nonStringScalar(), true, std::string("failed 200 after ") + kRetry},
        {gameserver::Fault::closeConnection(), true, std::string("failed 0 after ") + kRetry},
    };
    for (const auto& row : rows) {
        const char* path = row.rows ? "device/api/delete_image_info" : "tutorial/end_tutorial";
        // A fault is tied to a path, so this must be the path the manager chosen below asks for.
        server().setFault(path, row.fault);
        // Without this the dialogs of earlier rows would be joined in front of this row's text.
        eng::Trace::getInstance()->clear();
        events().clear();
        if (row.rows) {
            run<RowsProbeNetworkManager>();
        } else {
            run<EndProbeNetworkManager>();
        }
        ASSERT_TRUE(waitForEvents(1)) << row.expected;
        // Two more frames give an unwanted second event time to appear. The comparison with a
        // one-element list then also proves that removeLoadingWindow was not called.
        pumpFrames(2);
        EXPECT_EQ(events(), std::vector<std::string>{row.expected});
        EXPECT_TRUE(m_layer->isVisible()) << row.expected;
        server().clearFaults();
    }
}

TEST_F(VelkarisRequestNetworkManagerTest, AnswerToATagNotSentIsIgnoredButAFailureIsNot)
{
    RowsProbeNetworkManager* manager = RowsProbeNetworkManager::getInstance();
    manager->setDelegate(&m_screen);
    manager->setLoadingLayer(m_layer);
    // Sends a request past the manager's own execute() but with the manager as its delegate, so
    // its tag is one the manager did not send.
    HttpJsonDeleteImage* stranger = HttpJsonDeleteImage::create();
    stranger->setDelegate(manager);
    // Differs from "rowsprobe" in case alone, so the tags must be compared exactly.
    stranger->execute("RowsProbe");
    // No event is expected, so there is none to wait for. The wait is on the client instead, and
    // the extra frames give a wrong report the chance to show.
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_TRUE(m_layer->isVisible());

    server().setFault("device/api/delete_image_info", gameserver::Fault::status(503));
    stranger = HttpJsonDeleteImage::create();
    stranger->setDelegate(manager);
    // This tag is foreign too, yet the failure gets through: the tag decides about accepted
    // answers, not about failures.
    stranger->execute("other");
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events(), std::vector<std::string>{"failed 503 after ただいまメンテナンス中です(ErrorCode:503)"});
}

// "はい" makes the screen run the manager again: a new request, the same
// arguments, and this time the answer is accepted.
TEST_F(VelkarisRequestNetworkManagerTest, RetryAfterAFailureSendsANewRequest)
{
    gameserver::Fault once = gameserver::Fault::status(500);
    // The fault is served a single time: the first request gets 500 and the second the normal
    // answer.
    once.setTimes(1);
    server().setFault("device/api/delete_image_info", once);
    run<RowsProbeNetworkManager>();
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events()[0], std::string("failed 500 after ") + kRetry);
    run<RowsProbeNetworkManager>();
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(events()[1], "removeLoadingWindow");
    EXPECT_EQ(events()[2], "success rows=8");
    const std::vector<gameserver::RequestRecord> records = server().getRecords("device/api/delete_image_info");
    // Two records prove that the second run went to the server again.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].getField("json_data"), records[1].getField("json_data"));
    EXPECT_NE(records[0].getHeader("Timestamp"), "");
}

TEST(VelkarisNetworkFunctionTest, AppFinishesForItsFourStatuses)
{
    for (int code : {400, 401, 404, 1000}) {
        EXPECT_TRUE(VelkarisNetworkFunction::isAppFinish(code)) << code;
    }
    // 999 and 1001 enclose 1000 and -400 mirrors 400, so neither a range check nor a comparison
    // that ignores the sign would pass.
    for (int code : {0, 200, 403, 412, 500, 503, 999, 1001, -400}) {
        EXPECT_FALSE(VelkarisNetworkFunction::isAppFinish(code)) << code;
    }
}

} // namespace
