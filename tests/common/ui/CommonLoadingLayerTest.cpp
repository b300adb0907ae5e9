/*
 * Drives the loading window through a real scene, simulated taps and engine frames, and judges it
 * by its children, the log, the audio calls and the listeners that were asked. The fixture adds
 * windows to the current scene and gives tests listeners that write their names to a shared list,
 * so the order of touch delivery can be read back. Effect data lives in a process-wide registry,
 * which is emptied around each test so that loading starts from nothing.
 */
#include "common/ui/CommonLoadingLayer.h"

#include "CommonBaseLayerTestScene.h"
#include "common/ui/CommonLoadingLayerDelegate.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/FileTestFolder.h"
#include "platform/engine/input/InputDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using corvane::CommonLoadingLayer;

const char* const kMissingLine = "このファイル存在しないぞー >> effects/ssbp/loading/loading.ssbp";

// Records how often loading was reported as stopped and which parent the window had at that
// moment. The window has to be set before the removal, since without it the parent reads as null,
// just as it does for a window already detached.
class StopCounter : public corvane::CommonLoadingLayerDelegate {
public:
    void onStartLoading(int) override {}
    void onStopLoading() override
    {
        ++stops;
        // The window is still there to ask, whatever its option did.
        parentWhenStopped = window ? window->getParent() : nullptr;
    }

    CommonLoadingLayer* window = nullptr;
    eng::Node* parentWhenStopped = nullptr;
    int stops = 0;
};

class CommonLoadingLayerTest : public CommonBaseLayerTestScene {
protected:
    void SetUp() override
    {
        CommonBaseLayerTestScene::SetUp();
        // The registry outlives a test: an effect left registered would hide a failed load in the
        // next one.
        fx::ResourceManager::getInstance()->removeAllData();
    }
    void TearDown() override
    {
        // A fixed-priority listener has no node to leave with the scene.
        eng::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
        CommonBaseLayerTestScene::TearDown();
        fx::ResourceManager::getInstance()->removeAllData();
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    CommonLoadingLayer* addWindow()
    {
        CommonLoadingLayer* window = CommonLoadingLayer::create();
        scene()->addChild(window);
        return window;
    }
    static fx::Player* playerOf(const CommonLoadingLayer* window)
    {
        // The player is found by its type among the direct children; null means the window has no
        // effect, which is what the missing-file test looks for.
        for (eng::Node* child : window->getChildren()) {
            if (auto* player = dynamic_cast<fx::Player*>(child)) {
                return player;
            }
        }
        return nullptr;
    }
    // A one-by-one listener that notes its name when asked.
    eng::EventListenerTouchOneByOne* noting(const std::string& name, bool claims)
    {
        eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The callback keeps a pointer to the fixture, so the listener must be gone before the
        // fixture is. With claims false the touch goes on to the next listener; with true it is
        // swallowed here, though the name is noted either way.
        listener->onTouchBegan = [this, name, claims](eng::Touch*, eng::Event*) {
            m_asked.push_back(name);
            return claims;
        };
        return listener;
    }
    eng::Node* nodeWithListener(const std::string& name, bool claims)
    {
        eng::Node* node = eng::Node::create();
        scene()->addChild(node);
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(noting(name, claims),
                                                                                                  node);
        return node;
    }
    static std::vector<std::string> effectPlays()
    {
        std::vector<std::string> plays;
        for (const std::string& call : audioCalls()) {
            // Matches only at the start of the call, so a line such as "preloadEffect se/x.ogg" is
            // not counted as a play.
            if (call.rfind("playEffect", 0) == 0) {
                plays.push_back(call);
            }
        }
        return plays;
    }

    std::vector<std::string> m_asked;
};

TEST_F(CommonLoadingLayerTest, TakesEveryTouchWhileShownAndNoneWhenHidden)
{
    nodeWithListener("screen", true);
    CommonLoadingLayer* window = addWindow();
    window->startAnimation(0, false);
    window->setRemoveOption(CommonLoadingLayer::REMOVE_OPTION_HIDE);
    // Added after the window, so drawn in front of it.
    nodeWithListener("front", false);
    // A negative fixed priority is asked before the listeners tied to nodes. This one declines, so
    // the touch travels on and shows who comes next.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(noting("dialog", false), -2);
    frame();

    eng::InputDriver::getInstance()->tap(320.0f, 100.0f);
    // The dialog was asked first and declined, then the window took the touch: neither "front",
    // though drawn above the window, nor "screen" heard of it.
    EXPECT_EQ(m_asked, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(eng::Log::getInstance()->contains("CommonLoadingLayer::onTouchBegan touch enable"));

    m_asked.clear();
    window->removeLoadingWindow();
    eng::InputDriver::getInstance()->tap(320.0f, 100.0f);
    // The hidden window still gets the touch and logs it, but lets it pass. The node listeners
    // then follow in drawing order, front to back, until "screen" claims it.
    EXPECT_EQ(m_asked, (std::vector<std::string>{"dialog", "front", "screen"}));
    EXPECT_TRUE(eng::Log::getInstance()->contains("CommonLoadingLayer::onTouchBegan touch disabled."));
}

// One removal option and whether the window is expected to remain in the scene after it.
struct RemoveCase {
    CommonLoadingLayer::REMOVE_OPTION option;
    bool staysChild;
};

class CommonLoadingLayerRemoveTest : public CommonLoadingLayerTest,
                                     public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(CommonLoadingLayerRemoveTest, GoesByItsOptionAndTellsTheDelegateOnce)
{
    // Lives on the stack of the test, so the window must make its report before this body ends.
    StopCounter delegate;
    CommonLoadingLayer* window = addWindow();
    window->startAnimation(0, true);
    window->setDelegate(&delegate);
    window->setRemoveOption(GetParam().option);
    delegate.window = window;
    // From here on the scene holds the only reference.
    frame();

    window->removeLoadingWindow();
    EXPECT_EQ(delegate.stops, 1);
    if (GetParam().staysChild) {
        // With a hiding option the window is still attached when the delegate hears of the stop;
        // with the removing one it is already detached, yet alive enough to be asked for its
        // parent.
        EXPECT_EQ(delegate.parentWhenStopped, scene());
        EXPECT_FALSE(window->isVisible());
        // Hidden, its effect goes on.
        frame();
        ASSERT_NE(playerOf(window), nullptr);
        EXPECT_TRUE(playerOf(window)->isPlaying());
    } else {
        // The window pointer is not used in this branch: the scene held the last reference, so the
        // object may be gone once it is removed. Only the value saved by the delegate is compared.
        EXPECT_EQ(delegate.parentWhenStopped, nullptr);
        frame();
    }
    EXPECT_EQ(scene()->getChildrenCount(), GetParam().staysChild ? 1u : 0u);
}

// The third value, 7, is neither of the two options before it and is expected to act like hiding:
// anything but the removing option keeps the window.
INSTANTIATE_TEST_SUITE_P(Options, CommonLoadingLayerRemoveTest,
                         ::testing::Values(RemoveCase{CommonLoadingLayer::REMOVE_OPTION_REMOVE, false},
                                           RemoveCase{CommonLoadingLayer::REMOVE_OPTION_HIDE, true},
                                           RemoveCase{static_cast<CommonLoadingLayer::REMOVE_OPTION>(7), true}));

// Pairs the second argument of startAnimation with the animation it selects: false gives the plain
// circle, true the black one.
class CommonLoadingLayerCircleTest : public CommonLoadingLayerTest,
                                     public ::testing::WithParamInterface<std::pair<bool, const char*>> {};

TEST_P(CommonLoadingLayerCircleTest, SpinsAtTheVisibleCentre)
{
    CommonLoadingLayer* window = addWindow();
    window->startAnimation(0, GetParam().first);
    frames(3);
    const fx::Player* player = playerOf(window);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getDataKey(), "loading");
    EXPECT_EQ(player->getPlayAnimeName(), GetParam().second);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getLocalZOrder(), 105);
    // Half of a 640 by 1136 area that starts at the origin: 640 / 2 = 320 and 1136 / 2 = 568.
    EXPECT_EQ(player->getPosition(), eng::Vec2(320.0f, 568.0f));
}

INSTANTIATE_TEST_SUITE_P(Colours, CommonLoadingLayerCircleTest,
                         ::testing::Values(std::make_pair(false, "loading_circle/loading_circle"),
                                           std::make_pair(true, "loading_circle/loading_circle_black")));

TEST_F(CommonLoadingLayerTest, SecondWindowReusesTheRegisteredEffect)
{
    addWindow()->startAnimation(0, false);
    // The file is gone from where it was found; the registry still has it.
    FileTestFolder empty;
    CommonLoadingLayer* second = addWindow();
    second->startAnimation(0, false);
    EXPECT_NE(playerOf(second), nullptr);
    // A second load would have looked for the file in the empty folder and logged it as missing.
    // No such line, and a single key below, show that the registered data was used.
    EXPECT_FALSE(eng::Log::getInstance()->contains(kMissingLine));
    EXPECT_EQ(fx::ResourceManager::getInstance()->getDataKeys(), std::vector<std::string>{"loading"});
}

TEST_F(CommonLoadingLayerTest, MissingEffectLeavesAWindowThatStillTakesTouches)
{
    // Set up before the window starts its animation, so the load finds no effect file. The
    // registry was emptied in SetUp and cannot step in.
    FileTestFolder empty;
    nodeWithListener("screen", true);
    CommonLoadingLayer* window = addWindow();
    window->startAnimation(0, false);
    EXPECT_EQ(playerOf(window), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains(kMissingLine));
    eng::InputDriver::getInstance()->tap(10.0f, 10.0f);
    // An empty list means the window took the tap before "screen" was asked, even without an
    // effect and far from the centre where the circle would be.
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(CommonLoadingLayerTest, FrameTextPlaysItsSoundEffect)
{
    FileTestFolder folder;
    // Replaces the effect with a ten-frame one carrying three kinds of user data: a name, an empty
    // string and a number. Only the first should lead to a sound.
    FileTestFolder::put(folder.resources() + "effects/ssbp/loading/loading.ssbp", R"({
      "format": "velkaris-effect", "version": 1,
      "animations": [{ "name": "loading_circle/loading_circle", "frames": 10, "fps": 30, "userData": [
        { "frame": 1, "string": "loading_tick" },
        { "frame": 2, "string": "" },
        { "frame": 3, "integer": 7 } ] }]
    })");
    CommonLoadingLayer* window = addWindow();
    window->startAnimation(0, false);
    // Six effect frames: one round is ten.
    frames(12);
    // Playback passes frames 1, 2 and 3 once without starting a second round, so one play is
    // expected. The text "loading_tick" has become "se/loading_tick.ogg", with folder and
    // extension added on the way.
    EXPECT_EQ(effectPlays(), std::vector<std::string>{"playEffect se/loading_tick.ogg 1.00"});
}

} // namespace
