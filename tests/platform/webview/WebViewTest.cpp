/*
 * Checks a web view frame by frame: a test asks for a load, a back step or a message, runs the
 * engine one frame at a time and compares the ordered record of callbacks with the text it
 * expects. Callbacks append to one shared string, which is emptied whenever it is read, so a
 * comparison covers just what happened since the previous reading. Should-start is reported inside
 * the call that asks for a page, while an automatic load finishes in the following frame. The
 * history is compared next to the record, because a page enters it on finishing and not on
 * starting.
 */
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/FileTestFolder.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/webview/WebView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kA = "https://pages.test/a";
const char* const kB = "https://pages.test/b";
const char* const kC = "https://pages.test/c";

// A web view on the "android" scheme in a running scene; every callback is
// written down as "kind:address" and should-start answers `m_allow`.
class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<FileTestFolder>();
        FileTestFolder::put(m_folder->resources() + "html/blank.html", "<html></html>");
        eng::Director::getInstance()->reset();
        eng::Log::getInstance()->clear();
        m_scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(m_scene);
        m_view = makeView();
        m_scene->addChild(m_view);
        frame();
    }

    // The director and the pool are emptied while the fixture still exists, because the callbacks
    // set in makeView() capture `this`. The folder object goes last, so it outlives the scene that
    // loaded pages from it.
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        m_folder.reset();
    }

    // Returns a view without a parent; the caller adds it to the scene. should-start reads m_allow
    // when it is called, so a test can change the answer after the view was made.
    web::WebView* makeView()
    {
        web::WebView* view = web::WebView::create();
        view->setJavascriptInterfaceScheme("android");
        view->setOnShouldStartLoading([this](web::WebView*, const std::string& url) {
            note("start:" + url);
            return m_allow;
        });
        view->setOnDidFinishLoading([this](web::WebView*, const std::string& url) { note("finish:" + url); });
        view->setOnDidFailLoading([this](web::WebView*, const std::string& url) { note("fail:" + url); });
        view->setOnJSCallback([this](web::WebView*, const std::string& message) { note("js:" + message); });
        return view;
    }

    // Puts one space between entries and none before the first: two notes give "start:x finish:x".
    void note(const std::string& what) { m_events += (m_events.empty() ? "" : " ") + what; }
    // What was written down since the last call.
    std::string events()
    {
        // The swap leaves m_events empty, so the next call starts a new record.
        std::string result;
        result.swap(m_events);
        return result;
    }

    static void frame() { eng::Director::getInstance()->mainLoop(1.0f / 60.0f); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // Loads each address and lets it finish.
    void visit(std::initializer_list<const char*> urls)
    {
        for (const char* url : urls) {
            m_view->loadUrl(url);
            // One frame per address is needed: a second load before it would replace the first,
            // which then never reaches the history.
            frame();
        }
        // Drops the callbacks of the preparation, so the caller's next events() holds its own
        // steps alone.
        events();
    }

    // resources() has to end with a separator, as the relative path is appended directly.
    std::string blankAddress() const { return "file://" + m_folder->resources() + "html/blank.html"; }

    std::unique_ptr<FileTestFolder> m_folder;
    eng::Scene* m_scene = nullptr;
    // A plain pointer that does not keep the view alive; it must not be used once the view has
    // left the scene and been released.
    web::WebView* m_view = nullptr;
    bool m_allow = true;
    std::string m_events;
};

enum class Via { LoadUrl, FollowLink, SendMessage };

struct RouteCase {
    const char* scheme;
    Via via;
    const char* address;
    const char* events; // from the call through the next frame; %s is the address
};

TEST_F(WebViewTest, InterfaceAddressesGoOnlyToTheJavascriptCallback)
{
    const std::vector<RouteCase> cases = {
        {"android", Via::LoadUrl, "android://update_user_info({})", "js:%s"},
        {"android", Via::FollowLink, "android://browser({\"back\":\"1\"})", "js:%s"},
        {"android", Via::SendMessage, "android://start_bgm_sound({\"sound_name\":\"quest\"})", "js:%s"},
        {"android", Via::FollowLink, "Android://scene_execute({\"scene\":\"menu\"})", "js:%s"},
        {"android", Via::FollowLink, "android:open", "js:%s"},
        {"android", Via::FollowLink, "androidx://app", "start:%s finish:%s"},
        {"android", Via::LoadUrl, "https://pages.test/?next=android://x", "start:%s finish:%s"},
        {"android", Via::SendMessage, "https://pages.test/a", ""},
        {"", Via::LoadUrl, "android://update_user_info({})", "start:%s finish:%s"},
        {"", Via::SendMessage, "android://update_user_info({})", ""},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.address);
        m_view->setJavascriptInterfaceScheme(c.scheme);
        // The rows share one view and its history keeps growing, so each row compares with the
        // size just before it.
        const int pagesBefore = static_cast<int>(m_view->getHistory().size());
        switch (c.via) {
        case Via::LoadUrl:
            m_view->loadUrl(c.address);
            break;
        case Via::FollowLink:
            m_view->followLink(c.address);
            break;
        case Via::SendMessage:
            m_view->sendMessage(c.address);
            break;
        }
        frame();
        std::string expected = c.events;
        // Each search starts again from the front, which ends because no address contains "%s"
        // itself. "start:%s finish:%s" takes two rounds.
        for (std::size_t at = expected.find("%s"); at != std::string::npos; at = expected.find("%s")) {
            expected.replace(at, 2, c.address);
        }
        EXPECT_EQ(events(), expected);
        const bool loaded = expected.find("finish:") != std::string::npos;
        EXPECT_EQ(static_cast<int>(m_view->getHistory().size()), pagesBefore + (loaded ? 1 : 0));
    }
    EXPECT_TRUE(eng::Log::getInstance()->contains(
        "web::WebView: not an address of the scheme \"android\", dropped: https://pages.test/a"));
}

TEST_F(WebViewTest, HistoryKeepsFinishedPagesAndGoBackFinishesOnALaterFrame)
{
    m_view->loadFile("html/blank.html");
    EXPECT_EQ(events(), "start:" + blankAddress());
    EXPECT_TRUE(m_view->getHistory().empty()) << "a page counts once it has loaded";
    frame();
    EXPECT_EQ(events(), "finish:" + blankAddress());
    visit({kA, kB, kC});
    EXPECT_EQ(m_view->getHistory(), (std::vector<std::string>{blankAddress(), kA, kB, kC}));
    EXPECT_EQ(m_view->getHistoryIndex(), 3);

    // Two steps in one frame: the index moves at once each time, only the
    // last step's page finishes, one frame later.
    m_view->goBack();
    // The index counts from 0: 3 is the last of four pages, so two steps back lead to 1, which is
    // kA.
    EXPECT_EQ(m_view->getHistoryIndex(), 2);
    m_view->goBack();
    EXPECT_EQ(m_view->getHistoryIndex(), 1);
    EXPECT_EQ(m_view->getCurrentUrl(), kA);
    EXPECT_EQ(events(), std::string("start:") + kB + " start:" + kA);
    EXPECT_TRUE(m_view->isLoading());
    frame();
    EXPECT_EQ(events(), std::string("finish:") + kA);
    EXPECT_EQ(m_view->getHistory().size(), 4u) << "going back records nothing";

    // A new page drops the pages ahead of the current one.
    visit({kC});
    // The current page was kA at index 1, so kB and kC at 2 and 3 are cut off and the new kC takes
    // index 2.
    EXPECT_EQ(m_view->getHistory(), (std::vector<std::string>{blankAddress(), kA, kC}));
    m_view->goBack();
    m_view->goBack();
    // Already false before the frame, as the index reached 0 inside the second call.
    EXPECT_FALSE(m_view->canGoBack());
    frame();
    EXPECT_EQ(events(), std::string("start:") + kA + " start:" + blankAddress() + " finish:" + blankAddress());
    m_view->goBack();
    frame();
    EXPECT_EQ(events(), "") << "nothing before the first page";
}

TEST_F(WebViewTest, ShouldStartMayCancelEveryKindOfNavigation)
{
    visit({kA, kB});
    // Only now, since the visits above need permission to build the history.
    m_allow = false;
    struct Step {
        const char* what;
        std::function<void()> run;
        std::string asked;
    };
    const std::vector<Step> steps = {
        {"load", [this] { m_view->loadUrl(kC); }, kC},
        {"file", [this] { m_view->loadFile("html/blank.html"); }, blankAddress()},
        {"link", [this] { m_view->followLink(kC); }, kC},
        {"reload", [this] { m_view->reload(); }, kB},
        {"back", [this] { m_view->goBack(); }, kA},
    };
    // The steps run on one view in turn. "reload" asks for kB and "back" for kA only because each
    // refused step before them left the index at 1.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_FALSE(m_view->isLoading());
        frames(2);
        EXPECT_EQ(events(), "start:" + step.asked) << "asked, then nothing";
        EXPECT_EQ(m_view->getHistory(), (std::vector<std::string>{kA, kB}));
        EXPECT_EQ(m_view->getHistoryIndex(), 1);
    }
}

TEST_F(WebViewTest, ReloadAndClear)
{
    // An empty view does not even ask should-start.
    m_view->reload();
    frame();
    EXPECT_EQ(events(), "") << "no page to reload";

    visit({kA, kB, kC});
    m_view->reload();
    frame();
    EXPECT_EQ(events(), std::string("start:") + kC + " finish:" + kC);
    EXPECT_EQ(m_view->getHistory().size(), 3u) << "a reload records nothing";

    m_view->goBack();
    frame();
    events();
    // The view stands on kB with kA behind and kC ahead; both neighbours go and kB becomes index
    // 0.
    m_view->clear();
    EXPECT_EQ(m_view->getHistory(), std::vector<std::string>{kB}) << "the page shown stays";
    EXPECT_FALSE(m_view->canGoBack());
    visit({kC});
    EXPECT_EQ(m_view->getHistory(), (std::vector<std::string>{kB, kC}));
}

TEST_F(WebViewTest, ManualLoadsWaitForTheInjectors)
{
    m_view->setManualLoading(true);
    EXPECT_FALSE(m_view->finishLoading()) << "nothing under way";
    m_view->loadUrl(kA);
    // An automatic load would have finished in the first of these frames.
    frames(30);
    EXPECT_EQ(events(), std::string("start:") + kA);
    EXPECT_EQ(m_view->getLoadingUrl(), kA);
    EXPECT_TRUE(m_view->failLoading());
    EXPECT_EQ(events(), std::string("fail:") + kA);
    EXPECT_TRUE(m_view->getHistory().empty());

    m_view->loadUrl(kB);
    EXPECT_TRUE(m_view->finishLoading());
    EXPECT_EQ(events(), std::string("start:") + kB + " finish:" + kB);

    // Local files need no network: they end by themselves.
    m_view->loadFile("html/blank.html");
    // The missing file is reported under the relative name it was asked by, the existing one under
    // its full path. The first load gets neither finish nor fail once it is replaced.
    m_view->loadFile("html/none.html");
    frame();
    EXPECT_EQ(events(), "start:" + blankAddress() + " start:file://html/none.html fail:file://html/none.html")
        << "the newer load replaces the one under way";
    EXPECT_EQ(m_view->getHistory(), std::vector<std::string>{kB});

    // A back step that fails keeps its place.
    m_view->loadUrl(kC);
    // Manual loading is still on, so kC enters the history only through this call.
    m_view->finishLoading();
    events();
    m_view->goBack();
    EXPECT_TRUE(m_view->failLoading());
    EXPECT_EQ(events(), std::string("start:") + kB + " fail:" + kB);
    // The index moved when goBack() was called, and the failure does not move it back to kC.
    EXPECT_EQ(m_view->getCurrentUrl(), kB);
}

TEST_F(WebViewTest, ALoadStartedFromTheFinishCallbackEndsOnTheNextFrame)
{
    int finished = 0;
    // Replaces the callback from makeView(), so it has to write its own note.
    m_view->setOnDidFinishLoading([&](web::WebView* view, const std::string& url) {
        note("finish:" + url);
        // Only the first finish starts another load; without the counter kB would load itself
        // again after each finish.
        if (++finished == 1) {
            view->loadUrl(kB);
        }
    });
    m_view->loadUrl(kA);
    frame();
    EXPECT_EQ(events(), std::string("start:") + kA + " finish:" + kA + " start:" + kB);
    frame();
    EXPECT_EQ(events(), std::string("finish:") + kB);
}

TEST_F(WebViewTest, PageMessagesReachTheNewestViewAlive)
{
    web::WebView* second = makeView();
    m_scene->addChild(second);
    EXPECT_EQ(web::WebView::getCurrent(), second);
    // A different prefix shows which of the two views received a message.
    m_view->setOnJSCallback([this](web::WebView*, const std::string& message) { note("home:" + message); });
    EXPECT_TRUE(web::WebView::sendMessageToCurrent("android://a({})"));
    EXPECT_EQ(events(), "js:android://a({})");

    second->removeFromParent();
    frame();
    EXPECT_EQ(web::WebView::getCurrent(), m_view);
    EXPECT_TRUE(web::WebView::sendMessageToCurrent("android://b({})"));
    EXPECT_EQ(events(), "home:android://b({})");

    // The screen lets its view go from inside the message callback.
    m_view->setOnJSCallback([this](web::WebView*, const std::string&) { m_scene->removeAllChildren(); });
    EXPECT_TRUE(web::WebView::sendMessageToCurrent("android://c({})"));
    frame();
    EXPECT_EQ(web::WebView::getCurrent(), nullptr);
    EXPECT_FALSE(web::WebView::sendMessageToCurrent("android://d({})"));
}

} // namespace
