#pragma once

#include "common/ui/CommonPartsLayer.h"
#include "platform/ui/Widget.h"
#include "webview/VelkarisWebViewManager.h"

#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class WebViewMenuLayerDelegate;

// The home screen's pop-up menu of fifteen buttons (close, title, settings
// and twelve menu pages), from "ccs/MenuUi_1/MenuUi_1.json". A choice hides
// the menu ("close" after its closing animation when animations are on) and
// then reaches the delegate as a load type and a page name. While visible
// the menu takes every touch (fixed priority -2, swallowing).
class WebViewMenuLayer : public corvane::CommonPartsLayer {
public:
    // Null when the base layer cannot initialise.
    static WebViewMenuLayer* create();

    WebViewMenuLayer();
    ~WebViewMenuLayer() override;

    bool init() override;
    void onEnter() override;
    // Also releases the loaded layout animations.
    void onExit() override;

    // True exactly while the menu is visible.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Not owned.
    void setWebViewMenuLayerDelegate(WebViewMenuLayerDelegate* delegate);

    void onClickClose(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickTitle(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickMyInfo(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickItem(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickPresentBox(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickTreasure(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickBattle(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickFriend(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickLibrary(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickAchievement(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickTrade(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickHelp(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickSettings(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickBbs(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickNews(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The twelve page buttons: load type 7 with the page's name.
    void onClickCommonMenuButton(eng::Ref* sender, ui::Widget::TouchEventType type, std::string page);

    // Records the choice and closes the menu.
    void removeWindow(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string name);
    // Hides the menu, then tells the delegate.
    void onMenuCloseAnimationFinished(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                      std::string name);
    // A developer button's place; it makes none.
    void createDebugButton();
    // Opens the developer menu.
    void onClickDebug(eng::Ref* sender);

    ui::Widget* getLayout() const;
    WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE getLoadType() const;
    const std::string& getPageName() const;

private:
    // Began: click sound. Ended: the release hook, then removeWindow.
    void onClickChoice(ui::Widget::TouchEventType type, int loadType, const std::string& name);

    ui::Widget* m_layout = nullptr;
    WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE m_loadType{};
    std::string m_pageName;
    WebViewMenuLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
