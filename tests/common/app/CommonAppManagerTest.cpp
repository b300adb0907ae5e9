/*
 * Checks how app start-up sorts a device into a resolution class and sets the engine up from it. A
 * test chooses a platform and a frame size, calls init, and reads the results back from the frame,
 * the director, the search paths, the sound manager and the delegate. These are process-wide
 * singletons, so the fixture puts them in a known state first and restores the paths afterwards.
 * The unknown platform case runs in a separate process because it needs them as constructed.
 */
#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "common/app/CommonAppManager.h"

#include "common/app/CommonAppManagerDelegate.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Platform.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using corvane::CommonAppManager;
using eng::TargetPlatform;

// A device with an empty writable folder whose common cache has had its
// first run, so it holds that folder as the writable path. Start-up reaches
// the Java side, so these run in the JNI-checked child.
class CommonAppManagerTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        // When the base class skips the test, no folder is made and no path changed. The empty
        // m_root then tells TearDown that there is nothing to undo.
        if (IsSkipped()) {
            return;
        }
        // Java calls recorded so far are taken out, so that a test sees just those of its own
        // start-up.
        javatest::takeCalls();
        m_root = makeFolder();
        m_writable = makeFolder();
        m_previousWritable = files()->getWritablePath();
        m_previousResources = files()->getResourceRoot();
        m_previousSearchPaths = files()->getSearchPaths();
        files()->setWritablePath(m_writable);
        // The store is dropped after the writable path has changed, so that no instance from an
        // earlier folder is carried into the cache's first run below.
        eng::KeyValueStore::purgeInstance();
        // The cache is a singleton that an earlier test may have initialised, so its flag is
        // cleared to let init do a first run again.
        corvane::SingletonCommonCache::getInstance()->clearIsInit();
        corvane::SingletonCommonCache::getInstance()->init();
        eng::Director::getInstance()->reset();
        eng::Log::getInstance()->clear();
        eng::AudioEngine::getInstance()->reset();
        CommonAppManager::getInstance()->setDelegate(nullptr);
    }

    void TearDown() override
    {
        if (m_root.empty()) {
            return;
        }
        // A test may have set a delegate that lived on its own stack and is gone by now, so the
        // pointer must not stay behind.
        CommonAppManager::getInstance()->setDelegate(nullptr);
        eng::Platform::getInstance()->setTargetPlatform(TargetPlatform::Android);
        eng::Director::getInstance()->reset();
        eng::AudioEngine::getInstance()->reset();
        // The paths go back before the folders are removed, so the file utilities are not left
        // pointing at a deleted folder.
        files()->setSearchPaths(m_previousSearchPaths);
        files()->setResourceRoot(m_previousResources);
        files()->setWritablePath(m_previousWritable);
        files()->removeDirectory(m_root);
        files()->removeDirectory(m_writable);
        eng::KeyValueStore::purgeInstance();
    }

    static eng::FileUtils* files() { return eng::FileUtils::getInstance(); }

    // mkdtemp writes the unique name into the buffer, so the pattern has to be an array and not a
    // pointer to a literal. The slash is added because callers append file names directly. An
    // empty result means that no folder could be made.
    static std::string makeFolder()
    {
        char pattern[] = "/tmp/velkaris-appframe-XXXXXX";
        const char* dir = mkdtemp(pattern);
        return dir != nullptr ? std::string(dir) + "/" : std::string();
    }

    // Platform and frame size must be set before init, which reads both to choose the class. The
    // flag goes through init to the delegate, and the result is init's own: false for an unknown
    // platform.
    static bool start(TargetPlatform platform, float width, float height, bool flag = false)
    {
        eng::Platform::getInstance()->setTargetPlatform(platform);
        eng::Director::getInstance()->setFrameSize(width, height);
        return CommonAppManager::getInstance()->init(flag);
    }

    // The frame's own log lines.
    static std::vector<std::string> frameLog()
    {
        std::vector<std::string> lines;
        for (const std::string& line : eng::Log::getInstance()->getLines()) {
            // Position 0 makes rfind a prefix test. Lines logged by others are left out, so that a
            // test can demand exactly one line from the frame.
            if (line.rfind("CommonAppManager::", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::string m_root;
    std::string m_writable;

private:
    std::string m_previousWritable;
    std::string m_previousResources;
    std::vector<std::string> m_previousSearchPaths;
};

TEST_F(CommonAppManagerTest, FrameSizesAndPlatformsSortIntoResolutionClasses)
{
    const TargetPlatform kAndroid = TargetPlatform::Android;
    const TargetPlatform kIPhone = TargetPlatform::IPhone;
    const TargetPlatform kIPad = TargetPlatform::IPad;
    struct Case {
        TargetPlatform platform;
        float width;
        float height;
        const char* name;
        float designHeight;
        const char* widthHeight;
        const char* log;
    };
    // The scale in the 16:9 lines is 1080 divided by the width on narrower screens: 1080 / 720 =
    // 1.5 and 1080 / 540 = 2.0. At widths of 1080 and 1440 it reads 1.0.
    const char* const k169 = "CommonAppManager::init android_16_9 scale=1.0f";
    const char* const k169Small = "CommonAppManager::init android_16_9 scale=1.5f";
    const char* const kAndroidOther = "CommonAppManager::init android_16_9 other scale=1.0f";
    // The class does not follow from the ratio alone: 1440x2300 (about 1.60) counts as iPhone5,
    // while 1080x1776 (about 1.64) falls to iPhone4. A frame that fits no known shape gets an
    // "other" line, with the design height 960 on Android and iPad and 1136 on iPhone. Width and
    // height are not swapped for a landscape frame, so 1920x1080 and 2048x1536 both end in
    // "other".
    const Case cases[] = {
        {kAndroid, 1080, 1920, "iPhone5", 1136, "640x1136", k169},
        {kAndroid, 1080, 1850, "iPhone5", 1136, "640x1136", k169},
        {kAndroid, 1080, 1980, "iPhone5", 1136, "640x1136", k169},
        {kAndroid, 1080, 1776, "iPhone4", 960, "640x960", k169},
        {kAndroid, 1440, 2560, "iPhone5", 1136, "640x1136", k169},
        {kAndroid, 1440, 2300, "iPhone5", 1136, "640x1136", k169},
        {kAndroid, 1440, 2880, "iPhone4", 960, "640x960", kAndroidOther},
        {kAndroid, 720, 1280, "iPhone5", 1136, "640x1136", k169Small},
        {kAndroid, 720, 1230, "iPhone5", 1136, "640x1136", k169Small},
        {kAndroid, 720, 1184, "iPhone4", 960, "640x960", k169Small},
        {kAndroid, 540, 960, "iPhone4", 960, "640x960", "CommonAppManager::init android_16_9 scale=2.0f"},
        {kAndroid, 800, 1280, "iPhone4", 960, "640x960", "CommonAppManager::init android_8_5 scale=1.0f"},
        {kAndroid, 768, 1024, "iPhone4", 960, "640x960", "CommonAppManager::init android_4_3 scale=1.0f"},
        {kAndroid, 480, 800, "iPhone4", 960, "640x960", "CommonAppManager::init android_5_3 scale=1.0f"},
        {kAndroid, 480, 854, "iPhone4", 960, "640x960", "CommonAppManager::init android_427_240 scale=1.0f"},
        {kAndroid, 480, 830, "iPhone4", 960, "640x960", "CommonAppManager::init android_5_3 scale=1.0f"},
        {kAndroid, 480, 900, "iPhone4", 960, "640x960", kAndroidOther},
        {kAndroid, 320, 480, "iPhone4", 960, "640x960", "CommonAppManager::init android_3_2 scale=1.0f"},
        {kAndroid, 1920, 1080, "iPhone4", 960, "640x960", kAndroidOther},
        {kIPhone, 1080, 1920, "iPhone6p", 1136, "640x1136", "CommonAppManager::init iPhone6p"},
        {kIPhone, 750, 1334, "iPhone6", 1136, "640x1136", "CommonAppManager::init iPhone6"},
        {kIPhone, 640, 1136, "iPhone5", 1136, "640x1136", "CommonAppManager::init iPhone5"},
        {kIPhone, 640, 960, "iPhone4", 960, "640x960", "CommonAppManager::init iPhone4"},
        {kIPhone, 1242, 2208, "iPhone5", 1136, "640x1136", "CommonAppManager::init iPhone other"},
        {kIPad, 1536, 2048, "iPhone4", 960, "640x960", "CommonAppManager::init iPad retina"},
        {kIPad, 768, 1024, "iPhone4", 960, "640x960", "CommonAppManager::init iPad"},
        {kIPad, 2048, 1536, "iPhone4", 960, "640x960", "CommonAppManager::init iPad other"},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(static_cast<int>(c.platform)) + " " + std::to_string(c.width) + "x"
                                  + std::to_string(c.height);
        eng::Director::getInstance()->reset();
        // 2.0 is a marker: Android start-up must replace it with 1.0 and iOS must leave it alone,
        // so a starting value of 1.0 could not tell the two apart.
        eng::Director::getInstance()->setContentScaleFactor(2.0f);
        eng::Log::getInstance()->clear();
        ASSERT_TRUE(start(c.platform, c.width, c.height)) << label;
        const CommonAppManager* frame = CommonAppManager::getInstance();
        const eng::Director* director = eng::Director::getInstance();
        EXPECT_EQ(frame->getResolutionName(), c.name) << label;
        EXPECT_EQ(director->getDesignResolutionSize(), eng::Size(640.0f, c.designHeight)) << label;
        EXPECT_EQ(director->getResolutionPolicy(), eng::ResolutionPolicy::EXACT_FIT) << label;
        EXPECT_EQ(frame->getResolutionWidthHeight(), c.widthHeight) << label;
        EXPECT_EQ(frame->getResolutionGeneral01WidthHeight(), "640x310") << label;
        EXPECT_EQ(frameLog(), std::vector<std::string>{c.log}) << label;
        EXPECT_FLOAT_EQ(frame->getFrameSizeWidth(), c.width) << label;
        EXPECT_FLOAT_EQ(frame->getFrameSizeHeight(), c.height) << label;

        // Whatever the Android log line says, its scale is 1.0; iOS keeps the engine's.
        const bool android = c.platform == kAndroid;
        EXPECT_FLOAT_EQ(director->getContentScaleFactor(), android ? 1.0f : 2.0f) << label;
        EXPECT_EQ(frame->getCommonOsType(), android ? 2 : 1) << label;
        EXPECT_EQ(frame->isDialogSimple(), !android) << label;
        EXPECT_FLOAT_EQ(frame->getBaseWidth(), 640.0f);
        EXPECT_FLOAT_EQ(frame->getAdjustLabelAddFontSize(), 0.0f);
        EXPECT_EQ(frame->getAdjustLabelReplaceFontName(), "");
        // Start-up switches animation off; in a process where init has not succeeded it is still
        // on.
        EXPECT_FALSE(corvane::CommonAnimationManager::getInstance()->isAnimation()) << label;
        EXPECT_EQ(corvane::CommonSoundManager::getInstance()->getSoundFileName("se/click"),
                  android ? "se/click.ogg" : "se/click.caf")
            << label;
    }
}

TEST_F(CommonAppManagerTest, DownloadsReplacePackagedFilesButNotTheDebugOrClassFolders)
{
    // The search folders "debug" and "iPhone5" are relative names, looked up under this resource
    // root.
    files()->setResourceRoot(m_root);
    for (const char* folder : {"debug", "iPhone5", "iPhone4"}) {
        ASSERT_TRUE(files()->createDirectory(m_root + folder));
    }
    // Each text tells which copy was read. a.txt and b.txt exist both packaged and downloaded,
    // c.txt lies in the root, in another class's folder and among the downloads, and d.txt is
    // packaged alone.
    const struct {
        const char* path;
        const char* text;
    } packaged[] = {
        {"debug/a.txt", "debug"},      {"iPhone5/b.txt", "class"}, {"iPhone4/c.txt", "other class"},
        {"c.txt", "packaged"},         {"d.txt", "packaged"},
    };
    for (const auto& file : packaged) {
        ASSERT_TRUE(files()->writeStringToFile(file.text, m_root + file.path));
    }
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        ASSERT_TRUE(files()->writeStringToFile("downloaded", m_writable + name));
    }

    ASSERT_TRUE(start(TargetPlatform::Android, 1080, 1920));
    // The order is the priority: a.txt stops at "debug", b.txt at the class folder and c.txt at
    // the downloads. d.txt is in none of the three and is found in the resource root itself, which
    // is searched without being listed.
    const std::vector<std::string> expected = {"debug", "iPhone5", m_writable};
    EXPECT_EQ(files()->getSearchPaths(), expected);
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "debug");
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "class");
    EXPECT_EQ(files()->getStringFromFile("c.txt"), "downloaded") << "another class's folder is not searched";
    EXPECT_EQ(files()->getStringFromFile("d.txt"), "packaged");
}

// Records what start-up had done when the frame called back.
class RecordingDelegate : public corvane::CommonAppManagerDelegate {
public:
    // The values are copied at the moment of the call, so a test can prove later that they were in
    // place before init returned. this->flag is needed because the parameter hides the member.
    void onCommonAppManagerDidInitFinish(bool flag) override
    {
        ++calls;
        this->flag = flag;
        corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
        volumes = {sound->getBgmVolume(), sound->getSeVolume(), sound->getVoiceVolume()};
        musicVolume = eng::AudioEngine::getInstance()->getBackgroundMusicVolume();
        appVersion = corvane::CommonConfigManager::getInstance()->getAppVersion();
        searchPaths = eng::FileUtils::getInstance()->getSearchPaths();
    }

    int calls = 0;
    bool flag = false;
    std::vector<float> volumes;
    float musicVolume = 0.0f;
    std::string appVersion;
    std::vector<std::string> searchPaths;
};

TEST_F(CommonAppManagerTest, TheDelegateHearsBeforeInitReturnsWithEverythingSetUp)
{
    corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
    // Three different volumes make a mix-up between music, effects and voice show. They go into
    // the cache before the start, because start-up takes them from there.
    cache->setBgmVolume(0.25f);
    cache->setSeVolume(0.5f);
    cache->setVoiceVolume(0.75f);
    RecordingDelegate delegate;
    CommonAppManager::getInstance()->setDelegate(&delegate);

    for (const bool flag : {true, false}) {
        delegate.calls = 0;
        ASSERT_TRUE(start(TargetPlatform::Android, 1080, 1920, flag));
        EXPECT_EQ(delegate.calls, 1);
        EXPECT_EQ(delegate.flag, flag) << "passed on unchanged";
        // takeCalls empties the record, so the second round must again find one registration and
        // not two.
        const std::vector<std::vector<std::string>> registered = {{"registerPushNotification", "0"}};
        EXPECT_EQ(javatest::takeCalls(), registered) << "the configuration's project number at start-up";
    }
    EXPECT_EQ(delegate.volumes, (std::vector<float>{0.25f, 0.5f, 0.75f})) << "the stored volumes, already set";
    EXPECT_FLOAT_EQ(delegate.musicVolume, 0.25f) << "the music volume reached the audio engine";
    EXPECT_EQ(delegate.appVersion, settings::Settings::getInstance()->getDevice().at("app_version"))
        << "the Java side's app version, already stored";
    // Two start-ups have run by now and the list still has three entries, so init replaces the
    // search paths and does not add to them.
    EXPECT_EQ(delegate.searchPaths.size(), 3u);
}

TEST_F(CommonAppManagerTest, NoDelegateStillStartsUp)
{
    EXPECT_TRUE(start(TargetPlatform::IPhone, 640, 960));
    EXPECT_EQ(CommonAppManager::getInstance()->getResolutionName(), "iPhone4");
}

TEST(CommonAppManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    // This suite's name does not match the filter, so the child runs the fixture's tests without
    // starting this one again.
    javatest::expectCleanCheckedRun("CommonAppManagerTest.*");
}

// Each failed expectation of a death test's child, on its stderr.
bool holds(bool condition, const char* what)
{
    // A failed expectation inside the child would not fail the parent's test, so the failure is
    // printed and the condition returned for the exit code.
    if (!condition) {
        std::fprintf(stderr, "does not hold: %s\n", what);
    }
    return condition;
}

// A fresh process: the frame as constructed, then an unknown platform.
TEST(CommonAppManagerDeathTest, AnUnknownPlatformStopsStartUpBeforeAnythingIsSet)
{
    // The threadsafe style runs the test binary anew for the child, so the singletons there are
    // freshly constructed, whatever ran before in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The order counts: the constructed values are read before init, then markers such as the
    // search path "kept" are set, and the platform becomes 7, a value that init does not know.
    // init stores the frame size before it gives up, so that one change remains. ok &= runs each
    // check even after one has failed, and the child exits with 0 if they all hold.
    EXPECT_EXIT(
        {
            CommonAppManager* frame = CommonAppManager::getInstance();
            bool ok = holds(frame->getResolutionGeneral01WidthHeight() == "640x200", "general text before init");
            ok &= holds(frame->getResolutionWidthHeight() == "640x1136", "size text before init");
            ok &= holds(frame->getResolutionName().empty(), "no name before init");
            ok &= holds(frame->getCommonOsType() == 0 && !frame->isDialogSimple(), "no OS type before init");
            RecordingDelegate delegate;
            frame->setDelegate(&delegate);
            eng::FileUtils::getInstance()->setSearchPaths({"kept"});
            eng::Director::getInstance()->setFrameSize(1080.0f, 1920.0f);
            eng::Platform::getInstance()->setTargetPlatform(static_cast<TargetPlatform>(7));
            eng::Log::getInstance()->clear();

            ok &= holds(!frame->init(false), "init fails");
            ok &= holds(eng::Log::getInstance()->getLines()
                            == std::vector<std::string>{"CommonAppManager::init ApplicationProtocolPlatform is not found"},
                        "the one log line");
            ok &= holds(delegate.calls == 0, "no call back");
            ok &= holds(eng::FileUtils::getInstance()->getSearchPaths() == std::vector<std::string>{"kept"},
                        "search paths untouched");
            ok &= holds(frame->getResolutionName().empty() && frame->getResolutionGeneral01WidthHeight() == "640x200"
                            && frame->getCommonOsType() == 0,
                        "still as constructed");
            ok &= holds(frame->getFrameSizeWidth() == 1080.0f && frame->getFrameSizeHeight() == 1920.0f,
                        "but for the frame size");
            ok &= holds(corvane::CommonAnimationManager::getInstance()->isAnimation(), "animation switch untouched");
            ok &= holds(corvane::CommonSoundManager::getInstance()->getSoundFileName("se/click") == "se/click",
                        "no sound extension");
            ok &= holds(eng::AudioEngine::getInstance()->getCalls().empty(), "no volume set");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
