#pragma once

#include "support/ServerFixture.h"

#include <string>
#include <vector>

namespace eng {
class Node;
struct Vec2;
} // namespace eng

namespace web {
class WebView;
} // namespace web

namespace velkaris {
class WebViewScene;
} // namespace velkaris

// The home screen as the start-up download leaves it: a web view scene
// running on a 640x1136 design over a 1080x1920 frame, on the packaged
// resources, with its header fetching from the game-server stand-in, layout
// animations off, and remote pages that load only when the test says so.
// It reaches the Java side (touch regions, device headers), so it runs only
// in the child started with the JVM's JNI checks on.
class WebViewSceneFixture : public ServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    velkaris::WebViewScene* home() const { return m_home; }
    web::WebView* view() const;
    // The web view root, "http://127.0.0.1:PORT/web/".
    const std::string& webRoot() const { return m_webRoot; }

    static void frame();
    // Frames of 1/60 s until at least the given virtual time has passed.
    static void runFor(double seconds);
    // A native screen's hand-back of the load type, the page let finish and
    // one frame run: the page is shown.
    void handBack(int type, const std::string& query = "");
    // The page the web view is loading ("" when none).
    std::string loading() const;
    // What the Java side was asked since the last call.
    static std::vector<std::vector<std::string>> javaCalls();
    // The web touch flag as the activity holds it.
    static bool webTakesTouches();
    static bool logged(const std::string& line);
    // Taps the centre of the widget (found depth first under root).
    static void tapWidget(eng::Node* root, const std::string& name);
    // The frame pixels of a design point, for the activity's routing.
    static bool isGameViewTouchAt(float designX, float designY);

private:
    velkaris::WebViewScene* m_home = nullptr;
    std::string m_webRoot;
};
