#pragma once

namespace velkaris {

// What a native screen asks the web view scene to show next. Plain numbers
// on the wire of every bar and screen, so any int converts; 10 asks for
// nothing.
enum WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE : int {
    WEBVIEW_LOAD_CLOSE = 0,
    WEBVIEW_LOAD_TITLE = 1,
    WEBVIEW_LOAD_MYPAGE = 2,
    WEBVIEW_LOAD_GACHA = 3,
    WEBVIEW_LOAD_CARD = 4,
    WEBVIEW_LOAD_QUEST_MAP = 5,
    WEBVIEW_LOAD_QUEST = 6,
    // The menu page named in the query.
    WEBVIEW_LOAD_MENU = 7,
    WEBVIEW_LOAD_SETTING = 8,
    WEBVIEW_LOAD_PRESENT_BOX = 9,
    WEBVIEW_LOAD_NONE = 10,
    WEBVIEW_LOAD_TUTORIAL = 11,
};

} // namespace velkaris
