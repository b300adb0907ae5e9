/*
 * Drives the home scene through page loads, failures, steps back and native screens, and checks
 * the history, the loading layer, the touch routing and the Java calls. A test starts a load
 * through the scene, a bar or the page itself, looks at the state in between, and then ends the
 * load by hand with finishLoading or failLoading. Two histories are involved, the scene's URL
 * stack and the view's own, and going back depends on both. Tests built on the fixture skip
 * themselves outside the checked child process; the plain test at the end starts that child.
 */
#include "webview/WebViewSceneFixture.h"

#include "support/JniCheckedTest.h"

#include "api/SingletonUserCache.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/webview/WebView.h"
#include "quest/QuestBattlePrepareScene.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisSceneFunction.h"
#include "webview/WebViewFooterLayer.h"
#include "webview/WebViewHeaderLayer.h"
#include "webview/WebViewLoadingLayer.h"
#include "webview/WebViewMenuLayer.h"
#include "webview/WebViewScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::WebViewScene;
using Strings = std::vector<std::string>;
using Calls = std::vector<std::vector<std::string>>;

// The scene's stack holds this relative path as it stands, while the view's current URL merely
// contains it, so the view is checked with find.
const char* const kBlank = "html/blank.html";

// A native screen as the quest flow, settings and present box are: it keeps
// the delegate it was opened with and leaves through the scene-function mix-in.
class NativeScreen : public eng::Layer, public velkaris::VelkarisSceneFunction {
public:
    static NativeScreen* create(velkaris::KanvoSceneDelegate* delegate)
    {
        NativeScreen* screen = eng::createObject<NativeScreen>();
        screen->m_delegate = delegate;
        return screen;
    }
    bool init() override { return eng::Layer::init(); }

    // Pops first and hands back second, so the page is requested after the director was told to
    // return. The object must outlive popScene, because m_delegate is read after it.
    void leave(int type, const std::string& name)
    {
        eng::Director::getInstance()->popScene();
        onClickKanvoMenuButton(static_cast<WebViewScene::LoadType>(type), m_delegate, name);
    }

private:
    // Not owned. The home scene stays on the director's stack below this screen, so the pointer
    // still holds when leave uses it.
    velkaris::KanvoSceneDelegate* m_delegate = nullptr;
};

class WebViewSceneTest : public WebViewSceneFixture {
protected:
    velkaris::WebViewLoadingLayer* loadingLayer() const { return home()->getLoadingLayer(); }
    // Checked apart from the layer, because the two can differ: after a failed load the layer's
    // dialog shows while the spinner is hidden. A missing child counts as not shown.
    bool spinnerShown() const
    {
        const eng::Node* spinner = loadingLayer()->getChildByName("loadingLayer");
        return spinner != nullptr && spinner->isVisible();
    }
    // The scene's own record, newest entry last. It is not the same as view()->getHistory(): an
    // swf page appears in the view's history but not here.
    const Strings& history() const { return home()->getSceneUrlStack(); }
    // A native screen was shown over the home screen and left again without
    // naming a page: the blank page stays recorded between two pages.
    void coverWithNativeScreen()
    {
        // No scene is pushed; the trace in the history is all that is needed. With mypage before
        // and gacha after, the stack reads blank, mypage, blank, gacha.
        home()->loadBlankWebView();
        frame();
    }
    // A recorded call is the method name followed by its arguments. The arguments are dropped
    // here, so a comparison does not depend on the exact rectangles; an empty record keeps its
    // place as an empty name.
    static std::vector<std::string> methodsOf(const Calls& calls)
    {
        std::vector<std::string> methods;
        for (const auto& call : calls) {
            methods.push_back(call.empty() ? "" : call[0]);
        }
        return methods;
    }
};

TEST_F(WebViewSceneTest, StartsOnTheBlankPageWithItsBarsAndAHiddenLoadingLayer)
{
    EXPECT_EQ(WebViewScene::getInstance(), home());
    EXPECT_EQ(history(), Strings({kBlank}));
    // The blank page is in the history and in the view, yet it is not reported as a finished page.
    EXPECT_EQ(home()->getFinishedUrl(), "");
    EXPECT_NE(view()->getCurrentUrl().find(kBlank), std::string::npos);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene]");
    // Children in drawing order: the web view, then the bars, the loading layer on top.
    const std::vector<eng::Node*>& children = home()->getChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], view());
    EXPECT_EQ(children[1], home()->getHeaderLayer());
    EXPECT_EQ(children[2], home()->getFooterLayer());
    EXPECT_EQ(children[3], loadingLayer());
    EXPECT_FALSE(loadingLayer()->isVisible());
    EXPECT_EQ(view()->getContentSize(), eng::Size(640.0f, 1136.0f));
    // Half of 640 and half of 1136: the position is the middle of the design, not a corner.
    EXPECT_EQ(view()->getPosition(), eng::Vec2(320.0f, 568.0f));
    eng::Node* headerLayout = home()->getHeaderLayer()->getLayout();
    ASSERT_NE(headerLayout, nullptr);
    EXPECT_TRUE(headerLayout->getChildByName("back")->isVisible());
    EXPECT_TRUE(headerLayout->getChildByName("reload")->isVisible());
}

TEST_F(WebViewSceneTest, ARemotePageShowsTheLoadingLayerAndTakesTouchesUntilItHasLoaded)
{
    const std::string mypage = webRoot() + "mypage";
    home()->onCallbackFromKanvoSceneToWebView(static_cast<WebViewScene::LoadType>(2), "");
    EXPECT_EQ(loading(), mypage);
    EXPECT_TRUE(loadingLayer()->isVisible());
    EXPECT_TRUE(spinnerShown());
    EXPECT_FALSE(webTakesTouches());
    // A page opened by the scene is recorded when its load starts, while the finished URL changes
    // when the load succeeds. Between the two moments they differ.
    EXPECT_EQ(history(), Strings({kBlank, mypage}));
    EXPECT_EQ(home()->getFinishedUrl(), "");

    ASSERT_TRUE(view()->finishLoading());
    EXPECT_FALSE(loadingLayer()->isVisible());
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(webTakesTouches());
    EXPECT_EQ(home()->getFinishedUrl(), mypage);
    EXPECT_TRUE(logged("webview finish url=" + mypage));

    // The same page again is recorded once.
    home()->onFooterMypage();
    ASSERT_TRUE(view()->finishLoading());
    EXPECT_EQ(history(), Strings({kBlank, mypage}));
}

TEST_F(WebViewSceneTest, TheActivityRoutesTouchesOnTheBarsToTheGameAndTheRestToThePage)
{
    handBack(2);
    // The visible children of the bars: the header's layout and its leader
    // picture's proxy (a node without a box), the footer's layout; while
    // loading also the loading layer's spinner.
    const Strings shown = {"removeAllRect", "addRect", "addRect", "addRect", "setWebViewTouchEvent"};
    const Strings loading = {"removeAllRect", "addRect", "addRect", "addRect", "addRect", "setWebViewTouchEvent"};
    // One whole load registers the regions three times: the bars, the bars with the spinner, and
    // the bars again, 5 + 6 + 5 = 16 calls. Each round starts with removeAllRect, so regions are
    // replaced and do not pile up.
    Strings expected = shown;
    expected.insert(expected.end(), loading.begin(), loading.end());
    expected.insert(expected.end(), shown.begin(), shown.end());
    EXPECT_EQ(methodsOf(javaCalls()), expected);
    // In frame pixels this is about (987, 90): 585 * 1.6875 across and (1136 - 1083) * 1.6901 down
    // from the top.
    EXPECT_TRUE(isGameViewTouchAt(585.0f, 1083.0f)); // the header's back button
    EXPECT_TRUE(isGameViewTouchAt(320.0f, 55.0f));   // the footer
    EXPECT_FALSE(isGameViewTouchAt(320.0f, 568.0f)); // the page

    // While loading, the loading layer's spinner (a full-screen layer) is
    // registered too and the web view takes nothing.
    home()->onFooterGacha();
    EXPECT_FALSE(webTakesTouches());
    EXPECT_TRUE(isGameViewTouchAt(320.0f, 568.0f));
    ASSERT_TRUE(view()->finishLoading());
    EXPECT_FALSE(isGameViewTouchAt(320.0f, 568.0f));

    // The menu covers the page: the web view takes nothing until it closes.
    tapWidget(home()->getFooterLayer()->getLayout(), "menu");
    EXPECT_FALSE(webTakesTouches());
    EXPECT_TRUE(isGameViewTouchAt(320.0f, 568.0f));
    tapWidget(home()->getFooterLayer()->getMenu()->getLayout(), "close");
    EXPECT_TRUE(webTakesTouches());
    EXPECT_FALSE(isGameViewTouchAt(320.0f, 568.0f));
}

TEST_F(WebViewSceneTest, APageThatNavigatesByItselfLoadsLikeANativeLoadWithoutBeingRecordedFirst)
{
    handBack(2);
    javaCalls();
    view()->followLink(webRoot() + "gacha");
    EXPECT_TRUE(loadingLayer()->isVisible());
    EXPECT_TRUE(spinnerShown());
    EXPECT_FALSE(webTakesTouches());
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage"}));
    javaCalls();
    // Already loading: the regions are not registered again.
    view()->followLink(webRoot() + "ucard");
    EXPECT_TRUE(javaCalls().empty());
    ASSERT_TRUE(view()->finishLoading());
    // A link followed by the page is recorded when it finishes. The gacha link was overtaken by
    // ucard before that, so it leaves no entry.
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage", webRoot() + "ucard"}));
    EXPECT_FALSE(loadingLayer()->isVisible());
}

TEST_F(WebViewSceneTest, AnSwfPageLeavesNoHistoryAndAllowsNeitherBackNorReload)
{
    handBack(2);
    const std::string swf = webRoot() + "swf/opening";
    home()->loadRemoteWebView(swf);
    ASSERT_TRUE(view()->finishLoading());
    // The view now holds the swf page alone and has nothing before it, while the scene's stack
    // still ends at mypage. That difference is what canGoBack has to respect.
    EXPECT_EQ(view()->getHistory(), Strings({swf}));
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage"}));
    EXPECT_FALSE(home()->canGoBack());

    server().clearRecords();
    home()->onHeaderReload();
    home()->onHeaderBack(0);
    EXPECT_FALSE(view()->isLoading());
    // The condition holds at once; together with the frames that follow, it gives a header request
    // time to arrive, so that the empty record below means something.
    EXPECT_TRUE(pumpUntil([] { return true; }));
    runFor(0.2);
    EXPECT_TRUE(server().getRecords("user/json/get_header").empty());
}

TEST_F(WebViewSceneTest, ReloadFetchesTheHeaderAgainAndReloadsThePageWithoutRecordingIt)
{
    handBack(3);
    server().clearRecords();
    tapWidget(home()->getHeaderLayer()->getLayout(), "reload");
    EXPECT_EQ(loading(), webRoot() + "gacha");
    ASSERT_TRUE(view()->finishLoading());
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "gacha"}));
    // The header request travels apart from the page load, so the test waits for its record
    // instead of reading the list once.
    EXPECT_TRUE(pumpUntil([this] { return server().getRecords("user/json/get_header").size() == 1; }));
}

// Three ways to go back, one set of rules.
enum class BackWay { HeaderButton, BackKey };

class WebViewSceneBackTest : public WebViewSceneTest, public ::testing::WithParamInterface<BackWay> {
protected:
    // Both branches just ask for the step. A page it opens is still loading afterwards, and the
    // test has to finish it.
    void stepBack()
    {
        if (GetParam() == BackWay::HeaderButton) {
            tapWidget(home()->getHeaderLayer()->getLayout(), "back");
        } else {
            eng::InputDriver::getInstance()->backKey();
        }
    }
};

TEST_P(WebViewSceneBackTest, TheFirstPageAfterStartIsNeverLeftBackwards)
{
    handBack(2);
    stepBack();
    // The one entry below mypage is the blank page from start-up, which is no page to return to,
    // so the step is refused and the stack stays whole.
    EXPECT_FALSE(view()->isLoading());
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage"}));
}

TEST_P(WebViewSceneBackTest, OneStepGoesOverTheBlankPageOfANativeScreen)
{
    handBack(2);
    coverWithNativeScreen();
    handBack(3);
    ASSERT_EQ(history(), Strings({kBlank, webRoot() + "mypage", kBlank, webRoot() + "gacha"}));
    // The index counts from zero, so 3 is gacha, the last of four entries. The step back drops
    // gacha (3) and the blank page (2) together and lands on mypage (1).
    ASSERT_EQ(view()->getHistoryIndex(), 3);

    stepBack();
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage"}));
    EXPECT_EQ(view()->getHistoryIndex(), 1);
    EXPECT_EQ(loading(), webRoot() + "mypage");
    ASSERT_TRUE(view()->finishLoading());
    // The stack was already cut when the step was made, and finishing mypage must not add it a
    // second time.
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage"}));
    EXPECT_EQ(home()->getFinishedUrl(), webRoot() + "mypage");
}

TEST_P(WebViewSceneBackTest, TutorialPagesAreNeitherLeftNorReturnedTo)
{
    handBack(2);
    handBack(11);
    // Here the tutorial page is on top and would be left; in the second step, further down, it
    // lies directly below gacha and would be returned to. Both are refused.
    stepBack();
    EXPECT_FALSE(view()->isLoading());
    handBack(3);
    ASSERT_EQ(history(), Strings({kBlank, webRoot() + "mypage", webRoot() + "tutorial/v2", webRoot() + "gacha"}));
    stepBack();
    EXPECT_FALSE(view()->isLoading());
    EXPECT_EQ(history().size(), 4u);
}

TEST_P(WebViewSceneBackTest, TheBlankPageSkipStopsWhereTheViewCannotGoBack)
{
    handBack(2);
    coverWithNativeScreen();
    handBack(3);
    // The view's own history is gone (as after an swf page).
    view()->clear();
    stepBack();
    // The skip needs the view to go back as well. With no entries there, nothing loads, and the
    // stack must not be shortened for a step that did not happen.
    EXPECT_FALSE(view()->isLoading());
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage", kBlank, webRoot() + "gacha"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, WebViewSceneBackTest, ::testing::Values(BackWay::HeaderButton, BackWay::BackKey));

TEST_F(WebViewSceneTest, KeysOtherThanBackDoNothing)
{
    handBack(2);
    handBack(3);
    for (eng::KeyCode key : {eng::KeyCode::KEY_MENU, eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_BACKSPACE}) {
        eng::InputDriver::getInstance()->keyPressed(key);
        eng::InputDriver::getInstance()->keyReleased(key);
    }
    EXPECT_FALSE(view()->isLoading());
    // Shows that a step back was possible all along, so the silence of the other keys is not due
    // to a missing page.
    eng::InputDriver::getInstance()->backKey();
    EXPECT_EQ(loading(), webRoot() + "mypage");
}

TEST_F(WebViewSceneTest, AFailedPageAsksToRetryItOrToGoBackToMyPage)
{
    handBack(2);
    const std::string gacha = webRoot() + "gacha";
    home()->onFooterGacha();
    ASSERT_TRUE(view()->failLoading());
    // The same line is logged as for a page that loaded, so the log cannot tell a failure from a
    // success. The finished URL can: it stays at mypage.
    EXPECT_TRUE(logged("webview finish url=" + gacha));
    EXPECT_FALSE(webTakesTouches());
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(history(), Strings({kBlank, webRoot() + "mypage", gacha}));
    EXPECT_EQ(home()->getFinishedUrl(), webRoot() + "mypage");
    // The question takes a moment to appear: the next test finds it hidden after 0.05 s and
    // visible after 0.2 s.
    runFor(0.2);
    velkaris::VelkarisDialogTwoBtnLayer* dialog = loadingLayer()->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisibleInTree());
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("dialog"), Strings({"接続に失敗しました。再接続しますか？"}));

    // "リトライ": the failed page again, the spinner back.
    tapWidget(dialog, "button1");
    runFor(0.2);
    EXPECT_EQ(loading(), gacha);
    EXPECT_TRUE(spinnerShown());
    EXPECT_FALSE(dialog->isVisible());

    // "トップに戻る": my page.
    ASSERT_TRUE(view()->failLoading());
    runFor(0.2);
    tapWidget(dialog, "button2");
    runFor(0.2);
    EXPECT_EQ(loading(), webRoot() + "mypage");
    ASSERT_TRUE(view()->finishLoading());
    EXPECT_FALSE(loadingLayer()->isVisible());
    EXPECT_TRUE(webTakesTouches());
    // One text for each of the two failures; the retry itself adds none.
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("dialog").size(), 2u);
}

TEST_F(WebViewSceneTest, AFailedPageLeftWithTheBackKeyTakesItsQuestionAlong)
{
    handBack(2);
    handBack(3);
    velkaris::VelkarisDialogTwoBtnLayer* dialog = loadingLayer()->getDialog();
    ASSERT_NE(dialog, nullptr);
    // Pressed once the question shows, and while it is still on its way.
    for (const double wait : {0.2, 0.05}) {
        SCOPED_TRACE(wait);
        view()->followLink(webRoot() + "ucard");
        ASSERT_TRUE(view()->failLoading());
        runFor(wait);
        // 0.15 lies between the two waits: after 0.2 s the question must be visible, after 0.05 s
        // not yet.
        EXPECT_EQ(dialog->isVisibleInTree(), wait > 0.15);

        eng::InputDriver::getInstance()->backKey();
        // The failed link was never recorded, so gacha is still the last entry and one step back
        // leads to mypage.
        EXPECT_EQ(loading(), webRoot() + "mypage");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(spinnerShown());
        ASSERT_TRUE(view()->finishLoading());
        runFor(0.2);
        EXPECT_FALSE(loadingLayer()->isVisible());
        EXPECT_TRUE(webTakesTouches());

        // The next page loads under its spinner, not under the old question.
        home()->onFooterGacha();
        // Besides checking the spinner, this load puts gacha back on the stack above mypage, so
        // the second round starts from the same history as the first.
        runFor(0.2);
        EXPECT_TRUE(spinnerShown());
        EXPECT_FALSE(dialog->isVisibleInTree());
        ASSERT_TRUE(view()->finishLoading());
    }
    // Just the round that waited 0.2 s got to show its question. The one interrupted after 0.05 s
    // left no text, which proves that it was cancelled and not merely hidden.
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("dialog").size(), 1u);

    // A page that fails afterwards asks again.
    home()->onFooterCard();
    ASSERT_TRUE(view()->failLoading());
    runFor(0.2);
    EXPECT_TRUE(dialog->isVisibleInTree());
}

TEST_F(WebViewSceneTest, APagesCallIsNotAPageItLeavesTheQuestionAndTheTouchesAsTheyWere)
{
    const std::string call = "android://update_user_info({})";
    handBack(2);
    // Over a page shown: no spinner, touches kept.
    EXPECT_TRUE(home()->shouldStartLoading(view(), call));
    EXPECT_FALSE(loadingLayer()->isVisible());
    EXPECT_TRUE(webTakesTouches());

    // Over the question of a failed page: the question stays.
    home()->onFooterGacha();
    ASSERT_TRUE(view()->failLoading());
    runFor(0.2);
    velkaris::VelkarisDialogTwoBtnLayer* dialog = loadingLayer()->getDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisibleInTree());
    EXPECT_TRUE(home()->shouldStartLoading(view(), call));
    runFor(0.2);
    EXPECT_TRUE(dialog->isVisibleInTree());
    EXPECT_FALSE(spinnerShown());
    tapWidget(dialog, "button1");
    runFor(0.2);
    EXPECT_EQ(loading(), webRoot() + "gacha") << "its retry still answers";
}

TEST_F(WebViewSceneTest, RetryAfterAPagesOwnLinkFailedLoadsThePageItCameFrom)
{
    handBack(2);
    view()->followLink(webRoot() + "ucard");
    ASSERT_TRUE(view()->failLoading());
    runFor(0.2);
    tapWidget(loadingLayer()->getDialog(), "button1");
    runFor(0.2);
    // Retry goes by the last recorded page. The link's target is not recorded before it finishes,
    // so mypage loads; a page opened from the footer is recorded at its start, and there retry
    // loads the failed page itself.
    EXPECT_EQ(loading(), webRoot() + "mypage");
}

TEST_F(WebViewSceneTest, ALoadTypeHandedBackOpensItsPageOrScreen)
{
    velkaris::SingletonUserCache::getInstance()->setTutorialCompleteFlag(1);
    const struct {
        int type;
        // Joined to the page's URL with a question mark, which is left out when the query is
        // empty: type 12 with "x=1" gives the web root followed by "?x=1".
        const char* query;
        std::string page; // "" when no page loads
        // The flag expected right after the hand-back. It is false wherever a page is still
        // loading, and true for type 0, which leaves the shown mypage as it was.
        bool webTouch;
    } cases[] = {
        {0, "", "", true},
        {2, "", webRoot() + "mypage", false},
        {3, "", webRoot() + "gacha", false},
        {4, "", webRoot() + "ucard", false},
        {6, "", webRoot() + "quest", false},
        // A native screen's query goes through unchanged.
        {7, "name=help&from=settings", webRoot() + "menu?name=help&from=settings", false},
        {10, "", webRoot(), false},
        {11, "", webRoot() + "tutorial/v2", false},
        {12, "x=1", webRoot() + "?x=1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case starts from a finished mypage, so the page and touch flag of the previous case
        // cannot pass for its own result.
        handBack(2);
        eng::Log::getInstance()->clear();
        home()->onCallbackFromKanvoSceneToWebView(static_cast<WebViewScene::LoadType>(c.type), c.query);
        EXPECT_EQ(loading(), c.page);
        EXPECT_EQ(webTakesTouches(), c.webTouch);
        // Type 0 starts no load, so there is nothing to finish.
        if (view()->isLoading()) {
            ASSERT_TRUE(view()->finishLoading());
        }
        // None of the types in this table opens a scene of its own.
        EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u);
    }
}

TEST_F(WebViewSceneTest, NativeScreensOpenOverTheBlankPageWithTheHomeScreenAsTheirDelegate)
{
    // The quest map once the tutorial is behind the player.
    velkaris::SingletonUserCache::getInstance()->setTutorialCompleteFlag(1);
    const struct {
        int type;
        const char* screen;
    } cases[] = {
        {1, "TitleScene"},
        {8, "VelkarisSettingScene"},
        {9, "PresentBoxScene"},
        {5, "QuestMapScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        handBack(2);
        javaCalls();
        home()->onCallbackFromKanvoSceneToWebView(static_cast<WebViewScene::LoadType>(c.type), "");
        // Checked before the frame: the page loses its touches at the hand-back itself, not when
        // the new scene comes up.
        EXPECT_FALSE(webTakesTouches());
        frame();
        EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(),
                  std::string("[WebViewScene, ") + c.screen + "]");
        // No remote page stays loaded under a native screen.
        EXPECT_EQ(history().back(), kBlank);
        EXPECT_NE(view()->getCurrentUrl().find(kBlank), std::string::npos);
        // The opened screen may have sent requests of its own; they are answered before it is
        // popped, so none runs into the next round.
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
        eng::Director::getInstance()->popScene();
        frame();
        EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene]");
    }
}

TEST_F(WebViewSceneTest, TheTutorialBattleComesFirstWhileTheTutorialIsNotComplete)
{
    handBack(2);
    velkaris::SingletonUserCache::getInstance()->setTutorialCompleteFlag(0);
    tapWidget(home()->getFooterLayer()->getLayout(), "quest");
    frame();
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene, QuestBattlePrepareScene]");
    EXPECT_FALSE(logged("QuestMapScene"));
    EXPECT_FALSE(webTakesTouches());
    EXPECT_EQ(history().back(), kBlank);
    // The running scene is a container, and the preparation screen is expected as its first child.
    auto* preparation = dynamic_cast<velkaris::QuestBattlePrepareScene*>(
        eng::Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_NE(preparation, nullptr);
    EXPECT_EQ(preparation->getMapId(), 0);
    EXPECT_EQ(preparation->getMissionId(), 0);
    EXPECT_EQ(preparation->getQuestId(), 1);
    EXPECT_EQ(preparation->getQuestProgressType(), 1);
    EXPECT_EQ(preparation->getFriendUserId(), "-1");
    EXPECT_EQ(preparation->getDeckId(), "tutorial");
    EXPECT_TRUE(preparation->isTutorialFlag());
    // The delegate is the way back: through it a native screen tells the home scene which page to
    // open next.
    EXPECT_EQ(preparation->getSceneDelegate(), home());
    eng::Director::getInstance()->popScene();
    frame();
    EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
}

TEST_F(WebViewSceneTest, ANativeScreenOverTheHomeScreenTakesItsRegionsAndHandsBackThroughItsDelegate)
{
    handBack(2);
    javaCalls();
    eng::Scene* native = eng::Scene::create();
    NativeScreen* screen = NativeScreen::create(home());
    native->addChild(screen);
    eng::Director::getInstance()->pushScene(native);
    frame();
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[WebViewScene, NativeScreen]");
    // No addRect follows the removal: the home scene's regions are dropped and this screen
    // registers none.
    EXPECT_EQ(javaCalls(), Calls({{"removeAllRect"}, {"setWebViewTouchEvent", "1"}}));
    EXPECT_TRUE(isGameViewTouchAt(320.0f, 568.0f));

    // The screen leaves through its menu: pops itself, then hands back.
    screen->leave(7, "achievement");
    // The name given to leave becomes the query of the type 7 page: "achievement" turns into
    // "menu?name=achievement".
    EXPECT_EQ(loading(), webRoot() + "menu?name=achievement");
    frame();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), home()->getParent());
    // Back on top, the home screen still gives the page no touches while it loads.
    EXPECT_FALSE(webTakesTouches());
    ASSERT_TRUE(view()->finishLoading());
    EXPECT_TRUE(webTakesTouches());
    EXPECT_FALSE(isGameViewTouchAt(320.0f, 568.0f));
}

TEST(WebViewSceneChecks, TheSceneTestsPassWithTheJniChecksOn)
{
    // This test does not use the fixture, so it is not skipped in the parent process. The leading
    // stars also let in parameterised names such as Ways/WebViewSceneBackTest. A new fixture-based
    // suite whose name matches neither pattern would be skipped in the parent and not selected for
    // this child run.
    javatest::expectCleanCheckedRun("*WebViewScene*:*WebViewBars*");
}

} // namespace
