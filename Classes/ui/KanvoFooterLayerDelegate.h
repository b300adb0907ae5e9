#pragma once

#include "ui/WebViewLoadType.h"

#include <string>

namespace velkaris {

// Implemented by the native screens that carry a footer bar. The footer
// calls only onClickKanvoMenuButton, after it has popped the screen; the
// screen hands the choice on to the web view scene.
class KanvoFooterLayerDelegate {
public:
    virtual void onFooterMypage() {}
    virtual void onFooterQuest() {}
    virtual void onFooterGacha() {}
    virtual void onFooterCard() {}
    virtual void onFooterMenu() {}
    // A load type (2 my page, 3 gacha, 4 cards, 5 quest map, or a menu
    // choice) and the menu page's name ("" for all but type 7).
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        std::string name) = 0;

protected:
    ~KanvoFooterLayerDelegate() = default;
};

} // namespace velkaris
