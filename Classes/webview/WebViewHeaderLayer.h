#pragma once

#include "common/ui/CommonPartsLayer.h"
#include "ui/VelkarisBarUtils.h"
#include "platform/ui/Widget.h"

#include <memory>

namespace velkaris {

class HttpDataUserGetHeaderNormalResponse;
class WebViewHeaderLayerDelegate;

// The home screen's top bar: the player's name, level, experience and
// stamina bars, the leader card picture, and the back and reload buttons.
// It shows the values kept in the user cache until a reload ("user/json/
// get_header") brings new ones, which it writes back to the cache. It
// stores its scaled height in the user cache for the request headers.
class WebViewHeaderLayer : public corvane::CommonPartsLayer {
public:
    // The tag of the leader picture's image proxy, a child of the layer.
    static const int kLeaderCardProxyTag = VelkarisBarUtils::kLeaderCardProxyTag;

    // Null when the base layer cannot initialise.
    static WebViewHeaderLayer* create();

    WebViewHeaderLayer();
    ~WebViewHeaderLayer() override;

    // Builds the bar from "ccs/HeaderUi_1/HeaderUi_1.json", shows the cached
    // values and starts a reload.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Button handlers: began plays the click sound; ended tells the delegate.
    virtual void onClickBack(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickReload(eng::Ref* sender, ui::Widget::TouchEventType type);

    // Not owned.
    void setWebViewHeaderLayerDelegate(WebViewHeaderLayerDelegate* delegate);
    // Sends the header request and polls the manager every 0.1 s until it
    // has ended (one poll at a time).
    void reload();
    // Fills the widgets from the latest answer (writing each value to the
    // user cache) or, before any answer, from the user cache.
    void HeaderDataSetting();
    void setHeaderVisible(bool visible);
    void showHeaderBackButton();
    void hideHeaderBackButton();
    void showHeaderReloadButton();
    void hideHeaderReloadButton();
    // The poll, and the step 0.1 s after the request has ended.
    void updateDownloadSetting(float dt);
    void didFinishedDownloadSetting(float dt);

    // The layout's root widget (null when the layout could not be read).
    ui::Widget* getLayout() const;

private:
    void setChildVisible(const char* name, bool visible);

    ui::Widget* m_layout = nullptr;
    int m_backTag = 0;
    WebViewHeaderLayerDelegate* m_delegate = nullptr;
    std::unique_ptr<HttpDataUserGetHeaderNormalResponse> m_response;
};

} // namespace velkaris
