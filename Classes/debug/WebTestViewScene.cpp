/*
 * Shows one page in a web view that fills the visible area. init builds the view and starts the
 * loading; onEnter and onExit switch touch handling through EAGLViewIF, whose static setting
 * outlasts the scene and so has to be undone on the way out.
 */
#include "debug/WebTestViewScene.h"

#include "app/EAGLViewIF.h"
#include "debug/DebugPageUtils.h"
#include "platform/webview/WebView.h"

namespace velkaris {

eng::Scene* WebTestViewScene::createScene(const std::string& url, bool flag)
{
    return DebugPageUtils::sceneWith(create(url, flag));
}

WebTestViewScene* WebTestViewScene::create(const std::string& url, bool flag)
{
    return eng::createObject<WebTestViewScene>(url, flag);
}

WebTestViewScene::WebTestViewScene() = default;

WebTestViewScene::~WebTestViewScene() = default;

bool WebTestViewScene::init(const std::string& url, bool)
{
    if (!VelkarisWebViewLayer::init()) {
        return false;
    }
    m_webView = web::WebView::create();
    // No web view is not a failure: the scene still opens, empty, and getWebView gives null.
    if (m_webView == nullptr) {
        return true;
    }
    m_webView->setContentSize(m_visibleSize);
    // Half of each side, for example 320, 480 for a visible size of 640 by 960.
    m_webView->setPosition(m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f);
    m_webView->setJavascriptInterfaceScheme("android");
    // Set before loadUrl so that no early message is missed. The lambda holds a bare this, so it
    // must not be called once the scene is gone.
    m_webView->setOnJSCallback([this](web::WebView* view, const std::string& message) { onJsCallback(view, message); });
    m_webView->loadUrl(url);
    addChild(m_webView);
    return true;
}

void WebTestViewScene::onJsCallback(web::WebView*, const std::string&) {}

void WebTestViewScene::onEnter()
{
    VelkarisWebViewLayer::onEnter();
    IF::EAGLViewIF::setTouchEvent(true);
}

void WebTestViewScene::onExit()
{
    VelkarisWebViewLayer::onExit();
    IF::EAGLViewIF::removeAll();
    IF::EAGLViewIF::setTouchEvent(false);
}

bool WebTestViewScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void WebTestViewScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void WebTestViewScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void WebTestViewScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

web::WebView* WebTestViewScene::getWebView() const { return m_webView; }

} // namespace velkaris
