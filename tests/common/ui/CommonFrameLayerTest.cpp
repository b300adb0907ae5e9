/*
 * Checks which music calls reach the audio engine when a screen is entered, covered or uncovered.
 * A test screen answers the frame layer's two questions about default music, and pushing its scene
 * and running a frame makes the layer act on the answers. The sound manager and the audio engine
 * are shared singletons, so whatever played before decides whether a start, a stop or nothing is
 * expected.
 */
#include "CommonBaseLayerTestScene.h"

#include "common/ui/CommonFrameLayer.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// A screen whose default music is chosen by the test.
class MusicScreen : public corvane::CommonFrameLayer {
public:
    static eng::Scene* createScene(std::string bgm, bool playDefault = true)
    {
        // Both fields are filled before the scene is pushed, because the layer asks for them when
        // the screen is entered.
        MusicScreen* screen = eng::createObject<MusicScreen>();
        screen->m_bgm = std::move(bgm);
        screen->m_playDefault = playDefault;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(screen);
        return scene;
    }

    std::string getPlayDefaultBgm() override { return m_bgm; }
    bool isPlayDefaultBgm() override { return m_playDefault; }

private:
    std::string m_bgm;
    bool m_playDefault = true;
};

class CommonFrameLayerTest : public CommonBaseLayerTestScene {
protected:
    static void show(eng::Scene* next)
    {
        eng::Director::getInstance()->pushScene(next);
        frame();
    }
};

const char kPlayMenu[] = "playBackgroundMusic bgm/menu.ogg 1.00 loop";
const char kPlayQuest[] = "playBackgroundMusic bgm/quest.ogg 1.00 loop";
const char kStop[] = "stopBackgroundMusic release";

TEST_F(CommonFrameLayerTest, EnteringAScreenAssertsItsDefaultMusic)
{
    struct Case {
        const char* title;
        const char* playing;
        const char* screenBgm;
        bool playDefault;
        std::vector<std::string> calls;
        bool playingAfter;
    };
    const Case cases[] = {
        {"the same music goes on without a restart", "bgm/menu", "bgm/menu", true, {}, true},
        {"another music replaces it", "bgm/menu", "bgm/quest", true, {kStop, kPlayQuest}, true},
        {"a screen without music silences it", "bgm/menu", "", true, {kStop}, false},
        {"a screen that leaves the music alone", "bgm/menu", "bgm/quest", false, {}, true},
        {"music starts from silence", "", "bgm/menu", true, {kPlayMenu}, true},
    };
    for (const Case& c : cases) {
        // Each row needs its own starting point: the music of the row before may still be playing.
        corvane::CommonSoundManager::getInstance()->stopBgm();
        if (*c.playing != '\0') {
            corvane::CommonSoundManager::getInstance()->playBgm(c.playing, true);
        }
        // Drops the calls made by the preparation, so the first row can expect an empty list.
        eng::AudioEngine::getInstance()->clearCalls();
        show(MusicScreen::createScene(c.screenBgm, c.playDefault));
        EXPECT_EQ(playsAndStops(), c.calls) << c.title;
        EXPECT_EQ(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.playingAfter) << c.title;
    }
}

TEST_F(CommonFrameLayerTest, AScreenUncoveredAgainTakesItsMusicBack)
{
    show(MusicScreen::createScene("bgm/menu"));
    show(MusicScreen::createScene("bgm/quest"));
    eng::Director::getInstance()->popScene();
    frame();
    // Pushing quest stops menu and starts quest; popping it enters the menu screen again, which
    // gives the second stop and a fresh start of menu.
    const std::vector<std::string> expected = {kPlayMenu, kStop, kPlayQuest, kStop, kPlayMenu};
    EXPECT_EQ(playsAndStops(), expected);
}

} // namespace
