#pragma once

#include "common/ui/CommonPartsLayer.h"
#include "ui/KanvoMenuLayerDelegate.h"
#include "platform/ui/Widget.h"
#include "ui/WebViewLoadType.h"

#include <string>

namespace velkaris {

class KanvoFooterLayerDelegate;
class KanvoMenuLayer;

// The bottom bar of the native screens, from "ccs/FooterUi_1/FooterUi_1.json".
// "mypage", "quest", "gacha" and "card" leave the screen: the footer pops the
// running scene, then hands load type 2, 5, 3 or 4 to its delegate (the
// screen). "menu" shows the pop-up menu, made once and kept as the footer's
// child; a menu choice other than close leaves the screen the same way.
//
// Set-up: create(), setKanvoFooterLayerDelegate(screen) at once, then add it
// to the screen after the header bar.
class KanvoFooterLayer : public corvane::CommonPartsLayer, public KanvoMenuLayerDelegate {
public:
    // Null when the base layer cannot initialise.
    static KanvoFooterLayer* create();

    KanvoFooterLayer();
    ~KanvoFooterLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void onClickMypage(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickQuest(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickCard(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickGacha(eng::Ref* sender, ui::Widget::TouchEventType type);
    virtual void onClickMenu(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The menu's choice: 0 (closed) does nothing; any other type pops the
    // running scene and reaches the delegate unchanged, whatever the
    // enabled flag says.
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    // Not owned.
    void setKanvoFooterLayerDelegate(KanvoFooterLayerDelegate* delegate);
    // Shows or hides the bar's layout.
    void setFooterVisible(bool visible);
    // Switches the five buttons' touch on or off; off, they take no touch.
    void setFooterTouchEvent(bool enabled);
    // While disabled the five buttons take touches but do nothing, click
    // sound included.
    void executeDisabled();
    void executeEnabled();

    ui::Widget* getLayout() const;
    // Null until the first menu tap.
    KanvoMenuLayer* getMenuLayer() const;

private:
    // Began: click sound. Ended: the release hook, the pop, the delegate.
    void onClickLeave(ui::Widget::TouchEventType type, int loadType);

    ui::Widget* m_layout = nullptr;
    KanvoMenuLayer* m_menuLayer = nullptr;
    bool m_enabled = true;
    KanvoFooterLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
