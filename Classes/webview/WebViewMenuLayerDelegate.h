#pragma once

#include "webview/VelkarisWebViewManager.h"

#include <string>

namespace velkaris {

// What the web view menu reports once it has closed on a choice.
class WebViewMenuLayerDelegate {
public:
    // The load type of the button and the page name ("" when none).
    virtual void onClickWebViewMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                          std::string name) = 0;

protected:
    ~WebViewMenuLayerDelegate() = default;
};

} // namespace velkaris
