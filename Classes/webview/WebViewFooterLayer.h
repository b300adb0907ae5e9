#pragma once

#include "common/ui/CommonPartsLayer.h"
#include "platform/ui/Widget.h"
#include "webview/WebViewMenuLayerDelegate.h"

#include <string>

namespace velkaris {

class WebViewFooterLayerDelegate;
class WebViewMenuLayer;

// The home screen's bottom bar: my page, quest, gacha, card and menu. The
// menu button opens the pop-up menu (made on first use, kept as a child with
// tag 1000); the menu's choice goes on to the footer's delegate. It stores
// its scaled height in the user cache for the request headers.
class WebViewFooterLayer : public corvane::CommonPartsLayer, public WebViewMenuLayerDelegate {
public:
    static const int kMenuTag = 1000;

    // Null when the base layer cannot initialise.
    static WebViewFooterLayer* create();

    WebViewFooterLayer();
    ~WebViewFooterLayer() override;

    // Builds the bar from "ccs/FooterUi_1/FooterUi_1.json".
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Button handlers: began plays the click sound; ended tells the delegate.
    virtual void onClickMypage(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickQuest(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickCard(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickGacha(eng::Ref* sender, ui::Widget::TouchEventType type);
    // Tells the delegate, then shows the menu.
    virtual void onClickMenu(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The menu's choice: 0, 1, 8 and 9 go on with an empty name, 7 with its
    // name, anything else goes nowhere.
    void onClickWebViewMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                  std::string name) override;

    // Not owned.
    void setWebViewFooterLayerDelegate(WebViewFooterLayerDelegate* delegate);
    // The layout and its five buttons; the menu is left as it is.
    void setFooterVisible(bool visible);

    ui::Widget* getLayout() const;
    // Null until the menu button was first pressed.
    WebViewMenuLayer* getMenu() const;

private:
    // Began: click sound. Ended: the release hook, then the delegate's
    // operation when a delegate is set.
    void onClickPage(ui::Widget::TouchEventType type, void (WebViewFooterLayerDelegate::*report)());

    ui::Widget* m_layout = nullptr;
    WebViewMenuLayer* m_menu = nullptr;
    WebViewFooterLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
