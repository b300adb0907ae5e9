#include "common/app/CorvaneSplashScene.h"
#include "support/SourceTree.h"

#include "common/app/CorvaneSplashSceneDelegate.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/director/TransitionFade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using corvane::CorvaneSplashScene;

class NextScreen : public eng::Layer {
public:
    static NextScreen* create() { return eng::createObject<NextScreen>(); }
};

// Hands out the next screen and notes when it was asked.
class NextSceneDelegate : public corvane::CorvaneSplashSceneDelegate {
public:
    eng::Scene* getCorvaneSplashScene_NextScene() override
    {
        ++asked;
        askedAt = eng::Clock::getInstance()->now();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(NextScreen::create());
        return scene;
    }

    int asked = 0;
    double askedAt = -1.0;
};

const double kFrame = 1.0 / 60.0;

class CorvaneSplashSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::InputDriver::getInstance()->reset();
        eng::AudioEngine::getInstance()->reset();
    }

    void TearDown() override
    {
        eng::InputDriver::getInstance()->reset();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        eng::TextureCache::getInstance()->removeAllTextures();
        corvane::CommonSoundManager::getInstance()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
    }

    // Runs the splash and returns the clock when it was first on the stage.
    double showSplash(corvane::CorvaneSplashSceneDelegate* delegate)
    {
        eng::Director::getInstance()->runWithScene(CorvaneSplashScene::createScene(delegate));
        frame();
        return eng::Clock::getInstance()->now();
    }

    static void frame() { eng::Director::getInstance()->mainLoop(kFrame); }
    static void runFor(double seconds)
    {
        const double end = eng::Clock::getInstance()->now() + seconds - kFrame / 2;
        while (eng::Clock::getInstance()->now() < end) {
            frame();
        }
    }
    static std::string stack() { return eng::Director::getInstance()->getSceneStackDescription(); }
    static bool fading() { return dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()); }

    NextSceneDelegate m_delegate;
};

TEST_F(CorvaneSplashSceneTest, ShowsTheLogoAtTheCentreAndSilencesTheMusic)
{
    corvane::CommonSoundManager::getInstance()->playBgm("bgm/menu", true);
    showSplash(&m_delegate);
    EXPECT_EQ(stack(), "[CorvaneSplashScene]");
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());

    const eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().at(0);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    const auto* logo = dynamic_cast<const eng::Sprite*>(layer->getChildren().at(0));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getPosition(), eng::Vec2(320.0f, 568.0f));
    EXPECT_EQ(logo->getTextureKey(), "splash/munrell_splash.png");
}

TEST_F(CorvaneSplashSceneTest, LeavesThroughAWhiteFadeTwoSecondsAfterItBegan)
{
    const double shown = showSplash(&m_delegate);
    runFor(2.0 - kFrame);
    EXPECT_EQ(m_delegate.asked, 0);
    EXPECT_FALSE(fading());

    frame();
    ASSERT_EQ(m_delegate.asked, 1);
    EXPECT_NEAR(m_delegate.askedAt - shown, 2.0, kFrame);
    ASSERT_TRUE(fading());
    const auto* fade = static_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_EQ(fade->getFadeColor(), eng::Color3B::WHITE);

    eng::InputDriver::getInstance()->tap(320.0f, 568.0f);
    EXPECT_EQ(m_delegate.asked, 1) << "a tap during the fade has no effect";
    runFor(0.5);
    EXPECT_EQ(stack(), "[NextScreen]");
    runFor(3.0);
    EXPECT_EQ(m_delegate.asked, 1);
}

TEST_F(CorvaneSplashSceneTest, ATapLeavesAtOnceAndTheTimerNeverFires)
{
    showSplash(&m_delegate);
    runFor(1.0);
    eng::InputDriver::getInstance()->tap(5.0f, 5.0f);
    EXPECT_EQ(m_delegate.asked, 1) << "anywhere on the screen";
    frame();
    EXPECT_FALSE(fading());
    EXPECT_EQ(stack(), "[NextScreen]");
    runFor(3.0);
    EXPECT_EQ(m_delegate.asked, 1);
}

TEST_F(CorvaneSplashSceneTest, OnlyTheEndOfATouchLeaves)
{
    showSplash(&m_delegate);
    eng::InputDriver* input = eng::InputDriver::getInstance();
    input->touchBegan(1, 100.0f, 100.0f);
    input->touchMoved(1, 300.0f, 500.0f);
    input->touchCancelled(1, 300.0f, 500.0f);
    runFor(1.0);
    EXPECT_EQ(m_delegate.asked, 0);
    EXPECT_EQ(stack(), "[CorvaneSplashScene]");
    runFor(1.0);
    EXPECT_EQ(m_delegate.asked, 1) << "the timer still runs";
}

TEST_F(CorvaneSplashSceneTest, TwoFingersLiftedInOneFrameLeaveOnce)
{
    showSplash(&m_delegate);
    eng::InputDriver* input = eng::InputDriver::getInstance();
    input->touchBegan(1, 100.0f, 100.0f);
    input->touchBegan(2, 500.0f, 900.0f);
    input->touchEnded(1, 100.0f, 100.0f);
    input->touchEnded(2, 500.0f, 900.0f);
    EXPECT_EQ(m_delegate.asked, 1);
    frame();
    EXPECT_EQ(stack(), "[NextScreen]");
}

TEST_F(CorvaneSplashSceneTest, WithoutADelegateTheSplashStays)
{
    showSplash(nullptr);
    runFor(3.0);
    eng::InputDriver::getInstance()->tap(320.0f, 568.0f);
    runFor(3.0);
    EXPECT_EQ(stack(), "[CorvaneSplashScene]");
    EXPECT_FALSE(fading());
}

} // namespace
