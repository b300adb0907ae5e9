#pragma once

#include "support/ServerFixture.h"

#include "platform/engine/base/Vec2.h"
#include "ui/KanvoSceneDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace ui {
class Widget;
}

namespace velkaris {
class QuestBattleModel;
class QuestNormalBattleInputDto;
class QuestSelectScene;
} // namespace velkaris

// The web view scene's side of the quest screens: each hand-back as
// "<load type> <query>".
class RecordingSceneDelegate : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                           std::string query) override;

    std::vector<std::string> calls;
};

// The quest screens over a plain scene that stands for the web view scene:
// the screens' stage (640x1136 design over a 1080x1920 frame, the packaged
// resources, virtual time), the game-server stand-in as game server and
// media host, both caches on the test's empty store, the mission and quest
// master rows of the stand-in's documents, no map cut-out yet and every
// volume at 1.
class QuestScreenFixture : public ServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pushes the scene over the web view stand-in and lets it enter.
    void push(eng::Scene* scene);
    // Runs the screen's scene as the only one under the web view stand-in
    // (replacing the running scene, as the quest screens open each other).
    void replaceWith(eng::Scene* scene);
    // The web view stand-in is the running scene again.
    bool isBackOnWebView() const;
    eng::Scene* webViewScene() const { return m_webViewScene; }

    // The running scene's screen of that class; null when it runs another.
    template <class Screen> static Screen* running() { return dynamic_cast<Screen*>(runningScreen()); }
    static eng::Node* runningScreen();
    // Frames until the running scene's screen is of that class.
    template <class Screen> static Screen* waitForScreen(double seconds = 10.0)
    {
        pumpUntil([] { return running<Screen>() != nullptr; }, seconds);
        return running<Screen>();
    }

    static void frame();
    // Frames of 1/60 s until at least the given virtual time has passed.
    static void runFor(double seconds);
    static double now();
    static void tap(const eng::Vec2& point);
    static void tapWidget(eng::Node* root, const std::string& name);
    static eng::Vec2 centreOf(const ui::Widget* widget);
    static bool logged(const std::string& line);
    // The sounds played since the last call, as "<file> <volume>" ("se/Decision.ogg 1.00").
    static std::vector<std::string> takeSounds();
    static int count(const std::vector<std::string>& sounds, const std::string& file);
    // Records of one path of the stand-in since the test began.
    size_t requests(const std::string& path);
    // Runs frames until every request has been answered.
    static bool settle();
    // The reconnect question of a loading layer, answered.
    static void answerReconnect(eng::Node* screen, bool retry);
    // The quest map pushed and, once its marker shows, spot 1 tapped: the
    // spot's quest list, null when it did not come.
    velkaris::QuestSelectScene* openTheFirstSpot();
    // The deck screen's start button, in the first of its layouts that has
    // one; null when none has.
    static ui::Widget* deckStartButton(eng::Node* screen);
    // From now to the end of the test the resources are a copy of the
    // packaged ones without that effect's file, which is unregistered.
    void useResourcesWithout(const std::string& effect);
    // The packaged resources again.
    void restoreResources();
    // A picture of the stand-in's media root in the texture cache, as after
    // an earlier download.
    static void cacheMediaPicture(const std::string& name);

    // A won battle as the after-win story hands it to the result pages: an
    // input with these ids and a model of one wave per result (1 won, 0
    // not). What the game has not freed by the end of the test, the fixture
    // frees.
    struct WonBattle {
        velkaris::QuestNormalBattleInputDto* input = nullptr;
        velkaris::QuestBattleModel* model = nullptr;
    };
    WonBattle wonBattle(const std::string& battleId, int questId, const std::string& friendUserId, bool tutorial,
                        const std::vector<int>& waveResults);

    RecordingSceneDelegate m_webView;

private:
    std::vector<WonBattle> m_battles;
    eng::Scene* m_webViewScene = nullptr;
    std::string m_resourceCopy;
};
