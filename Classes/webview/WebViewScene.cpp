/*
 * Runs the home screen: a web view between native header, footer and loading layers, with a
 * history of its own beside the view's. loadRemoteWebView starts a page, shouldStartLoading notes
 * it, and didFinishLoading or didFailLoading ends the wait; along the way the spinner, the web
 * view's touches and the URL stack are kept in step. Native screens are pushed over a blank page
 * and come back through onCallbackFromKanvoSceneToWebView. Calls from pages enter at onJsCallback,
 * which checks the pages' origin before runBridgeCall acts, often after a delay that onExit
 * cancels.
 */
#include "webview/WebViewScene.h"

#include "api/SingletonUserCache.h"
#include "app/EAGLViewIF.h"
#include "common/native/CommonBrowserManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/StringUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerKeyboard.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/webview/WebView.h"
#include "ui/VelkarisSceneFlow.h"
#include "webview/WebViewBridgeMessage.h"
#include "webview/WebViewFooterLayer.h"
#include "webview/WebViewHeaderLayer.h"
#include "webview/WebViewLoadingLayer.h"
#include "webview/WebViewPageGuard.h"

#include <cstdio>

namespace velkaris {

namespace {

using IF::EAGLViewIF;

// Every delayed call of a page carries this tag, so that leaving the screen
// can drop them all.
const int kBridgeActionTag = 1102;

// The scheme of the pages' calls.
const char* const kInterfaceScheme = "android";
// The scheme with its colon, so that shouldStartLoading can tell a page's call from a page
// address.
const std::string kInterfacePrefix = "android:";

// Takes the load type as a number, which is how this scene refers to its pages throughout.
std::string webViewUrl(int type, const std::string& query)
{
    return VelkarisWebViewManager::getInstance()->getWebViewUrl(static_cast<WebViewScene::LoadType>(type), query);
}

// Matches anywhere in the text, not just at its start, so a URL that carries the part in its query
// matches as well.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a page sent or named, as the log keeps it.
std::string excerpt(const std::string& text) { return corvane::StringUtils::getLogExcerpt(text); }

} // namespace

// The relative path, not a full URL. A finished blank page may be reported with a longer address,
// so isBlankPage looks for this text inside it, while the stack stores exactly this text and can
// be compared with ==.
const char* const WebViewScene::kBlankPage = "html/blank.html";

WebViewScene* WebViewScene::m_instance = nullptr;

eng::Scene* WebViewScene::createScene(std::string url, bool flag)
{
    eng::Scene* scene = eng::Scene::create();
    if (WebViewScene* layer = create(url, flag)) {
        scene->addChild(layer);
    }
    return scene;
}

WebViewScene* WebViewScene::create(std::string url, bool flag) { return eng::createObject<WebViewScene>(url, flag); }

WebViewScene* WebViewScene::getInstance() { return m_instance; }

WebViewScene::WebViewScene() = default;

WebViewScene::~WebViewScene()
{
    // Screens still holding the pointer must not reach a freed scene.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

bool WebViewScene::init(std::string, bool)
{
    if (!VelkarisWebViewLayer::init()) {
        return false;
    }
    m_webView = web::WebView::create();
    m_webView->setContentSize(m_visibleSize);
    m_webView->setPosition(m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f);
    m_webView->setJavascriptInterfaceScheme(kInterfaceScheme);
    m_webView->setOnJSCallback(
        [this](web::WebView* view, const std::string& message) { onJsCallback(view, message); });
    m_webView->setOnShouldStartLoading(
        [this](web::WebView* view, const std::string& url) { return shouldStartLoading(view, url); });
    m_webView->setOnDidFinishLoading(
        [this](web::WebView* view, const std::string& url) { didFinishLoading(view, url); });
    m_webView->setOnDidFailLoading([this](web::WebView* view, const std::string& url) { didFailLoading(view, url); });
    // The callbacks are set before this first load so that its events reach the scene. When the
    // blank page finishes, didFinishLoading puts it at the bottom of the URL stack, which
    // canGoBack counts on.
    loadBlankWebView();
    m_finishedUrl = "";
    addChild(m_webView);

    m_headerLayer = WebViewHeaderLayer::create();
    if (m_headerLayer != nullptr) {
        addChild(m_headerLayer);
    }
    m_footerLayer = WebViewFooterLayer::create();
    if (m_footerLayer != nullptr) {
        addChild(m_footerLayer);
    }
    // The delegates are set only after both bars have been created and added. Either bar may be
    // null, and the scene then works without it.
    if (m_headerLayer != nullptr) {
        m_headerLayer->setWebViewHeaderLayerDelegate(this);
        m_headerLayer->showHeaderBackButton();
        m_headerLayer->showHeaderReloadButton();
    }
    if (m_footerLayer != nullptr) {
        m_footerLayer->setWebViewFooterLayerDelegate(this);
    }

    m_instance = this;

    eng::EventListenerKeyboard* keyboard = eng::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](eng::KeyCode keyCode, eng::Event* event) { onKeyReleased(keyCode, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);

    // Added after the web view and the bars. It starts hidden, and its visibility doubles as the
    // scene's sign that a load or a reconnect question is in progress: onEnter and
    // shouldStartLoading both read it.
    m_loadingLayer = WebViewLoadingLayer::create();
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->setDelegate(this);
        m_loadingLayer->startAnimation();
        m_loadingLayer->setVisible(false);
        addChild(m_loadingLayer);
    }
    return true;
}

void WebViewScene::onEnter()
{
    VelkarisWebViewLayer::onEnter();
    updateNativeHelper();
    // A screen that popped itself has often started the next page already:
    // the web view takes touches only once that page has loaded.
    EAGLViewIF::setTouchEvent(m_loadingLayer == nullptr || !m_loadingLayer->isVisible());
}

void WebViewScene::onExit()
{
    VelkarisWebViewLayer::onExit();
    EAGLViewIF::removeAll();
    EAGLViewIF::setTouchEvent(false);
    // A page's delayed call must not act on a screen it no longer shows.
    eng::Director::getInstance()->getActionManager()->removeAllActionsByTag(kBridgeActionTag, this);
    // The delayed call that would have cleared this flag may just have been removed. Left set, it
    // would make each later scene_execute for a quest or tutorial be ignored.
    m_sceneChangePending = false;
}

void WebViewScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*)
{
    if (keyCode == eng::KeyCode::KEY_BACK) {
        // The back key takes the same path as the header's back button, with the same limits; the
        // argument is not used there.
        onHeaderBack(0);
    }
}

bool WebViewScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void WebViewScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void WebViewScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void WebViewScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

// Rebuilds the list from nothing, so it must be called again after a layer is shown or hidden. It
// goes exactly two levels down: the visible children of the scene's visible children are added,
// and the web view itself is left out.
void WebViewScene::updateNativeHelper()
{
    EAGLViewIF::removeAll();
    for (const eng::Node* child : getChildren()) {
        if (child == m_webView || !child->isVisible()) {
            continue;
        }
        for (const eng::Node* grandchild : child->getChildren()) {
            if (grandchild->isVisible()) {
                EAGLViewIF::add(grandchild);
            }
        }
    }
}

// --- pages ------------------------------------------------------------------

bool WebViewScene::isBlankPage(const std::string& url) { return contains(url, kBlankPage); }

// Joins the two without a separator, so any slash between them has to come from the configured
// root.
std::string WebViewScene::rootFollowedBy(const char* page)
{
    return corvane::CommonConfigManager::getInstance()->getWebViewRootUrl() + page;
}

void WebViewScene::startLoadingDisplay()
{
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->setVisible(true);
        m_loadingLayer->loadingLayerShow(true);
    }
}

// The loading layer is shown first, so that shouldStartLoading finds it visible and does not set
// everything up again. The address is put on the stack before the load, which lets a failed page
// be retried from the top of the stack. If A redirects to B, the stack gets A here and B when B
// finishes.
void WebViewScene::loadRemoteWebView(std::string url)
{
    if (!isBlankPage(url)) {
        startLoadingDisplay();
    }
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(false);
    saveCurrentSceneUrlInStack(url);
    m_webView->loadUrl(url);
}

// Shows no spinner and leaves the stack and the touches alone; for the blank page,
// didFinishLoading makes the stack entry.
void WebViewScene::loadLocalWebView(std::string path) { m_webView->loadFile(path); }

void WebViewScene::loadBlankWebView() { loadLocalWebView(kBlankPage); }

// Every path returns true, so no load is refused here. The method exists to follow loads the scene
// did not start itself, such as a link tapped in a page, and to give them the same spinner and
// touch handling.
bool WebViewScene::shouldStartLoading(web::WebView*, std::string url)
{
    // A call of a page is not a page: it neither loads nor puts away the
    // question of a failed one.
    if (url.compare(0, kInterfacePrefix.size(), kInterfacePrefix) == 0) {
        return true;
    }
    // Kept until the load finishes or fails; onJsCallback uses it to judge who may be calling.
    m_loadingUrl = url;
    // Already visible means that loadRemoteWebView has set up the display or that a reconnect
    // question is standing; only the second needs work.
    if (m_loadingLayer != nullptr && m_loadingLayer->isVisible()) {
        // A failed page left with the back key: its question goes, the
        // spinner shows the way back.
        if (m_loadingLayer->hideWebReconnectDialog()) {
            m_loadingLayer->loadingLayerShow(true);
        }
        return true;
    }
    if (isBlankPage(url)) {
        return true;
    }
    startLoadingDisplay();
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(false);
    return true;
}

void WebViewScene::didFinishLoading(web::WebView*, std::string url)
{
    m_loadingUrl.clear();
    if (isBlankPage(url)) {
        // Our own page, which calls nothing: no page is shown.
        m_shownUrl.clear();
        // Stores the constant instead of the reported address, because the back handling compares
        // stack entries with kBlankPage by ==.
        saveCurrentSceneUrlInStack(kBlankPage);
        return;
    }
    m_shownUrl = url;
    // Unlike m_shownUrl, this outlives a blank page: back and reload go on judging by the last
    // real page that finished.
    m_finishedUrl = url;
    eng::log("webview finish url=%s", excerpt(url).c_str());
    if (m_loadingLayer != nullptr) {
        // The question is put away before the layer is hidden; otherwise it could reappear when
        // the layer is next shown.
        m_loadingLayer->hideWebReconnectDialog();
        m_loadingLayer->loadingLayerShow(false);
        m_loadingLayer->setVisible(false);
    }
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(true);
    saveCurrentSceneUrlInStack(url);
    // Such a page is emptied as soon as it has finished and must not be a place to go back to. The
    // save just above guarantees that the entry popped here is this page's own.
    if (contains(url, rootFollowedBy("swf"))) {
        m_webView->clear();
        removeSceneUrlFromStack();
    }
}

void WebViewScene::didFailLoading(web::WebView*, std::string url)
{
    m_loadingUrl.clear();
    if (isBlankPage(url)) {
        return;
    }
    eng::log("webview finish url=%s", excerpt(url).c_str());
    // The touches stay off because the player has to answer the native question, not the page
    // behind it. The answer comes back as onReconnectStart or onReconnectCancelled.
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(false);
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->showWebReconnectDialog(url);
    }
}

// --- history ----------------------------------------------------------------

void WebViewScene::saveCurrentSceneUrlInStack(std::string url)
{
    // Only a repeat of the top entry is dropped, so A, B, A keeps three entries. This lets
    // loadRemoteWebView and didFinishLoading both save the same address, and a page reached by
    // going back is not added again.
    if (m_sceneUrlStack.empty() || m_sceneUrlStack.back() != url) {
        m_sceneUrlStack.push_back(url);
    }
}

void WebViewScene::removeSceneUrlFromStack()
{
    if (!m_sceneUrlStack.empty()) {
        m_sceneUrlStack.pop_back();
    }
}

std::string WebViewScene::getBeforeSceneUrl() const
{
    // The entry below the top is the page before; with fewer than two entries there is none, and
    // "" matches none of the callers' checks.
    if (m_sceneUrlStack.size() < 2) {
        return std::string();
    }
    return m_sceneUrlStack[m_sceneUrlStack.size() - 2];
}

std::string WebViewScene::getCurrentSceneUrl() const
{
    return m_sceneUrlStack.empty() ? std::string() : m_sceneUrlStack.back();
}

// --- back and reload ----------------------------------------------------------

bool WebViewScene::canGoBack()
{
    // The last finished page decides here, not the stack: these pages do not let the player leave
    // by going back.
    if (contains(m_finishedUrl, rootFollowedBy("swf")) || contains(m_finishedUrl, rootFollowedBy("tutorial"))) {
        return false;
    }
    if (m_sceneUrlStack.empty()) {
        return false;
    }
    // A stack of blank page and home page holds a single real page, so there is nothing to return
    // to. With a third entry the answer is true, and the callers skip blank pages themselves.
    if (m_sceneUrlStack.size() == 2 && (m_sceneUrlStack.front() == kBlankPage || m_sceneUrlStack.front() == "swf/")) {
        return false;
    }
    return true;
}

// Each goBack is paired with one pop, so that the stack and the view's history move together. With
// A, blank, B the loop pops B and goes back once, then the last step pops the blank entry and goes
// back again, leaving A on top. When A finishes, it is not saved a second time.
void WebViewScene::onHeaderBack(int)
{
    if (!canGoBack()) {
        return;
    }
    const std::string before = getBeforeSceneUrl();
    if (contains(before, rootFollowedBy("swf")) || contains(before, rootFollowedBy("tutorial"))) {
        return;
    }
    // Over the blank pages left by native screens; the skip stops where the
    // view has nothing to go back to.
    while (getBeforeSceneUrl() == kBlankPage && m_webView->canGoBack()) {
        removeSceneUrlFromStack();
        m_webView->goBack();
    }
    if (m_webView->canGoBack()) {
        removeSceneUrlFromStack();
        m_webView->goBack();
    }
}

// The page's own back call ends here. It walks like onHeaderBack, but asks this scene's canGoBack
// before each step instead of the view's. With A, blank, B it also takes two steps and leaves A;
// with blank, B it stops at the first check.
void WebViewScene::androidMachineBackButton()
{
    if (!canGoBack()) {
        return;
    }
    if (contains(getBeforeSceneUrl(), rootFollowedBy("swf"))) {
        return;
    }
    while (getBeforeSceneUrl() == kBlankPage && canGoBack()) {
        removeSceneUrlFromStack();
        m_webView->goBack();
    }
    if (canGoBack()) {
        removeSceneUrlFromStack();
        m_webView->goBack();
    }
}

void WebViewScene::onHeaderReload()
{
    if (contains(m_finishedUrl, rootFollowedBy("swf"))) {
        return;
    }
    if (m_headerLayer != nullptr) {
        m_headerLayer->reload();
    }
    m_webView->reload();
}

// --- footer, menu and native screens --------------------------------------------

void WebViewScene::openNativeScene(eng::Scene* scene)
{
    // No screen was made, so the current page stays loaded and its touches stay as they are.
    if (scene == nullptr) {
        return;
    }
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(false);
    // The page is replaced before the new screen covers it. Once the blank page has finished,
    // m_shownUrl is empty, so the old page no longer counts as a caller on the bridge.
    loadBlankWebView();
    eng::Director::getInstance()->pushScene(scene);
}

void WebViewScene::onFooterMypage() { loadRemoteWebView(webViewUrl(2, "")); }

void WebViewScene::onFooterQuest() { openNativeScene(VelkarisSceneFlow::getInstance()->createQuestForHome(this)); }

void WebViewScene::onFooterGacha()
{
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(true);
    loadRemoteWebView(webViewUrl(3, ""));
}

void WebViewScene::onFooterCard()
{
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(true);
    loadRemoteWebView(webViewUrl(4, ""));
}

// Leaves the page loaded and only takes its touches away; a menu choice of type 0 gives them back
// through takeCloseOrNativeScreen.
void WebViewScene::onFooterMenu()
{
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(false);
}

// Handles the load types that need no remote page and returns true for them: 0 gives the touches
// back to the page, while 1, 8 and 9 open native screens. False leaves the type to the caller, so
// type 7 goes on to be loaded as a page.
bool WebViewScene::takeCloseOrNativeScreen(LoadType type)
{
    switch (static_cast<int>(type)) {
    case 0:
        updateNativeHelper();
        EAGLViewIF::setTouchEvent(true);
        return true;
    case 1:
        openNativeScene(VelkarisSceneFlow::getInstance()->createTitleForHome());
        return true;
    case 8:
        openNativeScene(VelkarisSceneFlow::getInstance()->createSettingForHome(this));
        return true;
    case 9:
        openNativeScene(VelkarisSceneFlow::getInstance()->createPresentBoxForHome(this));
        return true;
    default:
        return false;
    }
}

void WebViewScene::onClickWebViewMenuButton(LoadType type, std::string name)
{
    if (takeCloseOrNativeScreen(type)) {
        return;
    }
    const int page = static_cast<int>(type);
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(true);
    // Only type 7 uses the name: the item button arrives as 7 with "item" and asks for the query
    // "name=item". Other types are loaded without a query.
    loadRemoteWebView(webViewUrl(page, page == 7 ? "name=" + name : ""));
}

void WebViewScene::onCallbackFromKanvoSceneToWebView(LoadType type, std::string query)
{
    if (takeCloseOrNativeScreen(type)) {
        return;
    }
    // Type 5 is native as well, but it is tested only here, so the same number from the menu would
    // be loaded as a page.
    if (static_cast<int>(type) == 5) {
        onFooterQuest();
        return;
    }
    // The screen built its query itself; the page takes touches once loaded.
    updateNativeHelper();
    EAGLViewIF::setTouchEvent(false);
    loadRemoteWebView(webViewUrl(static_cast<int>(type), query));
}

void WebViewScene::onStartLoading() {}

void WebViewScene::onStopLoading() {}

// The failed address is still on top of the stack when loadRemoteWebView started it. Saving it
// again adds nothing, so repeated retries do not lengthen the history.
void WebViewScene::onReconnectStart() { loadRemoteWebView(getCurrentSceneUrl()); }

// Goes to load type 2, the same page as the footer's onFooterMypage.
void WebViewScene::onReconnectCancelled() { loadRemoteWebView(webViewUrl(2, "")); }

// --- the page bridge ------------------------------------------------------------

void WebViewScene::onJsCallback(web::WebView*, std::string message)
{
    eng::log("javascript message=%s", excerpt(message).c_str());
    // Both the page shown and the one on its way must be ours: a foreign
    // page stays shown until the load that replaces it has finished. Over
    // the blank page only the page on its way can call.
    const std::string root = corvane::CommonConfigManager::getInstance()->getWebViewRootUrl();
    // With page A shown and B loading, A is judged here and B below. Over a blank page the loading
    // address is judged instead, and if that is empty too the message is dropped, because "" has
    // no origin.
    const std::string& caller = m_shownUrl.empty() ? m_loadingUrl : m_shownUrl;
    if (!WebViewPageGuard::isSameOrigin(root, caller)) {
        eng::log("javascript message dropped: the page %s is not under %s", excerpt(caller).c_str(), root.c_str());
        return;
    }
    if (!m_loadingUrl.empty() && !WebViewPageGuard::isSameOrigin(root, m_loadingUrl)) {
        eng::log("javascript message dropped: the page loading %s is not under %s", excerpt(m_loadingUrl).c_str(),
                 root.c_str());
        return;
    }
    WebViewBridgeMessage call;
    if (!call.match(message)) {
        return;
    }
    std::printf("%s\n", call.getMatchedText().c_str());
    std::fflush(stdout);
    eng::log("json method:=%s parameter:%s", excerpt(call.getMethod()).c_str(),
             excerpt(call.getParameterText()).c_str());
    std::string error;
    // An empty error means the text was no JSON object; a filled one carries the reason for
    // refusing it. Either way the call is not run.
    if (!call.readParameter(&error)) {
        if (!error.empty()) {
            eng::log("javascript parameter refused: %s", excerpt(error).c_str());
        } else {
            eng::log("javascript parameter is not a JSON object: %s", excerpt(call.getParameterText()).c_str());
        }
        return;
    }
    runBridgeCall(call);
}

// The tag goes on the whole sequence, so onExit removes the wait and the call together. A delayed
// call started with runAction directly would outlive the screen's exit. The closing nullptr ends
// the argument list.
void WebViewScene::runBridgeAction(float delay, eng::FiniteTimeAction* call)
{
    eng::Action* action = eng::Sequence::create(eng::DelayTime::create(delay), call, nullptr);
    action->setTag(kBridgeActionTag);
    runAction(action);
}

// Chooses by method name. Unknown methods are logged, missing parameters get defaults that do
// nothing or end the call, and work that leaves the page or changes the screen is delayed through
// runBridgeAction.
void WebViewScene::runBridgeCall(const WebViewBridgeMessage& call)
{
    const std::string& method = call.getMethod();
    if (method == "browser_execute" || method == "open_app") {
        // The two methods differ only in the parameter that holds the address: "app" for open_app,
        // "url" for browser_execute.
        const std::string url = call.getString(method == "open_app" ? "app" : "url", "");
        if (url.empty()) {
            return;
        }
        if (!WebViewPageGuard::isOutsideAddress(url)) {
            eng::log("javascript %s refused, not a web address: %s", method.c_str(), excerpt(url).c_str());
            return;
        }
        // The address is captured by value, because the call object is gone when the action runs
        // 0.8 seconds later.
        runBridgeAction(0.8f, eng::CallFunc::create(
                                  [url] { corvane::CommonBrowserManager::getInstance()->launchUrl(url); }));
    } else if (method == "scene_execute") {
        const std::string scene = call.getString("scene", "");
        if (scene == "menu") {
            // Changes no screen, so neither waits for nor holds up one.
            runBridgeAction(0.8f, eng::CallFunc::create([this] { onFooterMenu(); }));
            return;
        }
        if (scene != "quest_area" && scene != "tutorial") {
            return;
        }
        // A second request within the 0.8 seconds would push a second screen over the first, so it
        // is dropped rather than queued.
        if (m_sceneChangePending) {
            eng::log("javascript scene_execute %s ignored, a screen change is pending", scene.c_str());
            return;
        }
        m_sceneChangePending = true;
        runBridgeAction(0.8f, eng::CallFunc::create([this, scene] {
                            // Cleared before the screen opens, so that later requests are accepted
                            // even if no quest scene could be created.
                            m_sceneChangePending = false;
                            if (scene == "quest_area") {
                                onFooterQuest();
                            } else {
                                // Set before onFooterQuest creates the scene, so that code reading
                                // the save point during creation finds 1.
                                SingletonUserCache::getInstance()->setTutorialSavePoint(1);
                                onFooterQuest();
                            }
                        }));
    } else if (method == "update_user_info") {
        if (m_headerLayer != nullptr) {
            m_headerLayer->reload();
        }
    } else if (method == "start_bgm_sound" || method == "start_effect_sound" || method == "start_voice_sound") {
        const std::string name = call.getString("sound_name", "");
        // The name is appended to a folder below, so it is checked first: "theme" becomes
        // "bgm/theme", while "../theme" would lead out of the folder and is refused.
        if (!WebViewPageGuard::isPlainSoundName(name)) {
            eng::log("javascript %s refused, not a plain sound name: %s", method.c_str(), excerpt(name).c_str());
            return;
        }
        corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
        if (method == "start_bgm_sound") {
            sound->playBgm("bgm/" + name, true);
        } else if (method == "start_effect_sound") {
            sound->playSe("se/" + name, true);
        } else {
            sound->playVoice("voice/" + name, true);
        }
    } else if (method == "update_display") {
        // The default "2" is neither "1" nor "0", so a bar the page does not mention stays as it
        // is.
        runUpdateDisplay(call.getString("header", "2"), call.getString("footer", "2"), call.getString("href", ""));
    } else if (method == "browser") {
        if (call.getString("back", "0") != "1") {
            return;
        }
        const std::string before = getBeforeSceneUrl();
        if (contains(before, rootFollowedBy("swf")) || contains(before, rootFollowedBy("tutorial"))) {
            return;
        }
        // The web view's touches are off while a page loads or a native layer is in front, and a
        // page's back call is then ignored. The history is checked again when the delayed call
        // runs.
        if (EAGLViewIF::getTouchEvent()) {
            runBridgeAction(0.5f, eng::CallFunc::create([this] { androidMachineBackButton(); }));
        }
    } else {
        eng::log("javascript method unknown: %s", excerpt(method).c_str());
    }
}

// "1" shows a bar, "0" hides it, and other values leave it alone. The address matters only when
// the header is shown: exactly "/tutorial" takes its two buttons away, and any other value brings
// them back, undoing an earlier tutorial page.
void WebViewScene::runUpdateDisplay(const std::string& header, const std::string& footer, const std::string& href)
{
    if (m_headerLayer != nullptr) {
        if (header == "1") {
            if (href == "/tutorial") {
                m_headerLayer->hideHeaderBackButton();
                m_headerLayer->hideHeaderReloadButton();
            } else {
                m_headerLayer->showHeaderBackButton();
                m_headerLayer->showHeaderReloadButton();
            }
            m_headerLayer->setHeaderVisible(true);
            // The null check above also covers this later call, since the header pointer is
            // assigned only in init.
            runBridgeAction(0.3f, eng::CallFunc::create([this] { m_headerLayer->reload(); }));
        } else if (header == "0") {
            m_headerLayer->setHeaderVisible(false);
        }
    }
    if (m_footerLayer != nullptr) {
        if (footer == "1") {
            m_footerLayer->setFooterVisible(true);
        } else if (footer == "0") {
            m_footerLayer->setFooterVisible(false);
        }
    }
}

// --- state ------------------------------------------------------------------------

web::WebView* WebViewScene::getWebView() const { return m_webView; }

// Null when the layer could not be created; the footer and loading layer getters behave the same
// way.
WebViewHeaderLayer* WebViewScene::getHeaderLayer() const { return m_headerLayer; }

WebViewFooterLayer* WebViewScene::getFooterLayer() const { return m_footerLayer; }

WebViewLoadingLayer* WebViewScene::getLoadingLayer() const { return m_loadingLayer; }

// A reference to the live stack, oldest entry first; it changes with each page and each step back,
// so copy it to keep a state.
const std::vector<std::string>& WebViewScene::getSceneUrlStack() const { return m_sceneUrlStack; }

// The last finished page that was not blank; it can differ from the top of the stack while a new
// page loads.
const std::string& WebViewScene::getFinishedUrl() const { return m_finishedUrl; }

bool WebViewScene::isSceneChangePending() const { return m_sceneChangePending; }

} // namespace velkaris
