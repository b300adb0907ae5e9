#pragma once

#include "webview/VelkarisWebViewManager.h"

#include <string>

namespace velkaris {

// What the web view footer's buttons and its menu report to the home screen.
class WebViewFooterLayerDelegate {
public:
    virtual void onFooterMypage() = 0;
    virtual void onFooterQuest() = 0;
    virtual void onFooterGacha() = 0;
    virtual void onFooterCard() = 0;
    // The menu button, before the menu opens.
    virtual void onFooterMenu() = 0;
    // A choice made in the menu: 0 closed, 1 title, 7 the page `name`,
    // 8 settings, 9 present box.
    virtual void onClickWebViewMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                          std::string name) = 0;

protected:
    ~WebViewFooterLayerDelegate() = default;
};

} // namespace velkaris
