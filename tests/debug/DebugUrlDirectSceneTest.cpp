/*
 * Runs the debug URL page and its network manager against the fixture's server. Outcomes turns
 * each delegate call into a short text, so the result of a whole exchange compares as one list of
 * strings. The page tests tap and type on an opened scene and then read what the server recorded,
 * while outcomeOf goes straight to the manager without a page. The manager is a singleton that
 * outlives a test, so the recorder has to be taken back from it at the end.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "debug/DebugUrlDirectNetworkManager.h"
#include "debug/DebugUrlDirectScene.h"
#include "debug/HttpDataDebugUrlDirectRequest.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/ui/EditBox.h"
#include "tools/gameserver/Fault.h"
#include "ui/VelkarisLoadingLayer.h"

#include <string>
#include <vector>

namespace {

using velkaris::DebugUrlDirectNetworkManager;
using velkaris::DebugUrlDirectScene;

class Outcomes : public velkaris::DebugUrlDirectNetworkManagerDelegate {
public:
    void onHttpJsonRequestSuccess_DebugUrlDirectNetworkManager(int resultType) override
    {
        calls.push_back("success " + std::to_string(resultType));
    }
    // The number here is the HTTP status, while the success line carries the result type. An
    // answer that arrives well but is refused for its result type therefore reads "failure 200".
    void onHttpJsonRequestFailed_DebugUrlDirectNetworkManager(int statusCode) override
    {
        calls.push_back("failure " + std::to_string(statusCode));
    }

    std::vector<std::string> calls;
};

// Finds the overlay by its type among the direct children of the page only; one placed deeper in
// the tree would not be found.
bool hasLoadingLayer(const eng::Node* page)
{
    for (const eng::Node* child : page->getChildren()) {
        if (dynamic_cast<const velkaris::VelkarisLoadingLayer*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

class DebugUrlDirectSceneTest : public DebugServerFixture {
protected:
    void TearDown() override
    {
        if (!IsSkipped()) {
            // The wait comes first so that a late answer still finds a living recorder. Only then
            // is the delegate withdrawn, because m_outcomes dies with the test object while the
            // manager stays.
            EXPECT_TRUE(waitForClient());
            DebugUrlDirectNetworkManager::getInstance()->forgetDelegate(&m_outcomes);
        }
        DebugServerFixture::TearDown();
    }

    // The manager's outcome for the answer of that path.
    std::vector<std::string> outcomeOf(const std::string& path)
    {
        // Several outcomes are asked for within one test, so the calls of the previous request
        // must not be counted again.
        m_outcomes.calls.clear();
        DebugUrlDirectNetworkManager* manager = DebugUrlDirectNetworkManager::getInstance();
        manager->init();
        manager->setDelegate(&m_outcomes);
        manager->setLoadingLayer(nullptr);
        manager->execute(rootUrl() + path);
        // An expectation that ends the function cannot be used in one that returns a value. If no
        // answer comes, the list stays empty and the caller's comparison fails as well.
        EXPECT_TRUE(waitForCalls(m_outcomes));
        return m_outcomes.calls;
    }

    Outcomes m_outcomes;
};

TEST_F(DebugUrlDirectSceneTest, OpeningThePageSendsTheTestParameterToTheBareRootAfterPointEightSeconds)
{
    DebugUrlDirectScene* page = debugtest::openPage<DebugUrlDirectScene>(DebugUrlDirectScene::createScene());
    ASSERT_NE(page, nullptr);
    // The two runs bracket the delay of 0.8 s: nothing may be sent by 0.75 s, and the request must
    // be out by 0.85 s.
    screentest::runFor(0.75);
    EXPECT_TRUE(server().getRecords().empty());
    screentest::runFor(0.1);
    ASSERT_TRUE(waitForClient());
    const std::vector<gameserver::RequestRecord> records = server().getRecords("");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getField("json_data"), "{\"test_id\":\"1\"}");
    EXPECT_FALSE(records[0].hasField("key"));
    EXPECT_TRUE(records[0].hasHeader("Uiid"));
    EXPECT_EQ(page->getLastUrl(), rootUrl());
    EXPECT_TRUE(screentest::logged("HttpDataDebugUrlDirectRequest destructor"));
    // The root has no document: the failure, and the overlay goes without a question.
    screentest::frame();
    EXPECT_FALSE(hasLoadingLayer(page));
}

TEST_F(DebugUrlDirectSceneTest, ATypedPathIsCutAtThirtySixCharactersAndSentWithEachTap)
{
    DebugUrlDirectScene* page = debugtest::openPage<DebugUrlDirectScene>(DebugUrlDirectScene::createScene());
    ASSERT_NE(page, nullptr);
    // Lets the page's own opening request go out and be answered, so that its overlay is gone
    // before the tap and cannot be taken for the one checked later.
    screentest::runFor(0.9);
    ASSERT_TRUE(waitForClient());
    screentest::frame();
    auto* box = dynamic_cast<ui::EditBox*>(page->getChildByTag(DebugUrlDirectScene::kEditBoxTag));
    ASSERT_NE(box, nullptr);
    screentest::tap(debugtest::centreOf(box));
    ASSERT_EQ(ui::EditBox::getEditing(), box);
    // The text has 46 characters, 30 up to the equals sign and 16 after it. A limit of 36
    // therefore keeps six of the digits, 012345.
    box->insertText("kanvo_debug/appli_get?padding=0123456789abcdef");
    box->closeKeyboard();
    EXPECT_EQ(box->getText(), "kanvo_debug/appli_get?padding=012345");
    box->setText("kanvo_debug/appli_get");
    // The button, in its menu scaled twice about the middle of the screen.
    screentest::tap(eng::Vec2(320.0f, 568.0f));
    // Must be looked at before the wait below, since the answer takes the overlay away again.
    EXPECT_TRUE(hasLoadingLayer(page)) << "the overlay while the request runs";
    ASSERT_TRUE(waitForClient());
    screentest::frame();
    EXPECT_EQ(server().getRecords("kanvo_debug/appli_get").size(), 1u);
    EXPECT_EQ(page->getLastUrl(), rootUrl() + "kanvo_debug/appli_get");
    EXPECT_FALSE(hasLoadingLayer(page));
}

TEST_F(DebugUrlDirectSceneTest, OnlyAResultTypeOfOneIsASuccess)
{
    // The answer is good JSON with status 200, so the failure can only come from the result type
    // that is not there.
    replaceDocuments({{"api/kanvo_debug/appli_get.json", "{\"message\":\"no result here\"}"}});
    EXPECT_EQ(outcomeOf("kanvo_debug/appli_get"), std::vector<std::string>{"failure 200"})
        << "a missing result type is 0, not a success";
    replaceDocuments({{"api/kanvo_debug/appli_get.json", "{\"result_type\":\"1\"}"}});
    EXPECT_EQ(outcomeOf("kanvo_debug/appli_get"), std::vector<std::string>{"success 1"});
    server().setFault("kanvo_debug/appli_get", gameserver::Fault::resultType("0"));
    EXPECT_EQ(outcomeOf("kanvo_debug/appli_get"), std::vector<std::string>{"failure 200"});
    server().setFault("kanvo_debug/appli_get", gameserver::Fault::notJson());
    EXPECT_EQ(outcomeOf("kanvo_debug/appli_get"), std::vector<std::string>{"failure 200"});
    server().setFault("kanvo_debug/appli_get", gameserver::Fault::status(500));
    EXPECT_EQ(outcomeOf("kanvo_debug/appli_get"), std::vector<std::string>{"failure 500"});
    // Without a fault set, the 404 below comes from the path itself having no document.
    server().clearFaults();
    EXPECT_EQ(outcomeOf("no/such/path"), std::vector<std::string>{"failure 404"});
}

TEST_F(DebugUrlDirectSceneTest, TheParameterObjectNamesAPathTheToolDoesNotUse)
{
    velkaris::HttpDataDebugUrlDirectRequest request;
    request.init();
    // The object names this path, yet the opening test finds the same JSON posted to the bare
    // root.
    EXPECT_EQ(request.getPath(), "kanvo_debug/appli_get");
    EXPECT_EQ(request.getJson(), "{\"test_id\":\"1\"}");
}

TEST_F(DebugUrlDirectSceneTest, APageClosedBeforeTheAnswerNeverHearsIt)
{
    // The answer is held back before the page opens. 0.9 s is past the sending delay, so the
    // request is on its way when the scene is replaced.
    hold("");
    eng::Director::getInstance()->runWithScene(DebugUrlDirectScene::createScene());
    screentest::runFor(0.9);
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    screentest::frame();
    EXPECT_TRUE(screentest::logged("DebugUrlDirectScene destructor"));
    // Released only after the page is known to be destroyed. The answer then arrives with no page
    // left, and the test passes if the run survives it; the one record shows that the request was
    // really sent.
    release("");
    EXPECT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords("").size(), 1u);
}

} // namespace
