/*
 * Plays CautionSplashScene frame by frame and checks its layout, its choice of row and how it
 * leaves for DownloadScene, either after four seconds or when a touch ends, but not twice. Time is
 * read from the engine's Clock, so the tests measure from the value showPage() returns. The
 * expected row comes from seeding the same kind of generator with the clock's second, which means
 * expectedRow() and the creation of the page must see the same second. The fixture's tests skip
 * themselves outside the checked child process, and the last test, which does not use the fixture,
 * runs them there.
 */
#include "support/CheckedRun.h"
#include "support/SourceTree.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"
#include "support/ServerFixture.h"

#include "app/CautionSplashConfig.h"
#include "app/CautionSplashScene.h"

#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/TransitionFade.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using velkaris::CautionSplashScene;

// Each mainLoop() call is given this fixed step, so 4 seconds are 240 frames however fast the
// machine is.
const double kFrame = 1.0 / 60.0;

// The page on a 640x1136 design with the 80-point banner of the start-up
// configuration, on the packaged pictures. The download screen it leaves for
// asks the game-server stand-in and the Java side, so these run in the child
// started with the JVM's JNI checks on.
class CautionSplashSceneTest : public ServerFixture {
protected:
    void SetUp() override
    {
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
        }
        // A local static, so the Java side is loaded once per process and not once per test. A
        // text that is not empty is printed as the reason for the failure.
        static const std::string javaSide = javatest::loadJavaSideSettings();
        ASSERT_TRUE(javaSide.empty()) << javaSide;
        ServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Set before a page is shown, because the download screen that follows it makes requests
        // of its own.
        corvane::CommonConfigManager::getInstance()->setWebApiRootUrl(rootUrl());
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
        setResourceRoot(testsupport::sourcePath("Resources/"));
        eng::InputDriver::getInstance()->reset();
        eng::AudioEngine::getInstance()->reset();
        eng::Trace::getInstance()->clear();
        // The configuration is shared by the whole process, so the old height is kept for
        // TearDown(). The 80 set next is the offset contained in the expected vertical positions.
        m_bannerHeight = corvane::CommonConfigManager::getInstance()->getDedaBannerHeight();
        corvane::CommonConfigManager::getInstance()->setDedaBannerHeight(80.0f);
    }

    void TearDown() override
    {
        // TearDown() also runs after a skip. Nothing was set up then, and going on would write the
        // initial 0 of m_bannerHeight into the shared configuration.
        if (IsSkipped()) {
            return;
        }
        // The screens end as the test left them, then their transfers arrive.
        eng::InputDriver::getInstance()->reset();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        // Waits, for up to 20 seconds, until no transfer is pending; the server fixture is taken
        // down only after that.
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
        eng::TextureCache::getInstance()->removeAllTextures();
        corvane::CommonSoundManager::getInstance()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
        corvane::CommonConfigManager::getInstance()->setDedaBannerHeight(m_bannerHeight);
        ServerFixture::TearDown();
    }

    static void setResourceRoot(const std::string& root)
    {
        eng::FileUtils::getInstance()->setResourceRoot(root);
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    // Runs the page as the first scene; returns the clock when it showed.
    static double showPage()
    {
        eng::Director::getInstance()->runWithScene(CautionSplashScene::createScene());
        // The one frame brings the scene up, and the clock is read after it, so the tests count
        // from the first shown frame.
        frame();
        return eng::Clock::getInstance()->now();
    }
    static CautionSplashScene* page()
    {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        // The page is the first child of the scene that createScene() returns. The result is null
        // without a running scene or when that child is something else.
        return running ? dynamic_cast<CautionSplashScene*>(running->getChildren().at(0)) : nullptr;
    }
    static void frame() { eng::Director::getInstance()->mainLoop(kFrame); }
    // Frames until `seconds` after `from` (within half a frame).
    static void runUntil(double from, double seconds)
    {
        // The half frame absorbs rounding in the summed steps. For 1.0 second the limit is about
        // 0.992: after 59 frames the elapsed 0.983 is still below it, after 60 frames it is not.
        while (eng::Clock::getInstance()->now() - from < seconds - kFrame / 2) {
            frame();
        }
    }
    // While a change of scene is running, the transition itself is on top of the stack. That is
    // what fade() relies on, and why it gives null at other times.
    static eng::Scene* topOfStack() { return eng::Director::getInstance()->getSceneStack().back(); }
    static eng::TransitionFade* fade() { return dynamic_cast<eng::TransitionFade*>(topOfStack()); }
    static std::string stack() { return eng::Director::getInstance()->getSceneStackDescription(); }
    static int downloadScreensEntered()
    {
        // Counts entries in the trace, which SetUp() clears, so a second entry into the screen
        // shows up even if it replaced the first.
        int count = 0;
        for (const std::string& text : eng::Trace::getInstance()->getTexts("scene")) {
            count += text == "DownloadScene" ? 1 : 0;
        }
        return count;
    }
    // The row the platform's generator gives for the clock's second now.
    static int expectedRow()
    {
        // This reseeds the generator of the whole process. Seeding with the same second repeats
        // the same first number, whose remainder by 5 is a row from 0 to 4.
        srand48(static_cast<long>(eng::Clock::getInstance()->epochSeconds()));
        return static_cast<int>(lrand48() % 5);
    }

    float m_bannerHeight = 0.0f;
};

TEST_F(CautionSplashSceneTest, LaysOutOneRowAboveTheBannerAndSilencesTheMusic)
{
    // Music has to be playing first, or the silence checked below would prove nothing.
    corvane::CommonSoundManager::getInstance()->playBgm("bgm/menu", true);
    // Predicted before showPage(), whose frame moves the clock on and could carry it into the next
    // second.
    const int row = expectedRow();
    showPage();
    EXPECT_EQ(stack(), "[CautionSplashScene]");
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getRowIndex(), row);

    const eng::Sprite* picture = nullptr;
    const eng::Sprite* balloon = nullptr;
    const eng::Label* title = nullptr;
    const eng::Label* message = nullptr;
    // Tells the children apart by type and drawing order: a sprite at 3 is the picture and any
    // other the balloon, a label at 1 is the title and any other the message.
    for (const eng::Node* child : page()->getChildren()) {
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child)) {
            (sprite->getLocalZOrder() == 3 ? picture : balloon) = sprite;
        } else if (const auto* label = dynamic_cast<const eng::Label*>(child)) {
            (label->getLocalZOrder() == 1 ? title : message) = label;
        }
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(balloon, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    // With all four pointers set, exactly four children means that no role was filled twice.
    EXPECT_EQ(page()->getChildrenCount(), 4u);

    EXPECT_EQ(picture->getTextureKey(), velkaris::getSplashImageFile(row));
    EXPECT_FLOAT_EQ(picture->getPositionX(), 448.0f);
    // The heights count from the top of the 80-point banner: 80 + 0.2 * 1136 = 307.2 here, and 80
    // + 0.5 * 1136 = 648 for the balloon.
    EXPECT_FLOAT_EQ(picture->getPositionY(), 307.2f);

    EXPECT_EQ(title->getString(), velkaris::getTitle(row));
    EXPECT_EQ(title->getSystemFontName(), "arial");
    EXPECT_EQ(title->getSystemFontSize(), 48.0f);
    EXPECT_EQ(title->getColor(), eng::Color3B(255, 0, 127));
    EXPECT_EQ(title->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(title->getVerticalAlignment(), eng::TextVAlignment::TOP);
    EXPECT_EQ(title->getDimensions(), eng::Size(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(title->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(title->getPositionY(), 1011.52f);

    EXPECT_EQ(message->getString(), velkaris::getMessage(row));
    EXPECT_EQ(message->getSystemFontName(), "arial");
    EXPECT_EQ(message->getSystemFontSize(), 30.0f);
    EXPECT_EQ(message->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(message->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(message->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(message->getPositionY(), 704.8f);

    EXPECT_EQ(balloon->getTextureKey(), "images/balloon.png");
    EXPECT_EQ(balloon->getLocalZOrder(), 0);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_FLOAT_EQ(balloon->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(balloon->getPositionY(), 648.0f);
}

TEST_F(CautionSplashSceneTest, TheRowIsDrawnFromTheClocksSecondAndEveryRowComesUp)
{
    eng::Clock* clock = eng::Clock::getInstance();
    std::set<int> seen;
    for (int64_t second = 1798761600; second < 1798761600 + 40; ++second) {
        // Takes off the time already on the clock, in whole seconds: with now() at 12.3 the start
        // is set to second - 12.
        clock->setEpochStart(second - static_cast<int64_t>(clock->now()));
        const int row = expectedRow();
        CautionSplashScene* shown = CautionSplashScene::create();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getRowIndex(), row) << second;
        seen.insert(shown->getRowIndex());
    }
    // The forty pages were created but never run, so the pool is emptied here and not left to a
    // later frame.
    eng::AutoreleasePool::getInstance()->clear();
    // Forty seconds in a row must bring up all five rows, which a fixed or narrower choice would
    // not do.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    clock->setEpochStart(1798761600);
}

TEST_F(CautionSplashSceneTest, WithoutATapTheDownloadScreenFadesInThroughWhiteFourSecondsOn)
{
    const double shown = showPage();
    // Stops one frame short of the limit, so that the single frame below is the one that must
    // start the fade.
    runUntil(shown, 4.0 - kFrame);
    EXPECT_EQ(fade(), nullptr);
    EXPECT_EQ(stack(), "[CautionSplashScene]");

    frame();
    eng::TransitionFade* transition = fade();
    ASSERT_NE(transition, nullptr) << "leaves at 4.0 s";
    EXPECT_EQ(transition->getFadeColor(), eng::Color3B::WHITE);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
    ASSERT_NE(transition->getInScene(), nullptr);
    EXPECT_EQ(transition->getInScene()->getContentName(), "DownloadScene");

    const double left = eng::Clock::getInstance()->now();
    // The fade lasts 0.5 seconds, and the extra frame lets the transition give way to the screen
    // it brought in.
    runUntil(left, 0.5 + kFrame);
    EXPECT_EQ(stack(), "[DownloadScene]");
    EXPECT_EQ(downloadScreensEntered(), 1);
}

TEST_F(CautionSplashSceneTest, ATapLeavesAtOnceAndTheTimeoutNeverLeavesASecondTime)
{
    const double shown = showPage();
    // The tap comes 0.1 seconds before the timeout, so the half-second fade is still running when
    // 4.0 passes. Going on to 4.6 covers both the timeout and the end of the fade.
    runUntil(shown, 3.9);
    eng::InputDriver::getInstance()->tap(100.0f, 100.0f);
    // No frame is run after the tap, so the change of scene must happen within the handling of the
    // touch itself.
    eng::TransitionFade* transition = fade();
    ASSERT_NE(transition, nullptr) << "a tap leaves at once";
    eng::Scene* download = transition->getInScene();
    EXPECT_EQ(download->getContentName(), "DownloadScene");

    runUntil(shown, 4.6);
    // Compares the very scene object seen during the fade; a second departure would have put
    // another one in its place.
    EXPECT_EQ(topOfStack(), download);
    EXPECT_EQ(stack(), "[DownloadScene]");
    EXPECT_EQ(downloadScreensEntered(), 1);
}

TEST_F(CautionSplashSceneTest, OnlyTheEndOfATouchCountsAndOnlyTheFirstEnd)
{
    const double shown = showPage();
    runUntil(shown, 1.0);
    eng::InputDriver* input = eng::InputDriver::getInstance();
    // A drag from the balloon to a corner, and a second finger.
    input->touchBegan(1, 320.0f, 648.0f);
    input->touchBegan(2, 600.0f, 1100.0f);
    input->touchMoved(1, 10.0f, 10.0f);
    frame();
    EXPECT_EQ(fade(), nullptr) << "nothing before a touch ends";

    input->touchEnded(1, 10.0f, 10.0f);
    eng::TransitionFade* transition = fade();
    ASSERT_NE(transition, nullptr);
    // The second finger lifts before the fade has begun.
    input->touchEnded(2, 600.0f, 1100.0f);
    // The same transition object must still be on top, so the second finger did not start another
    // one.
    EXPECT_EQ(topOfStack(), transition);

    // Runs past the 4-second timeout and a fade after it, so a late second departure would be
    // noticed too.
    runUntil(shown, 5.0 + kFrame);
    EXPECT_EQ(stack(), "[DownloadScene]");
    EXPECT_EQ(downloadScreensEntered(), 1);
}

TEST_F(CautionSplashSceneTest, WithoutItsPicturesThePageStillShowsItsTextsAndLeavesOnATap)
{
    // mkdtemp() writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal. The new folder is empty, and no picture can be found under it.
    char folder[] = "/tmp/velkaris-caution-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setResourceRoot(std::string(folder) + "/");
    const int row = expectedRow();
    showPage();
    int labels = 0;
    for (const eng::Node* child : page()->getChildren()) {
        if (const auto* label = dynamic_cast<const eng::Label*>(child)) {
            ++labels;
            const std::string& text = label->getString();
            EXPECT_TRUE(text == velkaris::getTitle(row) || text == velkaris::getMessage(row)) << text;
        } else if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child)) {
            // Does not demand that the sprites exist, only that those present have no texture.
            EXPECT_EQ(sprite->getTexture(), nullptr);
        }
    }
    EXPECT_EQ(labels, 2);

    eng::InputDriver::getInstance()->tap(320.0f, 648.0f);
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->getInScene()->getContentName(), "DownloadScene");
    eng::FileUtils::getInstance()->removeDirectory(folder);
}

TEST(CautionSplashSceneChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    // The filter names the fixture's suite and not this one, so the child process does not start a
    // further child.
    javatest::expectCleanCheckedRun("CautionSplashSceneTest.*");
}

} // namespace
