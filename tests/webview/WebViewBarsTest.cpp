#include "webview/WebViewSceneFixture.h"

#include "support/HeaderAnswerValues.h"

#include "api/SingletonUserCache.h"
#include "api/managers/HttpUserGetHeaderManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/util/FileUtils.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Helper.h"
#include "tools/gameserver/Fault.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/webview/WebView.h"
#include "ui/VelkarisBarUtils.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "webview/WebViewFooterLayer.h"
#include "webview/WebViewHeaderLayer.h"
#include "webview/WebViewLoadingLayer.h"
#include "webview/WebViewLoadingLayerDelegate.h"
#include "webview/WebViewMenuLayer.h"
#include "webview/WebViewScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::SingletonUserCache;
using velkaris::WebViewHeaderLayer;
using Strings = std::vector<std::string>;

class WebViewBarsTest : public WebViewSceneFixture {
protected:
    static bool requestsDone() { return eng::HttpClient::getInstance()->getPendingCount() == 0; }
    static ui::Widget* in(const eng::Node* root, const std::string& path)
    {
        return ui::Helper::seekWidgetByPath(const_cast<eng::Node*>(root), path);
    }
    static std::string textAt(const eng::Node* root, const std::string& path)
    {
        const auto* text = dynamic_cast<const ui::Text*>(in(root, path));
        return text != nullptr ? text->getString() : "(none)";
    }
    static float percentAt(const eng::Node* root, const std::string& path)
    {
        const auto* bar = dynamic_cast<const ui::LoadingBar*>(in(root, path));
        return bar != nullptr ? bar->getPercent() : -1.0f;
    }
    WebViewHeaderLayer* header() const { return home()->getHeaderLayer(); }
    ui::Widget* headerLayout() const { return header()->getLayout(); }
    velkaris::WebViewFooterLayer* footer() const { return home()->getFooterLayer(); }
    static void setCachedHeader(const std::string& name, int vitality, int maxVitality, int exp, int maxExp)
    {
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        cache->setHeaderUserName(name);
        cache->setHeaderUserLevel("3");
        cache->setHeaderVitality(vitality);
        cache->setHeaderMaxVitality(maxVitality);
        cache->setHeaderNextCurExp(exp);
        cache->setHeaderNextMaxExp(maxExp);
    }
};

TEST_F(WebViewBarsTest, TheHeaderShowsTheServersAnswerAndKeepsItInTheUserCache)
{
    // Fetched when the home screen was built (get_header.json of the stand-in).
    EXPECT_EQ(screentest::cachedHeaderValues(), screentest::standInHeaderValues(server().getMediaRootUrl()));

    EXPECT_EQ(textAt(headerLayout(), "nickname"), "テストユーザー");
    EXPECT_FLOAT_EQ(in(headerLayout(), "nickname")->getScale(), 0.85f);
    EXPECT_EQ(textAt(headerLayout(), "exp/level"), "12");
    EXPECT_FLOAT_EQ(percentAt(headerLayout(), "exp/bar"), 40.0f);
    EXPECT_FLOAT_EQ(percentAt(headerLayout(), "quest_pt/bar"), 60.0f);
    EXPECT_EQ(textAt(headerLayout(), "quest_pt/quest_pt"), "30/50");
    const auto* stamina = dynamic_cast<const ui::Text*>(in(headerLayout(), "quest_pt/quest_pt"));
    EXPECT_EQ(stamina->getOutlineSize(), 4);
    EXPECT_EQ(stamina->getOutlineColor(), eng::Color4B(0, 0, 0, 255));

    // The bars' heights on this 640-wide screen, for the request headers.
    const SingletonUserCache* cache = SingletonUserCache::getInstance();
    EXPECT_FLOAT_EQ(cache->getHeaderHeight(), 150.0f);
    EXPECT_FLOAT_EQ(cache->getFooterHeight(), 110.0f);
    EXPECT_FLOAT_EQ(headerLayout()->getPositionY(), 1136.0f - 150.0f + 45.0f);
    // Only back and reload: the native screens' switch button stays hidden.
    EXPECT_FALSE(in(headerLayout(), "switch")->isVisible());
}

TEST_F(WebViewBarsTest, BeforeAnAnswerTheHeaderShowsTheCachedValuesWithSaneBars)
{
    const struct {
        int vitality, maxVitality, exp, maxExp;
        float staminaPercent, expPercent;
        const char* staminaText;
    } cases[] = {
        {30, 50, 15, 60, 60.0f, 25.0f, "30/50"},
        // Every first start has 0/0.
        {0, 0, 0, 0, 0.0f, 0.0f, "0/0"},
        {5, 0, 7, -1, 0.0f, 0.0f, "5/0"},
        {80, 50, 61, 60, 100.0f, 100.0f, "80/50"},
        {-5, 50, -1, 60, 0.0f, 0.0f, "-5/50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staminaText);
        setCachedHeader("キャッシュ", c.vitality, c.maxVitality, c.exp, c.maxExp);
        WebViewHeaderLayer* cached = WebViewHeaderLayer::create();
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(textAt(cached->getLayout(), "nickname"), "キャッシュ");
        EXPECT_EQ(textAt(cached->getLayout(), "exp/level"), "3");
        EXPECT_EQ(textAt(cached->getLayout(), "quest_pt/quest_pt"), c.staminaText);
        EXPECT_FLOAT_EQ(percentAt(cached->getLayout(), "quest_pt/bar"), c.staminaPercent);
        EXPECT_FLOAT_EQ(percentAt(cached->getLayout(), "exp/bar"), c.expPercent);
        EXPECT_FLOAT_EQ(velkaris::VelkarisBarUtils::getPercent(c.vitality, c.maxVitality), c.staminaPercent);
        EXPECT_TRUE(pumpUntil(requestsDone));
    }

    // With nothing cached, no leader picture is asked for.
    SingletonUserCache::getInstance()->clearAll();
    WebViewHeaderLayer* empty = WebViewHeaderLayer::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(textAt(empty->getLayout(), "nickname"), "");
    const auto* proxy = dynamic_cast<corvane::CommonImageViewProxy*>(
        empty->getChildByTag(WebViewHeaderLayer::kLeaderCardProxyTag));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->getFetchCount(), 0u);
    EXPECT_TRUE(pumpUntil(requestsDone));
}

TEST_F(WebViewBarsTest, ACachedLeaderPictureIsShownWithoutAFetch)
{
    const std::string address = server().getMediaRootUrl() + "box/beast_80.png";
    // Not cached: asked of the media host.
    corvane::FileUtils::removeImageCache(address);
    header()->HeaderDataSetting();
    EXPECT_TRUE(pumpUntil(requestsDone));
    EXPECT_EQ(server().getRecords("media/box/beast_80.png").size(), 1u);

    std::vector<unsigned char> png = eng::FileUtils::getInstance()->getDataFromFile("ccs/HeaderUi_1/leadercard.png");
    ASSERT_FALSE(png.empty());
    ASSERT_NE(corvane::FileUtils::setImageCache(address, png.data(), static_cast<long>(png.size())), nullptr);
    server().clearRecords();
    header()->HeaderDataSetting();
    const auto* card = dynamic_cast<const ui::ImageView*>(in(headerLayout(), "leadercard"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getTextureFile(), corvane::FileUtils::getTexutureKeyWithUrl(address));
    EXPECT_TRUE(pumpUntil(requestsDone));
    EXPECT_TRUE(server().getRecords("media/box/beast_80.png").empty());
}

TEST_F(WebViewBarsTest, AFailedReloadLeavesTheHeaderAsItWas)
{
    server().setFault("user/json/get_header", gameserver::Fault::status(500));
    SingletonUserCache::getInstance()->setHeaderUserName("changed");
    header()->reload();
    // A second reload right after keeps one poll.
    header()->reload();
    EXPECT_TRUE(header()->isScheduled("updateDownloadSetting"));
    EXPECT_TRUE(pumpUntil([] { return velkaris::HttpUserGetHeaderManager::getInstance()->isError(); }));
    runFor(0.3);
    EXPECT_TRUE(logged("header is abnormal"));
    EXPECT_FALSE(header()->isScheduled("updateDownloadSetting"));
    EXPECT_EQ(textAt(headerLayout(), "nickname"), "テストユーザー");
    EXPECT_EQ(SingletonUserCache::getInstance()->getHeaderUserName(), "changed");
}

TEST_F(WebViewBarsTest, TheFooterOpensPagesAndTheMenuWhoseChoicesReachTheHomeScreen)
{
    handBack(2);
    const struct {
        const char* button;
        std::string page;
    } footerButtons[] = {
        {"gacha", webRoot() + "gacha"},
        {"card", webRoot() + "ucard"},
        {"mypage", webRoot() + "mypage"},
    };
    for (const auto& b : footerButtons) {
        SCOPED_TRACE(b.button);
        tapWidget(footer()->getLayout(), b.button);
        EXPECT_EQ(loading(), b.page);
        ASSERT_TRUE(view()->finishLoading());
    }

    tapWidget(footer()->getLayout(), "menu");
    velkaris::WebViewMenuLayer* menu = footer()->getMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(footer()->getChildByTag(velkaris::WebViewFooterLayer::kMenuTag), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(webTakesTouches());
    // While open it takes every touch: the footer below hears nothing.
    tapWidget(footer()->getLayout(), "gacha");
    EXPECT_FALSE(view()->isLoading());
    // The footer's own visibility leaves the menu alone.
    footer()->setFooterVisible(false);
    EXPECT_TRUE(menu->isVisible());
    footer()->setFooterVisible(true);

    const struct {
        const char* button;
        std::string page;   // "" when no page loads
        const char* screen; // the native screen pushed, "" when none
    } choices[] = {
        {"close", "", ""},
        {"mydata", webRoot() + "menu?name=info", ""},
        {"item", webRoot() + "menu?name=item", ""},
        // The web page, not the native present box.
        {"present", webRoot() + "menu?name=present", ""},
        {"treasure", webRoot() + "menu?name=treasure", ""},
        {"battle", webRoot() + "menu?name=battle", ""},
        {"friend", webRoot() + "menu?name=friend", ""},
        {"albam", webRoot() + "menu?name=library", ""},
        {"achievement", webRoot() + "menu?name=achievement", ""},
        {"trade", webRoot() + "menu?name=trade", ""},
        {"help", webRoot() + "menu?name=help", ""},
        {"bbs", webRoot() + "menu?name=bbs", ""},
        {"info", webRoot() + "menu?name=news", ""},
        {"title", "", "TitleScene"},
        {"setting", "", "VelkarisSettingScene"},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.button);
        if (!menu->isVisible()) {
            tapWidget(footer()->getLayout(), "menu");
        }
        EXPECT_EQ(footer()->getMenu(), menu);
        tapWidget(menu->getLayout(), choice.button);
        EXPECT_FALSE(menu->isVisible());
        if (*choice.screen == '\0') {
            EXPECT_EQ(loading(), choice.page);
            EXPECT_EQ(webTakesTouches(), choice.page.empty());
            if (view()->isLoading()) {
                ASSERT_TRUE(view()->finishLoading());
            }
            continue;
        }
        // A native screen over the blank page.
        EXPECT_FALSE(webTakesTouches());
        frame();
        EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(),
                  std::string("[WebViewScene, ") + choice.screen + "]");
        EXPECT_EQ(home()->getSceneUrlStack().back(), "html/blank.html");
        EXPECT_TRUE(pumpUntil(requestsDone));
        eng::Director::getInstance()->popScene();
        frame();
        handBack(2);
    }
}

TEST_F(WebViewBarsTest, WithAnimationsOnTheMenuClosesAfterItsAnimation)
{
    handBack(2);
    corvane::CommonAnimationManager::getInstance()->init(true);
    tapWidget(footer()->getLayout(), "menu");
    velkaris::WebViewMenuLayer* menu = footer()->getMenu();
    ASSERT_NE(menu, nullptr);
    tapWidget(menu->getLayout(), "close");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(webTakesTouches());
    runFor(0.25);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(webTakesTouches());

    // Other choices close at once.
    tapWidget(footer()->getLayout(), "menu");
    tapWidget(menu->getLayout(), "help");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(loading(), webRoot() + "menu?name=help");
    ASSERT_TRUE(view()->finishLoading());
    corvane::CommonAnimationManager::getInstance()->init(false);
}

// What the home screen hears from its loading layer.
class LoadingListener : public velkaris::WebViewLoadingLayerDelegate {
public:
    void onStartLoading() override { calls.push_back("start"); }
    void onStopLoading() override { calls.push_back("stop"); }
    void onReconnectStart() override { calls.push_back("retry"); }
    void onReconnectCancelled() override { calls.push_back("top"); }
    Strings calls;
};

TEST_F(WebViewBarsTest, TheLoadingLayerClaimsTouchesUntilItsSpinnerHasBeenMadeAndHidden)
{
    // Never shown yet: hidden, but it still takes the footer's touches.
    tapWidget(footer()->getLayout(), "gacha");
    EXPECT_TRUE(logged("WebViewLoadingLayer::onTouchBegan touch enable"));
    EXPECT_FALSE(view()->isLoading());

    handBack(2);
    eng::Log::getInstance()->clear();
    tapWidget(footer()->getLayout(), "gacha");
    EXPECT_TRUE(logged("WebViewLoadingLayer::onTouchBegan touch disable"));
    EXPECT_EQ(loading(), webRoot() + "gacha");
    ASSERT_TRUE(view()->finishLoading());
}

TEST_F(WebViewBarsTest, TheLoadingLayerMakesOneSpinnerAndAnswersItsQuestionToTheDelegate)
{
    LoadingListener listener;
    velkaris::WebViewLoadingLayer* layer = velkaris::WebViewLoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->setDelegate(&listener);
    layer->startAnimation();
    EXPECT_EQ(listener.calls, Strings({"start"}));
    eng::Director::getInstance()->getRunningScene()->addChild(layer, 50);

    layer->loadingLayerShow(false);
    EXPECT_EQ(layer->getChildByName("loadingLayer"), nullptr);
    layer->loadingLayerShow(true);
    layer->loadingLayerShow(true);
    int spinners = 0;
    for (const eng::Node* child : layer->getChildren()) {
        spinners += child->getName() == "loadingLayer" ? 1 : 0;
    }
    EXPECT_EQ(spinners, 1);

    // The question is the same for every address; each answer shows the spinner again.
    for (const char* answer : {"button1", "button2"}) {
        SCOPED_TRACE(answer);
        layer->showWebReconnectDialog(std::string("http://anything.example/") + answer);
        EXPECT_FALSE(layer->getChildByName("loadingLayer")->isVisible());
        runFor(0.2);
        EXPECT_TRUE(layer->getDialog()->isVisibleInTree());
        tapWidget(layer->getDialog(), answer);
        runFor(0.2);
        EXPECT_TRUE(layer->getChildByName("loadingLayer")->isVisible());
    }
    EXPECT_EQ(listener.calls, Strings({"start", "retry", "top"}));
    layer->removeFromParent();
}

} // namespace
