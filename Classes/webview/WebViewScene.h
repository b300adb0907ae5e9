#pragma once

#include "platform/engine/input/KeyCode.h"
#include "ui/KanvoSceneDelegate.h"
#include "webview/VelkarisWebViewLayer.h"
#include "webview/VelkarisWebViewManager.h"
#include "webview/WebViewFooterLayerDelegate.h"
#include "webview/WebViewHeaderLayerDelegate.h"
#include "webview/WebViewLoadingLayerDelegate.h"

#include <string>
#include <vector>

namespace eng {
class Event;
class FiniteTimeAction;
class Scene;
class Touch;
} // namespace eng

namespace web {
class WebView;
} // namespace web

namespace velkaris {

class WebViewBridgeMessage;
class WebViewFooterLayer;
class WebViewHeaderLayer;
class WebViewLoadingLayer;

// The home screen: the game server's pages in a full-screen web view under
// the native header and footer bars and the loading layer. It stays at the
// bottom of the scene stack; native screens are pushed over it and hand
// control back through KanvoSceneDelegate with a load type. Pages call it
// through addresses of the "android" scheme.
//
// The web view lies over the game's view, so the scene keeps the activity's
// native touch rectangles (the visible controls of its bars) and its web
// touch flag (on only while a page is shown and nothing native covers it).
// While a native screen covers it, it shows the blank page
// "html/blank.html".
class WebViewScene : public VelkarisWebViewLayer,
                     public WebViewHeaderLayerDelegate,
                     public WebViewFooterLayerDelegate,
                     public KanvoSceneDelegate,
                     public WebViewLoadingLayerDelegate {
public:
    using LoadType = WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

    // The page history's entry for the blank page.
    static const char* const kBlankPage;

    // A new scene holding a new home screen; from then on getInstance()
    // returns that screen. Neither argument is used: the screen starts on the
    // blank page until a native screen hands back a load type.
    static eng::Scene* createScene(std::string url, bool flag);
    // Null when the base layer cannot initialise.
    static WebViewScene* create(std::string url, bool flag);
    // The home screen made last (null before one exists, or after it went).
    static WebViewScene* getInstance();

    WebViewScene();
    ~WebViewScene() override;

    // Rebuilds the native rectangles and gives touches to the web view,
    // unless a page is still loading or failed.
    void onEnter() override;
    // Clears the rectangles, takes touches from the web view and drops the
    // pages' delayed calls still waiting.
    void onExit() override;
    // The back key (code 6) is a back step; other keys do nothing.
    virtual void onKeyReleased(eng::KeyCode keyCode, eng::Event* event);
    // No listener is registered for these; they do nothing.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The activity's rectangles become the visible children of the bars and
    // of the loading layer (never the web view).
    virtual void updateNativeHelper();
    using VelkarisWebViewLayer::init;
    virtual bool init(std::string url, bool flag);
    // A page's call (see WebViewBridgeMessage). Acted on only while the page
    // shown (the last address that finished, never the blank page) and the
    // page loading, if any, both lie on the web view root's origin; over the
    // blank page, the page loading alone must. What the page sent is logged
    // as an excerpt with its length.
    virtual void onJsCallback(web::WebView* view, std::string message);
    // Shows the loading layer for a page's own navigation (putting away the
    // reconnect question of a failed page left with the back key); a page's
    // call ("android:") changes nothing. Always true.
    virtual bool shouldStartLoading(web::WebView* view, std::string url);
    virtual void didFinishLoading(web::WebView* view, std::string url);
    // Asks the reconnect question for a remote page.
    virtual void didFailLoading(web::WebView* view, std::string url);
    void onHeaderBack(int backTag) override;
    void onHeaderReload() override;
    void onFooterMypage() override;
    void onFooterQuest() override;
    void onFooterGacha() override;
    void onFooterCard() override;
    void onFooterMenu() override;
    void onClickWebViewMenuButton(LoadType type, std::string name) override;
    void onCallbackFromKanvoSceneToWebView(LoadType type, std::string query) override;
    void onStartLoading() override;
    void onStopLoading() override;
    // Loads the history's last address again.
    void onReconnectStart() override;
    // Loads my page.
    void onReconnectCancelled() override;

    // Shows the loading layer (unless url is the blank page), takes touches
    // from the web view, records url in the history and loads it.
    void loadRemoteWebView(std::string url);
    void loadLocalWebView(std::string path);
    void loadBlankWebView();

    // Whether a back step is allowed: not from an swf or tutorial page, nor
    // from the first page after start.
    bool canGoBack();
    // The back step a page asks for.
    void androidMachineBackButton();

    // The page history: appends unless url is already the last entry.
    void saveCurrentSceneUrlInStack(std::string url);
    // Drops the last entry; nothing when empty.
    void removeSceneUrlFromStack();
    // The entry before the last; "" with fewer than two.
    std::string getBeforeSceneUrl() const;
    // The last entry; "" when empty.
    std::string getCurrentSceneUrl() const;

    web::WebView* getWebView() const;
    WebViewHeaderLayer* getHeaderLayer() const;
    WebViewFooterLayer* getFooterLayer() const;
    WebViewLoadingLayer* getLoadingLayer() const;
    const std::vector<std::string>& getSceneUrlStack() const;
    // The last remote page that finished; "" until then.
    const std::string& getFinishedUrl() const;
    // True while a screen change asked by a page ("quest_area", "tutorial")
    // waits for its delay.
    bool isSceneChangePending() const;

private:
    // The blank page's history entry when url is the blank page.
    static bool isBlankPage(const std::string& url);
    // The web view root followed by `page` ("swf", "tutorial").
    static std::string rootFollowedBy(const char* page);
    // Shows the loading layer and takes touches from the web view.
    void startLoadingDisplay();
    // Blanks the page and pushes the scene; with none (a screen this build
    // lacks) nothing happens at all.
    void openNativeScene(eng::Scene* scene);
    // What the menu's choices and the native screens' hand-backs do alike:
    // 0 gives touches back to the page, 1, 8 and 9 open the title, settings
    // and present box screens. False for every other type.
    bool takeCloseOrNativeScreen(LoadType type);
    // Runs the call after the delay, unless the screen leaves first.
    void runBridgeAction(float delay, eng::FiniteTimeAction* call);
    void runBridgeCall(const WebViewBridgeMessage& message);
    void runUpdateDisplay(const std::string& header, const std::string& footer, const std::string& href);

    static WebViewScene* m_instance;

    web::WebView* m_webView = nullptr;
    WebViewHeaderLayer* m_headerLayer = nullptr;
    WebViewFooterLayer* m_footerLayer = nullptr;
    WebViewLoadingLayer* m_loadingLayer = nullptr;
    std::vector<std::string> m_sceneUrlStack;
    std::string m_finishedUrl;
    // The last address that finished ("" when it was the blank page); the
    // address allowed to start and not yet finished or failed ("" when
    // none).
    std::string m_shownUrl;
    std::string m_loadingUrl;
    bool m_sceneChangePending = false;
};

} // namespace velkaris
