/*
 * Opens the web test scene on a page of the fixture's server and checks the view's place and
 * address, the switching of touches, and that a message from the page causes no navigation.
 * MessageCounter adds a count on top of the scene's own handler, so the real handling still takes
 * place.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "app/EAGLViewIF.h"
#include "debug/WebTestViewScene.h"
#include "platform/engine/director/Director.h"
#include "platform/webview/WebView.h"

#include <string>

namespace {

using velkaris::WebTestViewScene;

class MessageCounter : public WebTestViewScene {
public:
    static MessageCounter* create(const std::string& url) { return eng::createObject<MessageCounter>(url, true); }
    void onJsCallback(web::WebView* view, const std::string& message) override
    {
        // The scene's handler runs first, so a counted message is one that it has already dealt
        // with.
        WebTestViewScene::onJsCallback(view, message);
        last = message;
        ++count;
    }

    std::string last;
    int count = 0;
};

class WebTestViewSceneTest : public DebugServerFixture {};

TEST_F(WebTestViewSceneTest, TheViewFillsTheScreenAndTakesTouchesWhileTheSceneIsShown)
{
    // Turned off beforehand, so that the true value found later can only come from opening the
    // scene.
    velkaris::IF::EAGLViewIF::setTouchEvent(false);
    WebTestViewScene* page =
        debugtest::openPage<WebTestViewScene>(WebTestViewScene::createScene(rootUrl() + "mypage", false));
    ASSERT_NE(page, nullptr);
    web::WebView* view = page->getWebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), eng::Size(640.0f, 1136.0f));
    // The view is placed by its middle: half of 640 by 1136 is (320, 568).
    EXPECT_EQ(view->getPosition(), eng::Vec2(320.0f, 568.0f));
    EXPECT_EQ(view->getJavascriptInterfaceScheme(), "android");
    screentest::frame();
    EXPECT_EQ(view->getCurrentUrl(), rootUrl() + "mypage");
    EXPECT_TRUE(velkaris::IF::EAGLViewIF::getTouchEvent());
    EXPECT_TRUE(page->onTouchBegan(nullptr, nullptr));

    // Leaving turns the view's touches off, whatever they were.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    screentest::frame();
    EXPECT_FALSE(velkaris::IF::EAGLViewIF::getTouchEvent());
}

TEST_F(WebTestViewSceneTest, APageMessageReachesTheSceneAndChangesNothing)
{
    // The scene is put together by hand, because the page in it has to be the counting subclass.
    eng::Scene* scene = eng::Scene::create();
    MessageCounter* page = MessageCounter::create(rootUrl() + "mypage");
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    debugtest::openPage<MessageCounter>(scene);
    screentest::frame();
    web::WebView* view = page->getWebView();
    // A copy taken before the message; an address loaded because of it would make the later
    // history differ.
    const std::vector<std::string> history = view->getHistory();
    view->sendMessage("android://scene_execute({\"scene\":\"quest\"})");
    screentest::frame();
    EXPECT_EQ(page->count, 1);
    EXPECT_EQ(page->last, "android://scene_execute({\"scene\":\"quest\"})");
    EXPECT_EQ(view->getHistory(), history);
    EXPECT_FALSE(view->isLoading());
    // The message names a scene to go to, yet the stack still holds a single scene.
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u);
}

} // namespace
