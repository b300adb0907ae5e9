#include "webview/WebViewSceneFixture.h"

#include "api/SingletonUserCache.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/http/HttpClient.h"
#include "platform/webview/WebView.h"
#include "webview/WebViewFooterLayer.h"
#include "webview/WebViewHeaderLayer.h"
#include "webview/WebViewLoadingLayer.h"
#include "webview/WebViewScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Calls = std::vector<std::vector<std::string>>;

// Pages call the home screen while my page is shown.
class WebViewSceneBridgeTest : public WebViewSceneFixture {
protected:
    void SetUp() override
    {
        WebViewSceneFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        velkaris::SingletonUserCache::getInstance()->setTutorialCompleteFlag(1);
        handBack(2);
        javaCalls();
        eng::Log::getInstance()->clear();
        eng::AudioEngine::getInstance()->reset();
    }

    void send(const std::string& message) { view()->sendMessage(message); }
    // The native screen a change opened goes, its requests over, and my page
    // shows again.
    void leaveNativeScreen()
    {
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
        eng::Director::getInstance()->popScene();
        frame();
        showPage(webRoot() + "mypage");
    }
    // A page of that address is shown (the page navigated there by itself).
    void showPage(const std::string& url)
    {
        view()->followLink(url);
        ASSERT_TRUE(view()->finishLoading());
        frame();
        javaCalls();
        eng::Log::getInstance()->clear();
    }
    static Calls launched()
    {
        Calls opened;
        for (const auto& call : javaCalls()) {
            if (!call.empty() && call[0] == "launchUrl") {
                opened.push_back(call);
            }
        }
        return opened;
    }
    static Strings sounds()
    {
        Strings played;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            if (call.compare(0, 4, "play") == 0) {
                played.push_back(call);
            }
        }
        return played;
    }
    bool headerRequested() const { return logged("Http Request URL: " + rootUrl() + "user/json/get_header"); }
    static int linesWith(const std::string& fragment)
    {
        int count = 0;
        for (const std::string& line : eng::Log::getInstance()->getLines()) {
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    velkaris::WebViewHeaderLayer* header() const { return home()->getHeaderLayer(); }
    eng::Node* headerChild(const char* name) const { return header()->getLayout()->getChildByName(name); }
};

TEST_F(WebViewSceneBridgeTest, EachMethodActsAtOnceOrAfterItsDelay)
{
    const std::string shop = "https://shop.example.com/campaign?id=7";
    const struct {
        std::string message;
        double delay;
        std::function<bool()> happened;
    } cases[] = {
        {"android://browser_execute({\"url\":\"" + shop + "\"})", 0.8,
         [&] { return launched() == Calls({{"launchUrl", shop}}); }},
        {"android://open_app({\"app\":\"http://app.example.com/open\"})", 0.8,
         [] { return launched() == Calls({{"launchUrl", "http://app.example.com/open"}}); }},
        {"android://scene_execute({\"scene\":\"menu\"})", 0.8, [] { return !webTakesTouches(); }},
        {"android://scene_execute({\"scene\":\"quest_area\"})", 0.8,
         [] { return eng::Director::getInstance()->getSceneStackDescription() == "[WebViewScene, QuestMapScene]"; }},
        {"android://scene_execute({\"scene\":\"tutorial\"})", 0.8,
         [] { return velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint() == 1; }},
        {"android://update_user_info({})", 0.0, [this] { return headerRequested(); }},
        {"android://start_bgm_sound({\"sound_name\":\"quest\"})", 0.0,
         [] { return sounds().size() == 1 && sounds()[0].find("playBackgroundMusic bgm/quest.ogg") == 0; }},
        {"android://start_effect_sound({\"sound_name\":\"hit\"})", 0.0,
         [] { return sounds().size() == 1 && sounds()[0].find("playEffect se/hit.ogg") == 0; }},
        {"android://start_voice_sound({\"sound_name\":\"v01\"})", 0.0,
         [] { return sounds().size() == 1 && sounds()[0].find("playEffect voice/v01.ogg") == 0; }},
        {"android://update_display({\"footer\":\"0\"})", 0.0,
         [this] { return !home()->getFooterLayer()->getLayout()->isVisible(); }},
        {"android://browser({\"back\":\"1\"})", 0.5, [this] { return loading() == webRoot() + "mypage"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Leave room for a back step: my page, then gacha.
        if (view()->getCurrentUrl() != webRoot() + "gacha") {
            showPage(webRoot() + "gacha");
        }
        home()->getFooterLayer()->setFooterVisible(true);
        velkaris::SingletonUserCache::getInstance()->setTutorialSavePoint(0);
        eng::AudioEngine::getInstance()->reset();

        send(c.message);
        if (c.delay > 0.0) {
            runFor(c.delay - 0.1);
            EXPECT_FALSE(c.happened());
            runFor(0.15);
        }
        EXPECT_TRUE(c.happened());
        EXPECT_TRUE(logged("javascript message=" + c.message));
        if (eng::Director::getInstance()->getSceneStack().size() > 1) {
            // The native screen opened goes back to my page, as its footer would.
            EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
            eng::Director::getInstance()->popScene();
            frame();
            handBack(2);
        }
        EXPECT_TRUE(pumpUntil([] { return true; }));
        if (view()->isLoading()) {
            ASSERT_TRUE(view()->finishLoading());
        }
        home()->onClickWebViewMenuButton(static_cast<velkaris::WebViewScene::LoadType>(0), "");
        eng::Log::getInstance()->clear();
    }
}

TEST_F(WebViewSceneBridgeTest, TheMatchedCallIsEchoedAndACallWithoutParameterIsOnlyLogged)
{
    testing::internal::CaptureStdout();
    send("android://update_user_info({})");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "android://update_user_info({})\n");
    EXPECT_TRUE(logged("json method:=update_user_info parameter:{}"));
    EXPECT_TRUE(headerRequested());

    eng::Log::getInstance()->clear();
    testing::internal::CaptureStdout();
    send("android://update_user_info()");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(logged("javascript message=android://update_user_info()"));
    EXPECT_FALSE(logged("json method:="));
    EXPECT_FALSE(headerRequested());

    send("android://no_such_method({})");
    EXPECT_TRUE(logged("javascript method unknown: no_such_method"));
    send("android://start_effect_sound([\"hit\"])");
    EXPECT_TRUE(logged("javascript parameter is not a JSON object: [\"hit\"]"));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(WebViewSceneBridgeTest, BarsFollowTheDisplayCall)
{
    const struct {
        const char* parameter;
        bool header, back, reload, footer, refresh;
    } cases[] = {
        {"{\"footer\":\"0\"}", true, true, true, false, false},
        {"{\"header\":\"0\"}", false, true, true, true, false},
        {"{\"header\":\"1\",\"href\":\"/tutorial\"}", true, false, false, true, true},
        {"{\"header\":\"1\",\"href\":\"/tutorial/v2\",\"footer\":\"1\"}", true, true, true, true, true},
        {"{\"header\":\"2\",\"footer\":\"2\"}", true, true, true, true, false},
        {"{\"header\":\"yes\",\"footer\":\"\"}", true, true, true, true, false},
        {"{}", true, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        header()->setHeaderVisible(true);
        header()->showHeaderBackButton();
        header()->showHeaderReloadButton();
        home()->getFooterLayer()->setFooterVisible(true);
        eng::Log::getInstance()->clear();

        send(std::string("android://update_display(") + c.parameter + ")");
        EXPECT_EQ(header()->getLayout()->isVisible(), c.header);
        EXPECT_EQ(headerChild("back")->isVisible(), c.back);
        EXPECT_EQ(headerChild("reload")->isVisible(), c.reload);
        EXPECT_EQ(home()->getFooterLayer()->getLayout()->isVisible(), c.footer);
        // The header's data is fetched again 0.3 s after it is shown.
        runFor(0.25);
        EXPECT_FALSE(headerRequested());
        runFor(0.1);
        EXPECT_EQ(headerRequested(), c.refresh);
        EXPECT_TRUE(pumpUntil([] { return true; }));
    }
}

TEST_F(WebViewSceneBridgeTest, APagesBackLinkStepsBackOnlyWhereTheBackRulesAllow)
{
    const std::string back = "android://browser({\"back\":\"1\"})";
    // The first page after start.
    send(back);
    runFor(0.6);
    EXPECT_FALSE(view()->isLoading());

    showPage(webRoot() + "gacha");
    for (const char* notBack : {"android://browser({\"back\":\"0\"})", "android://browser({})"}) {
        send(notBack);
    }
    runFor(0.6);
    EXPECT_FALSE(view()->isLoading());

    // A tutorial page before: never returned to.
    home()->loadRemoteWebView(webRoot() + "tutorial/v2");
    ASSERT_TRUE(view()->finishLoading());
    showPage(webRoot() + "ucard");
    send(back);
    runFor(0.6);
    EXPECT_FALSE(view()->isLoading());

    // An swf page before (kept in the history because it failed).
    home()->loadRemoteWebView(webRoot() + "swf/event");
    ASSERT_TRUE(view()->failLoading());
    home()->getLoadingLayer()->setVisible(false);
    showPage(webRoot() + "quest");
    send(back);
    runFor(0.6);
    EXPECT_FALSE(view()->isLoading());

    // While a page loads the web view takes no touches: nothing either.
    showPage(webRoot() + "gacha");
    view()->followLink(webRoot() + "mypage");
    send(back);
    ASSERT_TRUE(view()->finishLoading());
    runFor(0.6);
    EXPECT_FALSE(view()->isLoading());

    showPage(webRoot() + "ucard");
    send(back);
    runFor(0.6);
    EXPECT_EQ(loading(), webRoot() + "mypage");
}

TEST_F(WebViewSceneBridgeTest, OnlyPagesOnTheRootsOriginAreHeard)
{
    const std::string call = "android://start_effect_sound({\"sound_name\":\"hit\"})";
    const struct {
        std::string page;
        bool heard;
    } cases[] = {
        {webRoot() + "gacha", true},
        {rootUrl() + "event/top", true},
        {"http://127.0.0.1:1/web/mypage", false},
        {"https://" + rootUrl().substr(7) + "web/mypage", false},
        {"http://evil.example/?" + webRoot(), false},
        {"http://" + rootUrl().substr(7, rootUrl().size() - 8) + "@evil.example/web/", false},
        {"http://evil.example/" + webRoot(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        eng::AudioEngine::getInstance()->reset();
        send(call);
        EXPECT_EQ(sounds().size(), c.heard ? 1u : 0u);
        EXPECT_EQ(logged("javascript message dropped"), !c.heard);
    }

    // A page on its way from elsewhere is not ours either.
    showPage(webRoot() + "gacha");
    view()->followLink("http://evil.example/landing");
    eng::AudioEngine::getInstance()->reset();
    send(call);
    EXPECT_TRUE(sounds().empty());
    ASSERT_TRUE(view()->finishLoading());

    // Nor is the blank page shown under native screens.
    showPage(webRoot() + "gacha");
    home()->loadBlankWebView();
    frame();
    send(call);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(WebViewSceneBridgeTest, AForeignPageShownIsNotHeardWhileTheRootsPageIsOnItsWay)
{
    const std::string shop = "https://shop.example.com/";
    const std::string calls[] = {"android://start_effect_sound({\"sound_name\":\"hit\"})",
                                 "android://browser_execute({\"url\":\"" + shop + "\"})"};
    showPage("http://evil.example/landing");
    home()->onFooterMypage();
    ASSERT_EQ(loading(), webRoot() + "mypage");
    for (const std::string& call : calls) {
        send(call);
    }
    runFor(1.0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(launched().empty());
    EXPECT_EQ(linesWith("javascript message dropped: the page http://evil.example/landing is not under " + webRoot()),
              2);

    // My page has arrived: the same calls are heard.
    ASSERT_TRUE(view()->finishLoading());
    frame();
    for (const std::string& call : calls) {
        send(call);
    }
    runFor(1.0);
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_EQ(launched(), Calls({{"launchUrl", shop}}));
}

TEST_F(WebViewSceneBridgeTest, MyPageOnItsWayIsHeardAlikeAfterAPageAndAfterANativeScreen)
{
    const std::string call = "android://start_effect_sound({\"sound_name\":\"hit\"})";
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"after a page", [this] { showPage(webRoot() + "gacha"); }},
        {"after a native screen",
         [this] {
             showPage(webRoot() + "gacha");
             home()->onFooterQuest();
             frame();
             EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene, QuestMapScene]");
             EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
             eng::Director::getInstance()->popScene();
             frame();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        home()->onFooterMypage();
        ASSERT_EQ(loading(), webRoot() + "mypage");
        eng::AudioEngine::getInstance()->reset();
        eng::Log::getInstance()->clear();
        send(call);
        EXPECT_EQ(sounds().size(), 1u);
        EXPECT_FALSE(logged("javascript message dropped"));
        ASSERT_TRUE(view()->finishLoading());
        frame();
    }
}

TEST_F(WebViewSceneBridgeTest, WhatPagesSendIsLoggedAsABoundedExcerptWithItsLength)
{
    const std::string big(256 * 1024, 'x');
    const std::string messages[] = {
        "android://" + big,
        "android://start_effect_sound({\"sound_name\":\"" + big + "\"})",
        "android://browser_execute({\"url\":\"" + big + "\"})",
        "android://" + big + "({\"a\":\"1\"})",
        "android://update_user_info(" + big + ")",
    };
    for (const std::string& page : {webRoot() + "gacha?" + big, "http://evil.example/" + big}) {
        SCOPED_TRACE(page.substr(0, 30));
        eng::Log::getInstance()->clear();
        view()->followLink(page);
        ASSERT_TRUE(view()->finishLoading());
        frame();
        for (const std::string& message : messages) {
            send(message);
        }
        const std::vector<std::string> lines = eng::Log::getInstance()->getLines();
        EXPECT_GE(lines.size(), 5u);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 1200u) << line.substr(0, 80);
        }
        EXPECT_TRUE(logged("javascript message=android://xxx"));
        EXPECT_TRUE(logged("... (" + std::to_string(messages[0].size()) + " bytes)"));
    }
}

TEST_F(WebViewSceneBridgeTest, AParameterTheJsonReaderRefusesIsLoggedAndDoesNothing)
{
    std::string deep;
    for (int i = 0; i < 20000; ++i) {
        deep += "{\"url\":";
    }
    deep += "\"https://shop.example.com/\"" + std::string(20000, '}');
    const std::string messages[] = {
        "android://a(1e999)",
        "android://start_effect_sound({\"sound_name\":\"hit\",\"volume\":1e999})",
        "android://browser_execute(" + deep + ")",
        "android://browser_execute(" + std::string(101, '[') + "\"https://shop.example.com/\"" +
            std::string(101, ']') + ")",
        "android://start_effect_sound({\"sound_name\":\"hit\",})",
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message.substr(0, 60));
        eng::Log::getInstance()->clear();
        send(message);
        runFor(1.0);
        EXPECT_TRUE(sounds().empty());
        EXPECT_TRUE(launched().empty());
        EXPECT_EQ(linesWith("javascript parameter refused: "), 1);
    }
}

TEST_F(WebViewSceneBridgeTest, PagesOpenOnlyWebAddressesOutsideAndPlayOnlyPlainNames)
{
    const char* const refusedAddresses[] = {
        "android://browser_execute({\"url\":\"javascript:history.back\"})",
        "android://browser_execute({\"url\":\"file:///data/data/app/shared_prefs/keys.xml\"})",
        "android://open_app({\"app\":\"intent://scan/#Intent;scheme=zxing;end\"})",
        "android://open_app({\"app\":\"market://details?id=x\"})",
    };
    for (const char* message : refusedAddresses) {
        send(message);
    }
    // Empty addresses open nothing and say nothing.
    send("android://browser_execute({\"url\":\"\"})");
    send("android://open_app({})");
    runFor(1.0);
    EXPECT_TRUE(launched().empty());
    EXPECT_EQ(linesWith("refused, not a web address"), 4);

    const char* const refusedNames[] = {
        "android://start_bgm_sound({\"sound_name\":\"../se/click\"})",
        "android://start_effect_sound({\"sound_name\":\"/etc/passwd\"})",
        "android://start_voice_sound({\"sound_name\":\"v\\\\01\"})",
        "android://start_voice_sound({\"sound_name\":\"v\\u000101\"})",
    };
    for (const char* message : refusedNames) {
        send(message);
    }
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(linesWith("refused, not a plain sound name"), 4);

    // An empty name plays the bare folder, as pages have always had it.
    send("android://start_bgm_sound({})");
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].find("playBackgroundMusic bgm/.ogg"), 0u);
}

TEST_F(WebViewSceneBridgeTest, AScreenChangeAskedWhileOneIsPendingIsIgnored)
{
    velkaris::SingletonUserCache::getInstance()->setTutorialCompleteFlag(0);
    send("android://scene_execute({\"scene\":\"tutorial\"})");
    runFor(0.4);
    EXPECT_TRUE(home()->isSceneChangePending());
    send("android://scene_execute({\"scene\":\"quest_area\"})");
    send("android://scene_execute({\"scene\":\"tutorial\"})");
    EXPECT_EQ(linesWith("a screen change is pending"), 2);
    runFor(1.0);
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint(), 1);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene, QuestBattlePrepareScene]");
    leaveNativeScreen();

    // Once it has run, the next one is heard.
    send("android://scene_execute({\"scene\":\"quest_area\"})");
    runFor(0.9);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene, QuestBattlePrepareScene]");
    leaveNativeScreen();
    // Other values ask for nothing.
    send("android://scene_execute({\"scene\":\"gacha\"})");
    EXPECT_FALSE(home()->isSceneChangePending());
}

TEST_F(WebViewSceneBridgeTest, TheMenuChangesNoScreenSoItNeitherHoldsUpNorWaitsForOne)
{
    velkaris::SingletonUserCache* user = velkaris::SingletonUserCache::getInstance();
    user->setTutorialCompleteFlag(0);
    send("android://scene_execute({\"scene\":\"menu\"})");
    EXPECT_FALSE(home()->isSceneChangePending());
    runFor(0.2);
    send("android://scene_execute({\"scene\":\"tutorial\"})");
    EXPECT_TRUE(home()->isSceneChangePending());
    runFor(0.65);
    EXPECT_FALSE(webTakesTouches()) << "the menu's call has run";
    EXPECT_EQ(user->getTutorialSavePoint(), 0);
    runFor(0.2);
    EXPECT_EQ(user->getTutorialSavePoint(), 1);
    leaveNativeScreen();

    // Nor is a menu asked while a change is pending dropped.
    home()->onClickWebViewMenuButton(static_cast<velkaris::WebViewScene::LoadType>(0), "");
    user->setTutorialSavePoint(0);
    send("android://scene_execute({\"scene\":\"tutorial\"})");
    runFor(0.2);
    send("android://scene_execute({\"scene\":\"menu\"})");
    runFor(0.9);
    EXPECT_EQ(user->getTutorialSavePoint(), 1);
    EXPECT_FALSE(webTakesTouches());
    EXPECT_EQ(linesWith("a screen change is pending"), 0);
}

TEST_F(WebViewSceneBridgeTest, DelayedCallsAreDroppedWhenTheHomeScreenLeaves)
{
    showPage(webRoot() + "gacha");
    velkaris::SingletonUserCache::getInstance()->setTutorialCompleteFlag(0);
    send("android://browser_execute({\"url\":\"https://shop.example.com/\"})");
    send("android://scene_execute({\"scene\":\"tutorial\"})");
    send("android://update_display({\"header\":\"1\"})");
    send("android://browser({\"back\":\"1\"})");
    runFor(0.2);
    eng::Log::getInstance()->clear();
    eng::Director::getInstance()->pushScene(eng::Scene::create());
    runFor(2.0);
    eng::Director::getInstance()->popScene();
    runFor(2.0);
    EXPECT_TRUE(launched().empty());
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint(), 0);
    EXPECT_FALSE(logged("QuestBattlePrepareScene"));
    EXPECT_FALSE(headerRequested());
    EXPECT_FALSE(view()->isLoading());
    EXPECT_FALSE(home()->isSceneChangePending());

    // Back on top, pages are heard again.
    send("android://scene_execute({\"scene\":\"tutorial\"})");
    runFor(0.9);
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint(), 1);
}

} // namespace
