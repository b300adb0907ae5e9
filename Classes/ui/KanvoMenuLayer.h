#pragma once

#include "common/ui/CommonPartsLayer.h"
#include "ui/VelkarisSettingLayerDelegate.h"
#include "platform/ui/Widget.h"
#include "ui/WebViewLoadType.h"

#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class KanvoMenuLayerDelegate;

// The native screens' pop-up menu, from "ccs/MenuUi_1/MenuUi_1.json":
// close, title, settings and twelve menu pages. A choice hides the menu
// ("close" after its "menuClose" animation when layout animations are on)
// and then reaches the delegate as a load type and a page name. While
// visible the menu claims every touch (fixed priority -1, swallowing); its
// buttons still take theirs. The footer creates it once and shows it again
// on each menu tap.
class KanvoMenuLayer : public corvane::CommonPartsLayer, public VelkarisSettingLayerDelegate {
public:
    // Null when the base layer cannot initialise.
    static KanvoMenuLayer* create();

    KanvoMenuLayer();
    ~KanvoMenuLayer() override;

    // The menu never opens the settings pop-up: nothing.
    void onClickClose_VelkarisSettingLayer() override;

    bool init() override;
    void onEnter() override;
    // Also releases the loaded layout animations.
    void onExit() override;

    // The menu's own listener: claims the touch while the menu is shown.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Not owned.
    void setKanvoMenuLayerDelegate(KanvoMenuLayerDelegate* delegate);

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
    // Ignores its events for up to 0.15 s after it reported a choice.
    void onClickSettings(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickBbs(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickNews(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The twelve page buttons: began plays the click sound, ended reports
    // load type 7 with the page's name.
    void onClickCommonMenuButton(eng::Ref* sender, ui::Widget::TouchEventType type, std::string name);

    // Keeps the choice and closes the menu; only "close" animates.
    void removeWindow(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string name);
    // Hides the menu, then tells the delegate.
    void onMenuCloseAnimationFinished(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                      std::string name);
    // Lets the settings button react again.
    void continueTapFlagReset();

    ui::Widget* getLayout() const;

private:
    // Began: click sound. Ended: the release hook, then removeWindow.
    void onClickChoice(ui::Widget::TouchEventType type, int loadType, const std::string& name);

    ui::Widget* m_layout = nullptr;
    WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE m_loadType{};
    std::string m_pageName;
    bool m_continueTapFlag = false;
    KanvoMenuLayerDelegate* m_delegate = nullptr;
    // Set while "menuClose" plays: a second choice then would be reported
    // twice, once at once and once when the animation ends.
    bool m_closing = false;
};

} // namespace velkaris
