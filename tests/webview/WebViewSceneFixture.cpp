/*
 * Brings the home scene up on a fresh stage against local server URLs, waits until its first
 * requests are answered, then wipes what start-up recorded. The order in SetUp matters: the
 * configuration precedes the scene, and the records are cleared after the requests have ended. The
 * helpers then drive the scene by frames, hand-backs and taps, and read the Java call record, the
 * log and the view.
 */
#include "webview/WebViewSceneFixture.h"

#include "support/ActivityTouchRouting.h"
#include "support/CheckedRun.h"
#include "support/JavaCallRecord.h"
#include "support/JavaSideSettings.h"
#include "support/ScreenStage.h"

#include "api/SingletonUserCache.h"
#include "app/EAGLViewIF.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/http/HttpClient.h"
#include "platform/webview/WebView.h"
#include "webview/WebViewScene.h"

void WebViewSceneFixture::SetUp()
{
    // The macro returns from SetUp before a server or stage exists. TearDown still runs for a
    // skipped test, which is why it checks IsSkipped.
    if (!javatest::isCheckedChild()) {
        GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
    }
    // Loaded once per process because of the static; a non-empty result is the error text.
    static const std::string javaSide = javatest::loadJavaSideSettings();
    ASSERT_TRUE(javaSide.empty()) << javaSide;
    ServerFixture::SetUp();
    // A fatal assertion in the base class returns from the base SetUp alone, so this one has to
    // stop itself.
    if (HasFatalFailure()) {
        return;
    }
    screentest::setUpStage();
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(1080.0f, 1920.0f);

    m_webRoot = rootUrl() + "web/";
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setWebViewRootUrl(m_webRoot);
    config->setWebApiRootUrl(rootUrl());
    config->setMediaRootUrl(server().getMediaRootUrl());
    config->setBakMediaRootUrl(rootUrl() + "static/img/");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();

    velkaris::IF::EAGLViewIF::removeAll();
    velkaris::IF::EAGLViewIF::setTouchEvent(false);
    eng::Scene* scene = velkaris::WebViewScene::createScene(m_webRoot, true);
    director->runWithScene(scene);
    m_home = velkaris::WebViewScene::getInstance();
    ASSERT_NE(m_home, nullptr);
    ASSERT_EQ(m_home->getParent(), scene);
    view()->setManualLoading(true);
    frame();
    // The header's first request has been answered.
    ASSERT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
    runFor(0.3);
    // And the leader picture it then asked for.
    ASSERT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
    javatest::takeCalls();
    eng::Log::getInstance()->clear();
    eng::AudioEngine::getInstance()->reset();
    server().clearRecords();
}

void WebViewSceneFixture::TearDown()
{
    if (!IsSkipped()) {
        // EXPECT, not ASSERT: the stage and the server must come down even when a request is still
        // pending.
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
        screentest::tearDownStage();
        velkaris::IF::EAGLViewIF::removeAll();
        javatest::takeCalls();
        ServerFixture::TearDown();
    }
}

web::WebView* WebViewSceneFixture::view() const { return m_home != nullptr ? m_home->getWebView() : nullptr; }

void WebViewSceneFixture::frame() { screentest::frame(); }

void WebViewSceneFixture::runFor(double seconds) { screentest::runFor(seconds); }

void WebViewSceneFixture::handBack(int type, const std::string& query)
{
    // Fits just those types that load a remote page, as finishLoading is expected to find a load
    // to end.
    m_home->onCallbackFromKanvoSceneToWebView(static_cast<velkaris::WebViewScene::LoadType>(type), query);
    EXPECT_TRUE(view()->finishLoading());
    frame();
}

std::string WebViewSceneFixture::loading() const { return view()->getLoadingUrl(); }

std::vector<std::vector<std::string>> WebViewSceneFixture::javaCalls() { return javatest::takeCalls(); }

bool WebViewSceneFixture::webTakesTouches() { return velkaris::IF::EAGLViewIF::getTouchEvent(); }

bool WebViewSceneFixture::logged(const std::string& line) { return screentest::logged(line); }

void WebViewSceneFixture::tapWidget(eng::Node* root, const std::string& name) { screentest::tapWidget(root, name); }

bool WebViewSceneFixture::isGameViewTouchAt(float designX, float designY)
{
    // Design y counts from the bottom, frame y from the top. The design centre (320, 568) becomes
    // 320 * 1.6875 = 540 and (1136 - 568) * 1.6901 = 960, the frame centre.
    const float scaleX = 1080.0f / 640.0f;
    const float scaleY = 1920.0f / 1136.0f;
    return javatest::isGameViewTouch(designX * scaleX, (1136.0f - designY) * scaleY);
}
