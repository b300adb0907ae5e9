#pragma once

#include "ui/WebViewLoadType.h"

#include <string>

namespace velkaris {

// How a native screen hands control back to the web view scene below it.
// Screens keep a plain pointer to it and pass it on to the screens they open.
class KanvoSceneDelegate {
public:
    virtual void onCallbackFromKanvoSceneToWebView(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                   std::string query) = 0;

protected:
    ~KanvoSceneDelegate() = default;
};

} // namespace velkaris
