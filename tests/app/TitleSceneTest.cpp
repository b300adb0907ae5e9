#include "support/CheckedRun.h"
#include "support/SourceTree.h"
#include "support/JavaCallRecord.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"
#include "support/ServerFixture.h"

#include "api/SingletonUserCache.h"
#include "app/EAGLViewIF.h"
#include "app/SingletonKanvostudioManager.h"
#include "app/TitleScene.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/Widget.h"
#include "platform/webview/WebView.h"
#include "quest/QuestBattlePrepareScene.h"
#include "store/QuestInfoSettingManager.h"
#include "webview/WebViewScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkaris::SingletonKanvostudioManager;
using velkaris::SingletonUserCache;
using velkaris::TitleScene;

// One step of the main loop in seconds. runFor counts its frames at the same rate with a 60 of its
// own, so the two have to change together.
const double kFrame = 1.0 / 60.0;
// The tap animation: 30 frames at 30 per second.
const double kTapAnimationSeconds = 1.0;

// The title pushed over the home screen as the start-up download leaves it:
// a fresh run (the loop button not loaded yet) on a device whose servers are
// the game-server stand-in, with remote pages that load only when the test
// says so. It reaches the Java side (version, web touch flag), so it runs in
// the child started with the JVM's JNI checks on.
class TitleSceneTest : public ServerFixture {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so in the normal process nothing below is
        // touched; TearDown relies on that.
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
        }
        // Being a function-local static, this loads the settings once per process. The result is
        // an error text, empty on success, and each later test in the process sees the same one.
        static const std::string javaSide = javatest::loadJavaSideSettings();
        ASSERT_TRUE(javaSide.empty()) << javaSide;
        ServerFixture::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone and not this one, so the
        // failure has to be looked up before the server's addresses are used below.
        if (HasFatalFailure()) {
            return;
        }
        // Resources come straight from the source tree. The test without the effect file swaps
        // this root for an empty folder and puts it back.
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        corvane::SingletonCommonCache::getInstance()->init();
        SingletonUserCache::getInstance()->init();
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        m_webRoot = rootUrl() + "web/";
        config->setWebViewRootUrl(m_webRoot);
        config->setWebApiRootUrl(rootUrl());
        config->setMediaRootUrl(server().getMediaRootUrl());
        config->setClickButtonSound(true);
        // The first test counts this sound after a touch beside the button.
        config->setClickButtonSoundPath("se/click");
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        SingletonKanvostudioManager::getInstance()->init();
        ASSERT_TRUE(startDevice(1080.0f, 1920.0f));
    }

    void TearDown() override
    {
        // TearDown runs for a skipped test as well, but the base SetUp never ran there, so neither
        // screens nor server may be taken down.
        if (IsSkipped()) {
            return;
        }
        // The screens go while the server still answers, because leaveScreens waits for their
        // outstanding transfers.
        leaveScreens();
        velkaris::QuestInfoSettingManager::getInstance()->clearDict();
        velkaris::IF::EAGLViewIF::removeAll();
        javatest::takeCalls();
        ServerFixture::TearDown();
    }

    // The start-up frame for a frame size (resolution class, sound extension,
    // animations off), then the home screen on its blank page.
    bool startDevice(float width, float height)
    {
        // Makes the method repeatable within one test: the screens of the previous case are gone
        // before the frame size changes.
        leaveScreens();
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(width, height);
        corvane::CommonAppManager::getInstance()->setDelegate(nullptr);
        // Comes after setFrameSize, since the resolution class is worked out from that size. A
        // false result reaches the caller's ASSERT_TRUE and ends the test there.
        if (!corvane::CommonAppManager::getInstance()->init(false)) {
            return false;
        }
        eng::FileUtils::getInstance()->setSearchPaths({});
        director->runWithScene(velkaris::WebViewScene::createScene(m_webRoot, true));
        // With manual loading a requested page stays in the loading state until finishLoading is
        // called, so a test can read getLoadingUrl in between. It is set before the first frame
        // runs.
        view()->setManualLoading(true);
        frame();
        if (!pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; })) {
            return false;
        }
        runFor(0.3);
        // The recordings are wiped last, after the home screen has settled, so the sounds, log
        // lines and Java calls a test finds come from its own actions.
        eng::AudioEngine::getInstance()->reset();
        eng::Log::getInstance()->clear();
        javatest::takeCalls();
        return true;
    }

    // The screens end as the test left them, then the transfers they started
    // are delivered: frames run before would carry a screen on, e.g. a
    // preparation through its hand-over to the story.
    static void leaveScreens()
    {
        eng::InputDriver::getInstance()->reset();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        // This is an EXPECT so that a wait that gives up is reported while the rest of the cleanup
        // still runs.
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
        // Cleared a second time because delivering the transfers can leave new autoreleased
        // objects behind. The textures are dropped after that, when such objects no longer hold on
        // to them.
        eng::AutoreleasePool::getInstance()->clear();
        eng::TextureCache::getInstance()->removeAllTextures();
        corvane::CommonSoundManager::getInstance()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
    }

    // Pushes a new title over the home screen and lets it enter.
    TitleScene* pushTitle()
    {
        eng::Director::getInstance()->pushScene(TitleScene::createScene());
        // The director switches to the pushed scene in its loop, so the title is the running scene
        // only after this frame.
        frame();
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        // The title is the first child of the scene that createScene wraps around it. The cast
        // gives null if something else is running, which the tests catch with ASSERT_NE.
        return running ? dynamic_cast<TitleScene*>(running->getChildren().at(0)) : nullptr;
    }

    // Looked up again on each call, because startDevice builds a new home screen and a stored
    // pointer would belong to the old one.
    web::WebView* view() const
    {
        velkaris::WebViewScene* home = velkaris::WebViewScene::getInstance();
        return home ? home->getWebView() : nullptr;
    }
    // Searching by name below the title finds the button whether this title loaded it or took it
    // over from an earlier one.
    static ui::Widget* nextButton(TitleScene* title) { return ui::Helper::seekWidgetByName(title, "next"); }
    static eng::Vec2 centreOf(const eng::Node* node)
    {
        // The middle is taken in the node's own space and then converted, since taps are given in
        // world coordinates. A node of 200 by 80 has its local middle at (100, 40).
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    static void tapNext(TitleScene* title)
    {
        // ASSERT_NE leaves just this helper, so a missing button marks the test as failed but the
        // caller goes on with its next line.
        ui::Widget* next = nextButton(title);
        ASSERT_NE(next, nullptr);
        const eng::Vec2 centre = centreOf(next);
        eng::InputDriver::getInstance()->tap(centre.x, centre.y);
    }
    static void frame() { eng::Director::getInstance()->mainLoop(kFrame); }
    static void runFor(double seconds)
    {
        // Rounds to the nearest whole frame: 0.3 seconds gives 18 + 0.5, cut to 18. Without the
        // 0.5 a product that lands slightly below 18 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            frame();
        }
    }
    static std::string stack() { return eng::Director::getInstance()->getSceneStackDescription(); }
    // Counts exact matches since the last reset of the audio engine, so file, volume and the loop
    // mark must all agree with the recorded text.
    static int countCalls(const std::string& call)
    {
        int count = 0;
        for (const std::string& each : eng::AudioEngine::getInstance()->getCalls()) {
            count += each == call ? 1 : 0;
        }
        return count;
    }

    // Set in SetUp and ending in a slash, so that expected addresses are formed by appending the
    // page name, as in m_webRoot + "mypage".
    std::string m_webRoot;
};

TEST_F(TitleSceneTest, EntersWithItsMusicVoiceVersionAndFlashAndTakesTouchesFromTheWebView)
{
    // Switched on first, so that the false read further down has to come from the title's entry.
    velkaris::IF::EAGLViewIF::setTouchEvent(true);
    TitleScene* title = pushTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(stack(), "[WebViewScene, TitleScene]");
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(countCalls("playBackgroundMusic bgm/menu.ogg 1.00 loop"), 1);
    EXPECT_EQ(countCalls("playEffect voice/Velcaris_effected_01.ogg 1.00"), 1);
    EXPECT_FALSE(velkaris::IF::EAGLViewIF::getTouchEvent());

    const eng::Label* version = nullptr;
    const eng::Sprite* flash = nullptr;
    // The label is told by its type and the flash by its z-order of 1000. If several children
    // matched, the last one would be kept.
    for (const eng::Node* child : title->getChildren()) {
        if (const auto* label = dynamic_cast<const eng::Label*>(child)) {
            version = label;
        } else if (child->getLocalZOrder() == 1000) {
            flash = dynamic_cast<const eng::Sprite*>(child);
        }
    }
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "Version : 1.0.0");
    EXPECT_EQ(version->getSystemFontName(), "Arial");
    EXPECT_EQ(version->getSystemFontSize(), 34.0f);
    // Measured against the 640 by 1136 area that the flash covers, the label sits at three
    // quarters of the width (480) and 5 percent of the height (56.8).
    EXPECT_FLOAT_EQ(version->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(version->getPositionY(), 56.8f);
    EXPECT_EQ(version->getTextColor(), eng::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(version->isOutlineEnabled());
    EXPECT_EQ(version->getOutlineColor(), eng::Color4B(0, 0, 0, 255));
    EXPECT_EQ(version->getOutlineSize(), 5);

    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getTextureKey(), "images/common_whiteDot.png");
    EXPECT_EQ(flash->getScaleX(), 640.0f);
    EXPECT_EQ(flash->getScaleY(), 1136.0f);
    // The title's first frame has already run and the fade may have begun, so the test asks for
    // more than 200 and not for the full 255.
    EXPECT_GT(flash->getOpacity(), 200);
    runFor(0.5);
    EXPECT_EQ(flash->getOpacity(), 0);

    ASSERT_NE(title->getTopVisualPlayer(), nullptr);
    // The tag tells the idle animation from the tapped one, which carries kTopVisualTappedTag.
    EXPECT_EQ(title->getTopVisualPlayer()->getTag(), TitleScene::kTopVisualTag);
    EXPECT_TRUE(title->getTopVisualPlayer()->isPlaying());

    // A touch off the button is a plain press: the click sound.
    eng::InputDriver::getInstance()->tap(40.0f, 1100.0f);
    // Both sounds are counted: the press must be heard as a click and must not set off the
    // button's own reaction.
    EXPECT_EQ(countCalls("playEffect se/click.ogg 1.00"), 1);
    EXPECT_EQ(countCalls("playEffect se/titlebottan.ogg 1.00"), 0);
}

// Plays one complete title visit per pair of completion flag and save point. Flag 0 with save
// point 1 leads to the battle preparation, for example, while flag 1 goes to my page whatever the
// save point is.
TEST_F(TitleSceneTest, TheEndOfTheTapAnimationGoesWhereTheTutorialStateSays)
{
    struct Case {
        // Only 1 counts as completed: with save point 0, the flags 0 and 2 both lead to the
        // tutorial page.
        int completeFlag;
        int savePoint;
        // The page shown when no native screen replaces the title.
        std::string page;
        // With flag 1 the stored 2, 0 and -1 all end as 0. With flag 0 the values 5 and -1, which
        // have no screen of their own, stay as they were.
        int savePointAfter;
        // The native screen that replaces the title, when one does.
        std::string screen;
    };
    const std::string myPage = m_webRoot + "mypage";
    const std::string tutorialPage = m_webRoot + "tutorial/v2";
    const Case cases[] = {
        {1, 2, myPage, 0, ""},
        {1, 0, myPage, 0, ""},
        {1, -1, myPage, 0, ""},
        {0, 0, tutorialPage, 0, ""},
        {2, 0, tutorialPage, 0, ""},
        {0, 1, "", 1, "[WebViewScene, QuestBattlePrepareScene]"},
        {0, 2, "", 2, "[WebViewScene, TutorialClearScene]"},
        // The map presents the tutorial clear: the tutorial is over.
        {0, 3, "", 0, "[WebViewScene, QuestMapScene]"},
        {0, 5, myPage, 5, ""},
        {0, -1, myPage, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.completeFlag << " save point " << c.savePoint);
        // Each case needs a fresh start, because the one before has taken its title off the stack
        // and its recorded sounds would add to the counts.
        ASSERT_TRUE(startDevice(1080.0f, 1920.0f));
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        // Both values are set before the title exists, so it finds this case's state at whatever
        // moment it reads them.
        cache->setTutorialCompleteFlag(c.completeFlag);
        cache->setTutorialSavePoint(c.savePoint);
        TitleScene* title = pushTitle();
        ASSERT_NE(title, nullptr);
        tapNext(title);
        EXPECT_EQ(countCalls("playEffect se/titlebottan.ogg 1.00"), 1);
        EXPECT_EQ(title->getTopVisualPlayer()->getTag(), TitleScene::kTopVisualTappedTag);
        EXPECT_EQ(title->getTopVisualPlayer()->getPlayAnimeName(), "top_visual_640_1136_tap/anime");

        // Runs 58 frames, two short of the animation's 60. The three frames after the check bring
        // the total to 61, so the change of screen has to fall within that narrow window.
        runFor(kTapAnimationSeconds - 2 * kFrame);
        EXPECT_EQ(stack(), "[WebViewScene, TitleScene]") << "still playing the tap";
        runFor(3 * kFrame);
        EXPECT_EQ(cache->getTutorialSavePoint(), c.savePointAfter);
        if (!c.screen.empty()) {
            EXPECT_EQ(stack(), c.screen);
            // A native screen takes over without asking the home screen for a page, so no load may
            // be pending.
            EXPECT_EQ(view()->getLoadingUrl(), "");
        } else {
            EXPECT_EQ(stack(), "[WebViewScene]");
            EXPECT_EQ(view()->getLoadingUrl(), c.page);
        }
    }
}

// Save point 2: the tutorial clear screen of an earlier start did not finish.
// It runs again from the title against the stand-in, up to the quest map.
TEST_F(TitleSceneTest, AnUnfinishedTutorialClearRunsAgainFromTheTitle)
{
    // The media root as the application sets it at start-up.
    corvane::CommonConfigManager::getInstance()->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    cache->setTutorialCompleteFlag(0);
    cache->setTutorialSavePoint(2);
    TitleScene* title = pushTitle();
    ASSERT_NE(title, nullptr);
    tapNext(title);
    // Makes 63 frames: 60 for the animation and three for the hand-over.
    runFor(kTapAnimationSeconds + 3 * kFrame);
    EXPECT_EQ(stack(), "[WebViewScene, TutorialClearScene]");
    // From here progress depends on the server's answers, so the test pumps until the map appears
    // instead of counting frames.
    ASSERT_TRUE(pumpUntil([] { return stack() == "[WebViewScene, QuestMapScene]"; }));
    // Stored 3 on its way, the map then ends the tutorial.
    EXPECT_EQ(cache->getTutorialSavePoint(), 0);
    EXPECT_EQ(cache->getTutorialCompleteFlag(), 1);
    // One record each shows that the rerun neither left out nor repeated these requests.
    EXPECT_EQ(server().getRecords("tutorial/end_tutorial").size(), 1u);
    EXPECT_EQ(server().getRecords("tutorial/get_reward_info").size(), 1u);
    const std::string folder = corvane::SingletonCommonCache::getInstance()->getWritablePath() + "images/tutorial_clear/";
    for (const char* file : {"silver_80.png", "normal_80.png"}) {
        // The downloaded copy must equal the server's file under ios_velka/box/ in content, which
        // also shows that the media root set above was used.
        EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(folder + file),
                  dataFile(std::string("media/ios_velka/box/") + file))
            << file;
    }
}

// Save point 1: the tutorial battle's preparation replaces the title, with
// the tutorial's fixed values and the home screen as its delegate, and runs
// the tutorial battle's chain against the stand-in.
TEST_F(TitleSceneTest, SavePointOneOpensTheTutorialBattlesPreparation)
{
    corvane::CommonConfigManager::getInstance()->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
    // The quest data is loaded before the title can open the preparation. TearDown clears it, so
    // that later tests do not see it.
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(dataFile("api/newquest/quest.json")));
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    cache->setTutorialCompleteFlag(0);
    cache->setTutorialSavePoint(1);
    TitleScene* title = pushTitle();
    ASSERT_NE(title, nullptr);
    tapNext(title);
    runFor(kTapAnimationSeconds + 3 * kFrame);
    EXPECT_EQ(stack(), "[WebViewScene, QuestBattlePrepareScene]");
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    // As with the title, the screen's own node is the first child of its scene.
    auto* prepare = dynamic_cast<velkaris::QuestBattlePrepareScene*>(running->getChildren().at(0));
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->getSceneDelegate(), velkaris::WebViewScene::getInstance());
    EXPECT_EQ(prepare->getMapId(), 0);
    EXPECT_EQ(prepare->getMissionId(), 0);
    EXPECT_EQ(prepare->getQuestId(), 1);
    EXPECT_EQ(prepare->getQuestProgressType(), 1);
    EXPECT_EQ(prepare->getFriendUserId(), "-1");
    EXPECT_EQ(prepare->getDeckId(), "tutorial");
    EXPECT_TRUE(prepare->isTutorialFlag());

    // The battle input stays null until the chain of answers is through, so it serves as the
    // signal that the requests can be counted.
    ASSERT_TRUE(pumpUntil([prepare] { return prepare->getBattleInput() != nullptr; }));
    EXPECT_EQ(server().getRecords("newquest/battle_id").size(), 1u);
    EXPECT_TRUE(server().getRecords("newquest/friend_deck").empty());
    EXPECT_EQ(server().getRecords("newquest/battle_start").size(), 1u);
    EXPECT_TRUE(prepare->getBattleInput()->getIsTutorialFlag());
    // Preparing the battle does not move the tutorial on. With 1 still stored, a start broken off
    // here would open the preparation again.
    EXPECT_EQ(cache->getTutorialSavePoint(), 1);
}

TEST_F(TitleSceneTest, ASecondTapDuringTheTapAnimationDoesNothing)
{
    SingletonUserCache::getInstance()->setTutorialCompleteFlag(1);
    TitleScene* title = pushTitle();
    ASSERT_NE(title, nullptr);
    tapNext(title);
    runFor(0.5);
    // The 30 loop frames so far are half a second, about 15 frames of an animation at 30 per
    // second. A restart by the second tap would put the number back near 0 and fail the comparison
    // below.
    const int frameNo = title->getTopVisualPlayer()->getFrameNo();
    EXPECT_GT(frameNo, 10);
    tapNext(title);
    frame();
    EXPECT_GE(title->getTopVisualPlayer()->getFrameNo(), frameNo) << "the tap animation was not restarted";
    EXPECT_EQ(countCalls("playEffect se/titlebottan.ogg 1.00"), 1);

    // These 36 frames and the 31 before make 67, past the 60 the animation lasts. Had the second
    // tap restarted it, the end would come only at about 90 and the title would still be up.
    runFor(0.6);
    EXPECT_EQ(stack(), "[WebViewScene]");
    EXPECT_EQ(view()->getLoadingUrl(), m_webRoot + "mypage");
    // One hand-back only: the page asked for is still the one loading.
    EXPECT_TRUE(view()->finishLoading());
    EXPECT_FALSE(view()->finishLoading());
}

TEST_F(TitleSceneTest, ALaterTitleShowsTheStoredButtonAndReplaysTheStoredAnimation)
{
    SingletonUserCache::getInstance()->setTutorialCompleteFlag(1);
    SingletonKanvostudioManager* holder = SingletonKanvostudioManager::getInstance();
    TitleScene* first = pushTitle();
    ASSERT_NE(first, nullptr);
    // The holder keeps the button and its animation beyond the life of a title, so these pointers
    // can still be used once the first title is gone.
    ui::Widget* button = holder->getTitleLoopEffect();
    ui::LayoutAnimation* loop = holder->getTitleLoopEffectActionLoop();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(button->getParent(), first);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(loop->getName(), "TitleLoop");

    // The frame after popScene lets the director carry out the change. The button has to survive
    // it, since the next title adds the same object again.
    eng::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(button->getParent(), nullptr) << "taken off the title that left";
    EXPECT_FALSE(loop->isPlaying());

    TitleScene* second = pushTitle();
    ASSERT_NE(second, nullptr);
    // Comparing addresses shows that the second title reuses the stored objects and does not put
    // new ones in their place.
    EXPECT_EQ(holder->getTitleLoopEffect(), button);
    EXPECT_EQ(holder->getTitleLoopEffectActionLoop(), loop);
    EXPECT_EQ(button->getParent(), second);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(button->getOpacity(), 255) << "brought in by the animation";

    // The stored button answers the new title.
    tapNext(second);
    // Shows that the press handler now belongs to the second title; a button still bound to the
    // first would leave this tag unchanged.
    EXPECT_EQ(second->getTopVisualPlayer()->getTag(), TitleScene::kTopVisualTappedTag);
    runFor(kTapAnimationSeconds + 2 * kFrame);
    EXPECT_EQ(stack(), "[WebViewScene]");
}

TEST_F(TitleSceneTest, TheShortResolutionClassPlaysTheShortAnimations)
{
    struct Case {
        float width;
        float height;
        const char* loop;
        const char* tap;
    };
    // The height is 1.78 times the width in the first case and 1.67 times in the second, which is
    // enough to change the class.
    const Case cases[] = {
        {1080, 1920, "top_visual_640_1136/anime", "top_visual_640_1136_tap/anime"},
        // Sorted into "iPhone4".
        {1080, 1800, "top_visual_640x960/anime", "top_visual_640x960_tap/anime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        // The class is settled at start-up, so each size needs a new device start and not just a
        // new title.
        ASSERT_TRUE(startDevice(c.width, c.height));
        TitleScene* title = pushTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_NE(title->getTopVisualPlayer(), nullptr);
        EXPECT_EQ(title->getTopVisualPlayer()->getPlayAnimeName(), c.loop);
        tapNext(title);
        EXPECT_EQ(title->getTopVisualPlayer()->getPlayAnimeName(), c.tap);
        EXPECT_TRUE(title->getTopVisualPlayer()->isPlaying());
    }
}

TEST_F(TitleSceneTest, WithoutTheEffectFileEveryTapIsIgnored)
{
    // An earlier title in the same process may have left the effect data loaded, and then the
    // missing file would go unnoticed.
    fx::ResourceManager::getInstance()->removeData("top_visual");
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/velkaris-title-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The old root is remembered because the file utilities are shared with the tests that follow.
    // The empty folder set next makes the effect file impossible to find.
    const std::string resources = eng::FileUtils::getInstance()->getResourceRoot();
    eng::FileUtils::getInstance()->setResourceRoot(std::string(folder) + "/");
    SingletonUserCache::getInstance()->setTutorialCompleteFlag(1);

    TitleScene* title = pushTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTopVisualPlayer(), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("このファイル存在しないぞー >> effects/ssbp/top_visual/top_visual.ssbp"));
    // Press and release go straight to the handler, so the check does not depend on a button that
    // would have to come from the same empty folder.
    for (ui::Widget::TouchEventType type : {ui::Widget::TouchEventType::BEGAN, ui::Widget::TouchEventType::ENDED}) {
        title->onClickNext(nullptr, type);
    }
    // Twice the length of the tap animation, so a change of screen that was wrongly started would
    // have happened by now.
    runFor(2.0);
    EXPECT_EQ(stack(), "[WebViewScene, TitleScene]");
    EXPECT_EQ(countCalls("playEffect se/titlebottan.ogg 1.00"), 0);

    eng::FileUtils::getInstance()->setResourceRoot(resources);
    eng::FileUtils::getInstance()->removeDirectory(folder);
}

// The one test here that does its work in the normal process. It starts the child with the
// fixture's filter; its own suite name does not match that filter, so the child does not start
// another child.
TEST(TitleSceneChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("TitleSceneTest.*");
}

} // namespace
