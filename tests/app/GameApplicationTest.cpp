/*
 * Launches the whole application against a local server and checks what start-up leaves behind:
 * stored configuration, preloaded sounds, log lines, Java calls and the sequence of screens. Time
 * is virtual and moves only as the tests run frames, so screen changes can be checked to within a
 * frame or two. The engine's objects are process-wide singletons, so resetEngine() runs around
 * each fixture test and again before each pass of a loop that launches repeatedly. The hook tests
 * at the end use no fixture and create the application object directly or through the entry hook.
 */
#include "support/CheckedRun.h"
#include "support/SourceTree.h"
#include "support/JavaCallRecord.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"
#include "support/ServerFixture.h"

#include "app/GameApplication.h"
#include "app/SoundConfig.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonSoundManager.h"
#include "jni/AppInit.h"
#include "platform/engine/director/Application.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Platform.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/base/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/LayoutAnimationManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using velkaris::GameApplication;

const double kFrame = 1.0 / 60.0;

// A fresh device (empty writable folder and key-value store) whose servers
// are the game-server stand-in, with the application object created as the
// entry hook creates it. Launching reaches the Java side, so these run in
// the child started with the JVM's JNI checks on.
class GameApplicationTest : public ServerFixture {
protected:
    void SetUp() override
    {
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
        }
        // The static makes the load run once per process, and later tests see the same result. A
        // non-empty string is the failure text, which the assertion prints.
        static const std::string javaSide = javatest::loadJavaSideSettings();
        ASSERT_TRUE(javaSide.empty()) << javaSide;
        ServerFixture::SetUp();
        // A fatal assertion inside the base SetUp() returns only from that function, so without
        // this check the set-up would go on without a working server.
        if (HasFatalFailure()) {
            return;
        }
        resetEngine();
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        // Search paths are engine-wide; emptying them keeps paths added by an earlier launch from
        // changing which files this one finds.
        eng::FileUtils::getInstance()->setSearchPaths({});
        javatest::takeCalls();
        m_application.reset(new GameApplication());
    }

    void TearDown() override
    {
        if (IsSkipped()) {
            return;
        }
        // Requests still in flight are given the chance to finish while the application and the
        // server exist. Only then is the application destroyed, and the server's own tear-down
        // comes last.
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
        m_application.reset();
        corvane::CommonAppManager::getInstance()->setDelegate(nullptr);
        // Some tests switch the platform and resetEngine() leaves it alone, so it is put back here
        // for the tests that count on Android.
        eng::Platform::getInstance()->setTargetPlatform(eng::TargetPlatform::Android);
        resetEngine();
        eng::TextureCache::getInstance()->removeAllTextures();
        javatest::takeCalls();
        ServerFixture::TearDown();
    }

    // Brings the shared engine objects back to an empty state without touching the platform or the
    // application object. The order matters at the end: the audio engine is reset after stopBgm(),
    // and the trace and log are cleared last, so whatever the earlier steps record does not show
    // up in the next launch's results.
    static void resetEngine()
    {
        eng::InputDriver::getInstance()->reset();
        ui::LayoutAnimationManager::getInstance()->releaseActions();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        corvane::CommonSoundManager::getInstance()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
        eng::Trace::getInstance()->clear();
        eng::Log::getInstance()->clear();
    }

    // As the host does: the frame size, then launch finished.
    static bool launch(float width = 1080.0f, float height = 1920.0f)
    {
        // The size has to be in place before launch(), which logs it and works out the aspect
        // ratio from it.
        eng::Director::getInstance()->setFrameSize(width, height);
        return eng::Application::getInstance()->launch();
    }
    static void runFor(double seconds) { eng::Application::getInstance()->runFor(seconds, kFrame); }
    static std::string stack() { return eng::Director::getInstance()->getSceneStackDescription(); }
    // Compares whole lines, so a line carrying a prefix such as "D/main: " does not match its bare
    // text.
    static bool logged(const std::string& line)
    {
        for (const std::string& each : eng::Log::getInstance()->getLines()) {
            if (each == line) {
                return true;
            }
        }
        return false;
    }
    // The virtual time at which a screen of that class entered, -1 if never.
    static double enteredAt(const std::string& screen)
    {
        for (const eng::Trace::Entry& entry : eng::Trace::getInstance()->getEntries()) {
            if (entry.category == "scene" && entry.text == screen) {
                return entry.time;
            }
        }
        return -1.0;
    }

    // Owned by the fixture: created after the engine is reset, and destroyed in TearDown() before
    // the engine is reset again.
    std::unique_ptr<GameApplication> m_application;
};

TEST_F(GameApplicationTest, StoresTheFifteenConfigurationValuesInTheirOrder)
{
    ASSERT_TRUE(launch());
    const corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    const std::string game = rootUrl();
    const std::string media = server().getMediaRootUrl();
    struct Row {
        const char* name;
        std::string stored;
        std::string expected;
    };
    // Flags and the float are turned into text so that one loop can compare all rows; 80.0f
    // becomes "80.000000" on both sides. The server URLs are joined without a separator, so the
    // root URLs have to end in a slash.
    const Row rows[] = {
        {"JniPackageRoot", config->getJniPackageRoot(), "jp/co/corvane/avelkaris"},
        {"UserAgentAppName", config->getUserAgentAppName(), "velkaris"},
        {"WebViewRootUrl", config->getWebViewRootUrl(), game},
        {"WebApiRootUrl", config->getWebApiRootUrl(), game},
        {"WebStaticJsonRootUrl", config->getWebStaticJsonRootUrl(), game + "staticjson/"},
        {"MediaRootUrl", config->getMediaRootUrl(), media + "ios_velka/"},
        {"BakMediaRootUrl", config->getBakMediaRootUrl(), game + "static/img/"},
        {"BundleRootUrl", config->getBundleRootUrl(), media + "ios_velka/"},
        {"GcmProjectNo", config->getGcmProjectNo(), "0"},
        {"MinVersionIos", config->getMinVersionIos(), "2.0.0"},
        {"MinVersionAndroid", config->getMinVersionAndroid(), "2.0.0"},
        {"ClickButtonSound", config->isClickButtonSound() ? "true" : "false", "true"},
        {"ClickButtonSoundPath", config->getClickButtonSoundPath(), "se/click"},
        {"KindleFlag", config->getKindleFlag() ? "true" : "false", "false"},
        {"DedaBannerHeight", std::to_string(config->getDedaBannerHeight()), std::to_string(80.0f)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.stored, row.expected) << row.name;
    }
    // The app version and platform came from the Java side before.
    EXPECT_EQ(config->getAppVersion(), "1.0.0");

    // Push registration ran inside the start-up frame, before the table was
    // stored: it read the default project number, the same "0" as row 9.
    bool registered = false;
    // SetUp() emptied the call record, so what is read here comes from this launch. The flag is
    // needed because the expectation inside the loop would never run if no registration call had
    // been made.
    for (const std::vector<std::string>& call : javatest::takeCalls()) {
        if (call.at(0) == "registerPushNotification") {
            EXPECT_EQ(call, (std::vector<std::string>{"registerPushNotification", "0"}));
            registered = true;
        }
    }
    EXPECT_TRUE(registered);
}

TEST_F(GameApplicationTest, PreloadsEverySoundOnceWithThePlatformsExtension)
{
    struct Case {
        eng::TargetPlatform platform;
        const char* extension;
    };
    const Case cases[] = {
        {eng::TargetPlatform::Android, ".ogg"},
        {eng::TargetPlatform::IPhone, ".caf"},
        {eng::TargetPlatform::IPad, ".caf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        resetEngine();
        // Has to come after the reset and before launch(), since the extension is chosen while the
        // launch preloads the sounds.
        eng::Platform::getInstance()->setTargetPlatform(c.platform);
        ASSERT_TRUE(launch());
        // The expected list fixes the order as well as the content: background music first, then
        // effects, then voices. Voices are preloaded through the same engine call as effects, so
        // only the background music has a different call name.
        std::vector<std::string> expected;
        for (const std::string& name : velkaris::SoundConfig::getBgmList()) {
            expected.push_back("preloadBackgroundMusic " + name + c.extension);
        }
        for (const std::string& name : velkaris::SoundConfig::getSeList()) {
            expected.push_back("preloadEffect " + name + c.extension);
        }
        for (const std::string& name : velkaris::SoundConfig::getVoiceList()) {
            expected.push_back("preloadEffect " + name + c.extension);
        }
        // Guards the comparison below: with empty sound lists, two empty vectors would match and
        // the test would prove nothing.
        ASSERT_EQ(expected.size(), 46u);
        std::vector<std::string> preloads;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            // rfind() with position 0 can match only at the start of the string, so this keeps the
            // calls that begin with "preload" and leaves out any other audio calls.
            if (call.rfind("preload", 0) == 0) {
                preloads.push_back(call);
            }
        }
        EXPECT_EQ(preloads, expected);
    }
}

TEST_F(GameApplicationTest, LaunchLogsTheFrameAndItsAspectRatioAndRunsTheSplashAtSixtyFrames)
{
    struct Case {
        float width;
        float height;
        const char* frameLine;
        const char* ratioLine;
    };
    // The ratio is the frame size divided by its greatest common divisor: 1080 and 1920 share 120,
    // giving 9 and 16; 768 and 1024 share 256, giving 3 and 4.
    const Case cases[] = {
        {1080, 1920, "frameSize.width:1080.000000 frameSize.height=1920.000000", "aWidth=9 aHeight=16"},
        {720, 1280, "frameSize.width:720.000000 frameSize.height=1280.000000", "aWidth=9 aHeight=16"},
        {768, 1024, "frameSize.width:768.000000 frameSize.height=1024.000000", "aWidth=3 aHeight=4"},
        {1080, 1080, "frameSize.width:1080.000000 frameSize.height=1080.000000", "aWidth=1 aHeight=1"},
        // Nothing to divide by: the frame is logged as it is.
        {0, 0, "frameSize.width:0.000000 frameSize.height=0.000000", "aWidth=0 aHeight=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameLine);
        resetEngine();
        eng::Director* director = eng::Director::getInstance();
        // The interval and the statistics display start at values opposite to the expected ones,
        // so the checks below pass only if the launch itself changes them.
        director->setAnimationInterval(0.5);
        director->setDisplayStats(true);
        ASSERT_TRUE(launch(c.width, c.height));
        EXPECT_TRUE(logged(c.frameLine));
        EXPECT_TRUE(logged(c.ratioLine));
        EXPECT_TRUE(director->hasOpenGLView());
        EXPECT_EQ(director->getOpenGLViewName(), "My Game");
        EXPECT_EQ(director->getClearColor(), eng::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_FALSE(director->isDisplayStats());
        EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
        // The launch only hands the scene to the director; it comes in on the next frame, so one
        // frame has to run before the stack is read.
        runFor(kFrame);
        EXPECT_EQ(stack(), "[CorvaneSplashScene]");
    }
}

TEST_F(GameApplicationTest, AnUnknownPlatformRunsNoScene)
{
    // The cast produces a value that the start-up code does not recognise. The launch then fails
    // before the sounds are preloaded and before a scene is handed over, so running frames
    // afterwards leaves the stack empty.
    eng::Platform::getInstance()->setTargetPlatform(static_cast<eng::TargetPlatform>(7));
    EXPECT_FALSE(launch());
    runFor(1.0);
    EXPECT_TRUE(eng::Director::getInstance()->getSceneStack().empty());
    EXPECT_TRUE(logged("CommonAppManager::init ApplicationProtocolPlatform is not found"));
    EXPECT_TRUE(eng::AudioEngine::getInstance()->getCalls().empty()) << "nothing preloaded";
}

TEST_F(GameApplicationTest, SplashThenCautionPageThenDownloadScreenOnTheClockOrSoonerOnTaps)
{
    // Tap times in seconds after the launch (negative: no tap), and when each
    // screen comes in: the splash after 2.0 s (then a 0.5 s white fade) or at
    // once on a tap, the caution page after 4.0 s or on a tap, both through a
    // 0.5 s white fade.
    struct Case {
        double splashTap;
        double cautionTap;
        double cautionAt;
        double downloadAt;
    };
    // Without taps the caution page comes at 2.0 and the download screen at 2.0 + 4.0 = 6.0. A
    // splash tap at 1.0 moves these to 1.0 and 5.0. In the last row the splash runs out at 2.0,
    // and the tap at 3.0 ends the caution page one second into its four.
    const Case cases[] = {
        {-1.0, -1.0, 2.0, 6.0},
        {1.0, -1.0, 1.0, 5.0},
        {1.0, 1.5, 1.0, 1.5},
        {-1.0, 3.0, 2.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.splashTap << " " << c.cautionTap);
        resetEngine();
        ASSERT_TRUE(launch());
        // Tap and entry times are measured from this moment, so the clock's value at launch does
        // not matter.
        const double start = eng::Clock::getInstance()->now();
        const double taps[] = {c.splashTap, c.cautionTap};
        for (double tap : taps) {
            if (tap < 0.0) {
                continue;
            }
            // Runs only the time still missing until the tap: for taps at 1.0 and 1.5, the second
            // pass runs 0.5 s, which is also the length of the fade started by the first tap.
            runFor(start + tap - eng::Clock::getInstance()->now());
            eng::InputDriver::getInstance()->tap(320.0f, 568.0f);
        }
        // A screen enters when its fade begins, so the run goes on for the 0.5 s fade and two
        // spare frames. Stopping earlier could leave the transition scene on the stack in place of
        // the download screen alone.
        runFor(start + c.downloadAt + 0.5 + 2 * kFrame - eng::Clock::getInstance()->now());
        EXPECT_NEAR(enteredAt("CorvaneSplashScene") - start, kFrame, kFrame / 2);
        // The tolerance of one and a half frames, 0.025 s, allows for a change that takes effect
        // on the frame after its timer or tap.
        EXPECT_NEAR(enteredAt("CautionSplashScene") - start, c.cautionAt, 1.5 * kFrame);
        EXPECT_NEAR(enteredAt("DownloadScene") - start, c.downloadAt, 1.5 * kFrame);
        EXPECT_EQ(stack(), "[DownloadScene]");
        // Pending requests have to end before the next pass resets the engine, or their results
        // could arrive in the middle of the following launch.
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
    }
}

TEST_F(GameApplicationTest, TheBackgroundStopsTheLoopAndPausesTheMusicThatPlayed)
{
    // The second pass, without music, shows that returning to the foreground resumes only what was
    // playing and does not start music by itself.
    for (const bool musicPlaying : {true, false}) {
        SCOPED_TRACE(musicPlaying);
        resetEngine();
        ASSERT_TRUE(launch());
        runFor(1.0);
        if (musicPlaying) {
            corvane::CommonSoundManager::getInstance()->playBgm("bgm/menu", true);
        }
        eng::Application* application = eng::Application::getInstance();
        eng::Director* director = eng::Director::getInstance();
        const unsigned int frames = director->getTotalFrames();

        application->enterBackground();
        EXPECT_FALSE(director->isAnimationRunning());
        EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
        // Far past the splash's 2.0 s, but no frame runs.
        runFor(5.0);
        EXPECT_EQ(director->getTotalFrames(), frames);
        EXPECT_EQ(stack(), "[CorvaneSplashScene]");

        application->enterForeground();
        EXPECT_TRUE(director->isAnimationRunning());
        EXPECT_EQ(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying(), musicPlaying);
        // One second ran before the pause, so this brings the splash to 2.0 s plus two frames: its
        // timer has run out, but the 0.5 s fade is still in progress. Had the 5.0 s in the
        // background counted, the fade would already be over.
        runFor(1.0 + 2 * kFrame);
        EXPECT_GT(director->getTotalFrames(), frames);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getDescription(), "TransitionFade")
            << "the splash's timer went on where it stopped";
    }
}

TEST(GameApplicationChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    // The pattern matches the fixture's suite only. This test's own suite has another name, so the
    // child does not start a further child.
    javatest::expectCleanCheckedRun("GameApplicationTest.*");
}

TEST(GameApplicationHook, TheEntryHookLogsItsNameAndMakesTheApplicationTheEnginesOwn)
{
    eng::Application* engine = eng::Application::getInstance();
    // No application object may be alive at this point; one left over from an earlier test would
    // still be linked to the engine and stop the test here.
    ASSERT_EQ(engine->getDelegate(), nullptr);
    eng::Log::getInstance()->clear();
    velkaris_app_init(nullptr, nullptr);
    // The platform's debug log, tag "main".
    const std::vector<std::string> expected = {"D/main: velkaris_app_init"};
    EXPECT_EQ(eng::Log::getInstance()->getLines(), expected);
    auto* application = dynamic_cast<GameApplication*>(engine->getDelegate());
    ASSERT_NE(application, nullptr);
    // The process would keep it; the test lets it go, and with it the engine's link.
    delete application;
    EXPECT_EQ(engine->getDelegate(), nullptr);
}

TEST(GameApplicationHook, EachSplashEndAsksForANewCautionPage)
{
    GameApplication application;
    // Both scenes stay alive until the autorelease pool is cleared at the end, so different
    // pointers do mean two separate objects and not one address used twice.
    eng::Scene* first = application.getCorvaneSplashScene_NextScene();
    eng::Scene* second = application.getCorvaneSplashScene_NextScene();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getContentName(), "CautionSplashScene");
    EXPECT_EQ(second->getContentName(), "CautionSplashScene");
    eng::AutoreleasePool::getInstance()->clear();
}

} // namespace
