#pragma once

#include "ui/WebViewLoadType.h"

#include <string>

namespace velkaris {

// Turns a load type into the address of a page of the game server.
class VelkarisWebViewManager {
public:
    static VelkarisWebViewManager* getInstance();
    bool init();

    // The web view root + the type's page word, then "?" + query when the
    // query is not empty.
    std::string getWebViewUrl(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string query);

private:
    VelkarisWebViewManager() = default;
};

} // namespace velkaris
