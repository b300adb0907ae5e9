/*
 * Builds page addresses from the web view root, a page word and an optional query, through one
 * instance made on first use and kept from then on.
 */
#include "webview/VelkarisWebViewManager.h"

#include "common/store/CommonConfigManager.h"

namespace velkaris {

namespace {

// The page word of a load type; "" for the types that name no page.
const char* pagePath(int type)
{
    // Types such as 0, 5 or 8 fall to the default, so their address is the bare root plus the
    // query.
    switch (type) {
    case 2:
        return "mypage";
    case 3:
        return "gacha";
    case 4:
        return "ucard";
    case 6:
        return "quest";
    case 7:
        return "menu";
    case 11:
        return "tutorial/v2";
    default:
        return "";
    }
}

} // namespace

VelkarisWebViewManager* VelkarisWebViewManager::getInstance()
{
    static VelkarisWebViewManager* instance = nullptr;
    if (instance == nullptr) {
        instance = new VelkarisWebViewManager();
        instance->init();
    }
    return instance;
}

bool VelkarisWebViewManager::init() { return true; }

std::string VelkarisWebViewManager::getWebViewUrl(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string query)
{
    std::string url = corvane::CommonConfigManager::getInstance()->getWebViewRootUrl();
    url += pagePath(static_cast<int>(type));
    // The query is appended as given, without escaping: type 7 with "id=3" gives the root +
    // "menu?id=3".
    if (!query.empty()) {
        url += "?";
        url += query;
    }
    return url;
}

} // namespace velkaris
