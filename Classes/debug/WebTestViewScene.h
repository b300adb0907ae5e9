#pragma once

#include "webview/VelkarisWebViewLayer.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace web {
class WebView;
} // namespace web

namespace velkaris {

// One address in a full-screen web view and nothing else: no bars, loading
// overlay, history or page bridge. The pages' messages through the scheme
// "android" are taken and ignored. While the scene is on screen the web
// view takes the touches.
class WebTestViewScene : public VelkarisWebViewLayer {
public:
    // A new scene holding create(url, flag).
    static eng::Scene* createScene(const std::string& url, bool flag);
    // Autoreleased; null when init fails.
    static WebTestViewScene* create(const std::string& url, bool flag);

    WebTestViewScene();
    ~WebTestViewScene() override;

    using VelkarisWebViewLayer::init;
    // The web view of the visible size at its centre, loading url. The flag
    // is not used. False only when the base's init fails.
    virtual bool init(const std::string& url, bool flag);
    // Nothing.
    virtual void onJsCallback(web::WebView* view, const std::string& message);

    // The web view takes touches from here on.
    void onEnter() override;
    // No native touch rectangle is left and the web view takes no touches.
    void onExit() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    web::WebView* getWebView() const;

private:
    web::WebView* m_webView = nullptr;
};

} // namespace velkaris
