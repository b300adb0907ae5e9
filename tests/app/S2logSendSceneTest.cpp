#include "store/S2logFixture.h"
#include "support/RecordingSceneFlow.h"

#include "api/managers/S2LogUploadNetworkManager.h"
#include "app/S2logSendScene.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/director/TransitionFade.h"
#include "platform/engine/base/Trace.h"
#include "quest/QuestMapScene.h"
#include "store/S2logModel.h"
#include "ui/KanvoSceneDelegate.h"
#include "ui/VelkarisLoadingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::S2logSendScene;
using velkaris::VelkarisLoadingLayer;

const double kFrame = 1.0 / 60;

class WebViewStandIn : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                           std::string /*query*/) override
    {
        calls.push_back(static_cast<int>(type));
    }

    std::vector<int> calls;
};

// What the screen did and when, kept past the screen's end.
struct Seen {
    std::vector<std::string> outcomes;
    double answeredAt = -1.0;
    int leaves = 0;
    double leftAt = -1.0;
    velkaris::KanvoSceneDelegate* handedOn = nullptr;
};
Seen seen;

double now() { return eng::Clock::getInstance()->now(); }

// The scene holds the quest map's screen.
bool holdsQuestMap(const eng::Scene* scene)
{
    if (scene == nullptr) {
        return false;
    }
    for (const eng::Node* child : scene->getChildren()) {
        if (dynamic_cast<const velkaris::QuestMapScene*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

bool runsQuestMap() { return holdsQuestMap(eng::Director::getInstance()->getRunningScene()); }

// The screen, noting the upload's outcomes.
class ScreenWithQuestMap : public S2logSendScene {
public:
    static ScreenWithQuestMap* create(velkaris::KanvoSceneDelegate* delegate)
    {
        return eng::createObject<ScreenWithQuestMap>(delegate);
    }

    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override
    {
        seen.outcomes.push_back("success " + std::to_string(resultType));
        seen.answeredAt = now();
        S2logSendScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(resultType);
    }
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override
    {
        seen.outcomes.push_back("failed " + std::to_string(statusCode));
        seen.answeredAt = now();
        S2logSendScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(statusCode);
    }
};

// The flow notes when the screen leaves for the quest map and with which
// delegate; the game's flow opens it.
class LeavingFlow : public RecordingSceneFlow {
public:
    bool openQuestMapAfterRecords(velkaris::KanvoSceneDelegate* delegate) override
    {
        ++seen.leaves;
        seen.leftAt = now();
        seen.handedOn = delegate;
        return RecordingSceneFlow::openQuestMapAfterRecords(delegate);
    }
};

class S2logSendSceneTest : public S2logFixture {
protected:
    void SetUp() override
    {
        S2logFixture::SetUp();
        seen = Seen();
    }

    void TearDown() override
    {
        seen = Seen();
        S2logFixture::TearDown();
    }

    // Runs the screen as the battle screens open it and returns it.
    template <class Screen>
    Screen* open()
    {
        eng::Scene* scene = eng::Scene::create();
        Screen* screen = Screen::create(&m_webView);
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) {
            scene->addChild(screen);
        }
        eng::Director::getInstance()->runWithScene(scene);
        return screen;
    }

    // Frames until the upload step has shown the loading layer; the virtual
    // time it took.
    static double runUntilUploadStarts(const S2logSendScene* screen)
    {
        const double start = now();
        for (int frame = 0; frame < 120 && screen->getLoadingLayer() == nullptr; ++frame) {
            pumpFrames(1);
        }
        return now() - start;
    }

    WebViewStandIn m_webView;
    LeavingFlow m_flow;
};

// 0.5 s after the screen, the upload starts under a loading layer; 0.5 s
// after the answer, a 0.5 s fade through black opens the quest map with the
// screen's delegate, the loading layer still up until then.
TEST_F(S2logSendSceneTest, UploadHalfASecondInAndQuestMapHalfASecondAfterTheAnswer)
{
    saveErrorRecord(velkaris::S2logModel::getS2logFullPath("1700000000", 0, 0, 0), "1700000000", "script error");
    ScreenWithQuestMap* screen = open<ScreenWithQuestMap>();
    ASSERT_NE(screen, nullptr);
    screen->retain();

    // Frames of 1/60 s: the step runs in the frame that reaches 0.5 s.
    const double uploadAfter = runUntilUploadStarts(screen);
    EXPECT_GE(uploadAfter, 0.5 - 1e-6);
    EXPECT_LE(uploadAfter, 0.5 + kFrame + 1e-6);
    VelkarisLoadingLayer* loading = screen->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getParent(), screen);
    EXPECT_EQ(loading->getLocalZOrder(), 200);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->getRequestType(), 0);
    EXPECT_EQ(loading->getRemoveOption(), VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    EXPECT_EQ(loading->getDelegate(), screen);
    EXPECT_EQ(velkaris::S2LogUploadNetworkManager::getInstance()->getDelegate(), screen);

    ASSERT_TRUE(pumpUntil([] { return seen.answeredAt >= 0.0; }));
    EXPECT_EQ(seen.outcomes, std::vector<std::string>{"success 1"});
    EXPECT_FALSE(folderExists());
    ASSERT_TRUE(pumpUntil([] { return seen.leaves > 0; }));
    // The answer comes in at the start of a frame, which the engine counts
    // towards the wait: within one frame of 0.5 s.
    EXPECT_NEAR(seen.leftAt - seen.answeredAt, 0.5, kFrame + 1e-6);
    EXPECT_EQ(seen.handedOn, &m_webView);
    EXPECT_TRUE(loading->isVisible());

    eng::Director* director = eng::Director::getInstance();
    const eng::TransitionFade* fade = dynamic_cast<eng::TransitionFade*>(director->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_EQ(fade->getFadeColor(), eng::Color3B::BLACK);
    EXPECT_TRUE(holdsQuestMap(fade->getInScene()));
    const double fadeStart = now();
    ASSERT_TRUE(pumpUntil(runsQuestMap));
    EXPECT_NEAR(now() - fadeStart, 0.5, kFrame + 1e-6);
    EXPECT_EQ(seen.leaves, 1);
    EXPECT_TRUE(m_webView.calls.empty());

    EXPECT_FALSE(eng::Log::getInstance()->contains("S2logSendScene destructor"));
    screen->release();
    EXPECT_TRUE(eng::Log::getInstance()->contains("S2logSendScene destructor"));
}

// A refused upload moves on all the same, without a dialog, and keeps the
// records; this build has no quest map, which the screen says.
TEST_F(S2logSendSceneTest, ARefusedUploadMovesOnWithoutADialog)
{
    saveErrorRecord(velkaris::S2logModel::getS2logFullPath("1700000000", 0, 0, 0), "1700000000", "script error");
    server().setFault("s2log/quest/battle/set_data", gameserver::Fault::status(503));
    S2logSendScene* screen = open<S2logSendScene>();
    ASSERT_NE(screen, nullptr);
    runUntilUploadStarts(screen);
    ASSERT_NE(screen->getLoadingLayer(), nullptr);
    // On to the quest map without a dialog, the records kept for a later upload.
    ASSERT_TRUE(pumpUntil(runsQuestMap));
    EXPECT_TRUE(folderExists());
    EXPECT_EQ(server().getRecords("s2log/quest/battle/set_data").size(), 1u);
    EXPECT_TRUE(eng::Trace::getInstance()->getTexts("dialog").empty());
}

// A give-up and an answer both arriving leave once.
TEST_F(S2logSendSceneTest, TwoOutcomesLeaveOnce)
{
    ScreenWithQuestMap* screen = open<ScreenWithQuestMap>();
    ASSERT_NE(screen, nullptr);
    runUntilUploadStarts(screen);
    screen->onReconnectCancelled(0);
    ASSERT_TRUE(pumpUntil([] { return !seen.outcomes.empty(); }));
    ASSERT_TRUE(pumpUntil(runsQuestMap));
    pumpFrames(60);
    EXPECT_EQ(seen.leaves, 1);
}

// A screen that goes before the answer arrives is not called by it.
TEST_F(S2logSendSceneTest, AScreenGoneBeforeTheAnswerHearsNothing)
{
    saveErrorRecord(velkaris::S2logModel::getS2logFullPath("1700000000", 0, 0, 0), "1700000000", "script error");
    hold("s2log/quest/battle/set_data");
    ScreenWithQuestMap* screen = open<ScreenWithQuestMap>();
    ASSERT_NE(screen, nullptr);
    runUntilUploadStarts(screen);
    ASSERT_NE(screen->getLoadingLayer(), nullptr);

    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    ASSERT_TRUE(pumpUntil([] { return eng::Log::getInstance()->contains("S2logSendScene destructor"); }));
    EXPECT_EQ(velkaris::S2LogUploadNetworkManager::getInstance()->getDelegate(), nullptr);
    release("s2log/quest/battle/set_data");
    ASSERT_TRUE(pumpUntil([] { return !folderExists(); }));
    pumpFrames(60);
    EXPECT_TRUE(seen.outcomes.empty());
    EXPECT_EQ(seen.leaves, 0);
}

} // namespace
