#pragma once

#include <string>

namespace velkaris {

// Turns a load type into the address of a page of the game server.
class VelkarisWebViewManager {
public:
    // What a native screen asks the web view scene to show next. The values
    // are used as plain numbers (0 close, 1 title, 2 my page, 3 gacha, 4 cards,
    // 5 native quest map, 6 quest page, 7 menu page named in the query,
    // 8 settings, 9 present box, 10 nothing, 11 tutorial page); any int fits.
    enum WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE : int {};

    static VelkarisWebViewManager* getInstance();
    bool init();

    // The web view root + the type's page word, then "?" + query when the
    // query is not empty.
    std::string getWebViewUrl(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string query);

private:
    VelkarisWebViewManager() = default;
};

} // namespace velkaris
