#pragma once

#include "platform/engine/base/Size.h"

#include <functional>
#include <memory>

namespace eng {
class Node;
}

namespace ui {
class Widget;
}

namespace velkaris {

class HttpDataUserGetHeaderNormalResponse;

// What the bars of the native screens (KanvoHeaderLayer, KanvoFooterLayer)
// and of the home screen (WebViewHeaderLayer, WebViewFooterLayer) have in
// common. Each bar stays its own class with its own buttons; their layouts,
// the header values and the user-header request they all show are handled
// here once.
class VelkarisBarUtils {
public:
    static const char* const kHeaderLayoutFile; // "ccs/HeaderUi_1/HeaderUi_1.json"
    static const char* const kFooterLayoutFile; // "ccs/FooterUi_1/FooterUi_1.json"
    // The leader card picture's image proxy among a header bar's children.
    static const int kLeaderCardProxyTag = 1001;

    // The bars' layouts are drawn for the base width: the drawn width, and
    // the drawn height x visible width / base width (the product first, in
    // floats).
    static eng::Size scaledToScreenWidth(const eng::Size& drawn);
    // A header bar's fill for value of maximum: value x 100 / maximum in
    // floats, held to 0..100; 0 when the maximum is 0 or less.
    static float getPercent(int value, int maximum);

    // Reads the footer layout and adds it to bar, scaled; null (nothing
    // added) when it cannot be read. Where it sits comes from the layout
    // file and from where the screen puts the bar.
    static ui::Widget* addFooterLayout(eng::Node* bar);
    // Reads the header layout and adds it to bar at y = winHeight - its
    // drawn height + 45, scaled; hides "switch"; moves "leadercard" down 10,
    // scales it and adds to bar its image proxy, tagged kLeaderCardProxyTag.
    // Null (nothing added) when the layout cannot be read.
    static ui::Widget* addHeaderLayout(eng::Node* bar, float winHeight);
    // Fills the header layout with the answer's values, writing each to the
    // user cache right after reading it, or without an answer with the user
    // cache's values. Missing widgets are skipped. The leader picture,
    // addressed by the media root of the moment, comes from the texture
    // cache or through bar's proxy.
    static void showHeaderValues(eng::Node* bar, ui::Widget* layout, const HttpDataUserGetHeaderNormalResponse* answer);

    // Sends the user-header request and schedules poll on bar every 0.1 s
    // (key "updateDownloadSetting"; scheduling again keeps one).
    static void startHeaderRequest(eng::Node* bar, const std::function<void(float)>& poll);
    // The poll: once the request has finished or failed, stops the poll and
    // schedules finish once, 0.1 s later (key "didFinishedDownloadSetting").
    static void pollHeaderRequest(eng::Node* bar, const std::function<void(float)>& finish);
    // After the request: once it has finished, its answer read from the
    // common cache replaces answer, and true. After a failure "header is
    // abnormal" is logged, answer is kept, and false.
    static bool takeHeaderAnswer(std::unique_ptr<HttpDataUserGetHeaderNormalResponse>& answer);
};

} // namespace velkaris
