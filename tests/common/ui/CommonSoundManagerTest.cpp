/*
 * Checks how the sound manager turns names, volumes and repeated requests into audio engine calls.
 * Tests talk to the manager and then compare the engine's recorded calls, each a line of text with
 * file name and volume, against an expected list. Manager and engine are singletons that keep
 * their state between tests, so the fixture puts extension, volumes, music and recorded calls back
 * to a known start. The last test stands outside the fixture because it needs a manager whose
 * extension was not set.
 */
#include "common/ui/CommonSoundManager.h"

#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using corvane::CommonSoundManager;

CommonSoundManager* sound() { return CommonSoundManager::getInstance(); }

// What the audio engine was asked to play, without its volume settings.
std::vector<std::string> playsAndStops()
{
    std::vector<std::string> calls;
    for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
        // A prefix test: rfind with position 0 can match only at the start. Changes of the music
        // volume are not filtered and would show up in the list.
        if (call.rfind("setEffectsVolume", 0) != 0) {
            calls.push_back(call);
        }
    }
    return calls;
}

// Gives each test a silent engine, full volumes and the ".ogg" extension. Clean-up stops the music
// through the manager as well as resetting the engine, so neither is left with music from the
// test.
class CommonSoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override
    {
        sound()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
    }

    static void restart()
    {
        // The application frame never starts in this program, so the OS type
        // is neither iOS kind: the extension is ".ogg".
        sound()->setExtension();
        sound()->setBgmVolume(1.0f);
        sound()->setSeVolume(1.0f);
        sound()->setVoiceVolume(1.0f);
        sound()->stopBgm();
        // Has to come last: the volume changes and the stop above may record calls of their own,
        // which would otherwise head the list of the next check.
        eng::AudioEngine::getInstance()->reset();
    }
};

// One action in a music scenario. The name and the extension flag count only for PLAY; the other
// kinds carry placeholders.
struct BgmStep {
    enum Kind { PLAY, STOP, PAUSE_IN_BACKGROUND } kind;
    const char* name;
    bool appendExtension;
};

struct BgmCase {
    const char* title;
    std::vector<BgmStep> steps;
    // The complete list expected after all steps, so an extra stop or restart fails the row too.
    std::vector<std::string> calls;
};

TEST_F(CommonSoundManagerTest, BackgroundMusicStartsOnlyWhenItIsNotAlreadyPlaying)
{
    const std::string menu = "playBackgroundMusic bgm/menu.ogg 1.00 loop";
    const std::string quest = "playBackgroundMusic bgm/quest.ogg 1.00 loop";
    const std::string stop = "stopBackgroundMusic release";
    const BgmStep playMenu{BgmStep::PLAY, "bgm/menu", true};
    const BgmCase cases[] = {
        {"the music that plays is neither restarted nor stopped", {playMenu, playMenu}, {menu}},
        {"another name stops and releases the old music first",
         {playMenu, {BgmStep::PLAY, "bgm/quest", true}},
         {menu, stop, quest}},
        {"after stopBgm the same name starts again", {playMenu, {BgmStep::STOP, "", false}, playMenu},
         {menu, stop, menu}},
        {"the name counts as the caller wrote it, with or without the extension asked for",
         {playMenu, {BgmStep::PLAY, "bgm/menu", false}},
         {menu}},
        {"a name that carries its extension is played as it is", {{BgmStep::PLAY, "bgm/menu.ogg", false}}, {menu}},
        {"music paused by the background is not playing: the same name starts over",
         {playMenu, {BgmStep::PAUSE_IN_BACKGROUND, "", false}, playMenu},
         {menu, "pauseBackgroundMusic", menu}},
    };
    for (const BgmCase& c : cases) {
        // Rows must not inherit music: the second one ends with quest playing, and the third
        // expects its list to begin with menu and no stop before it.
        restart();
        for (const BgmStep& step : c.steps) {
            switch (step.kind) {
            case BgmStep::PLAY: sound()->playBgm(step.name, step.appendExtension); break;
            case BgmStep::STOP: sound()->stopBgm(); break;
            // Pauses the engine directly, behind the manager's back. The manager may still
            // remember the name, so the restart expected here shows that it also goes by whether
            // the engine is playing.
            case BgmStep::PAUSE_IN_BACKGROUND: eng::AudioEngine::getInstance()->pauseBackgroundMusic(); break;
            }
        }
        EXPECT_EQ(playsAndStops(), c.calls) << c.title;
    }
}

TEST_F(CommonSoundManagerTest, EffectsAndVoicesPlayOnceAtTheirOwnVolumes)
{
    sound()->playBgm("bgm/menu", true);
    // A volume of zero does not suppress the play: the first click is still expected as a call,
    // with 0.00.
    sound()->setSeVolume(0.0f);
    sound()->setVoiceVolume(0.8f);
    sound()->playSe("se/click", true);
    sound()->playVoice("voice/levelup", true);
    sound()->playVoice("voice/levelup", true);
    // Applies to plays from here on. The same click therefore appears twice, first at 0.00 and
    // then at 0.50, while both voices keep 0.80.
    sound()->setSeVolume(0.5f);
    sound()->playSe("se/click", true);

    const std::vector<std::string> expected = {
        "playBackgroundMusic bgm/menu.ogg 1.00 loop", "playEffect se/click.ogg 0.00",
        "playEffect voice/levelup.ogg 0.80",           "playEffect voice/levelup.ogg 0.80",
        "playEffect se/click.ogg 0.50",
    };
    EXPECT_EQ(playsAndStops(), expected);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f)
        << "effect volumes leave the music alone";
    EXPECT_FLOAT_EQ(sound()->getSeVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound()->getVoiceVolume(), 0.8f);
}

// Each play has its own gain: a voice still sounding keeps its volume when
// an effect at another volume starts.
TEST_F(CommonSoundManagerTest, APlaySetsItsOwnGainAndLeavesTheEffectsSoundingAlone)
{
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    sound()->setVoiceVolume(0.8f);
    sound()->setSeVolume(0.2f);
    sound()->playVoice("voice/levelup", true);
    sound()->playSe("se/click", true);
    // Compares the unfiltered calls, so a change of the shared effects volume would show here as
    // an extra line. The two gains have to travel with the plays themselves.
    EXPECT_EQ(audio->getCalls(),
              (std::vector<std::string>{"playEffect voice/levelup.ogg 0.80", "playEffect se/click.ogg 0.20"}));
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(CommonSoundManagerTest, MusicVolumeReachesThePlayingMusicAtOnce)
{
    sound()->playBgm("bgm/menu", true);
    // Without the start of the music in the list, the volume change must be the single call: the
    // music is adjusted while it runs, not started again.
    eng::AudioEngine::getInstance()->clearCalls();
    sound()->setBgmVolume(0.4f);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCalls(), std::vector<std::string>{"setBackgroundMusicVolume 0.40"});
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(sound()->getBgmVolume(), 0.4f);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(CommonSoundManagerTest, FileNamesGetTheExtensionOnlyWhenAsked)
{
    struct Case {
        // The preload and play operations share this signature, so one table can run them all
        // through a member pointer.
        void (CommonSoundManager::*operation)(std::string, bool);
        const char* name;
        bool appendExtension;
        const char* call;
    };
    const Case cases[] = {
        {&CommonSoundManager::addPreloadBgm, "bgm/menu", true, "preloadBackgroundMusic bgm/menu.ogg"},
        {&CommonSoundManager::addPreloadBgm, "bgm/menu.ogg", false, "preloadBackgroundMusic bgm/menu.ogg"},
        {&CommonSoundManager::addPreloadSe, "se/click", true, "preloadEffect se/click.ogg"},
        {&CommonSoundManager::addPreloadVoice, "voice/levelup", true, "preloadEffect voice/levelup.ogg"},
        {&CommonSoundManager::addPreloadVoice, "voice/levelup", false, "preloadEffect voice/levelup"},
        {&CommonSoundManager::playSe, "se/click.ogg", false, "playEffect se/click.ogg 1.00"},
        {&CommonSoundManager::playVoice, "voice/levelup", false, "playEffect voice/levelup 1.00"},
    };
    for (const Case& c : cases) {
        // Each row expects exactly one call, so the calls of the row before have to go first.
        eng::AudioEngine::getInstance()->clearCalls();
        (sound()->*c.operation)(c.name, c.appendExtension);
        EXPECT_EQ(playsAndStops(), std::vector<std::string>{c.call}) << c.name << " " << c.appendExtension;
    }
    // The name lookup takes no flag and appends the extension by itself.
    EXPECT_EQ(sound()->getSoundFileName("se/click"), "se/click.ogg");
}

// A skill's data may leave its sound's name empty: nothing plays, neither
// ".ogg" nor a stop of the music, and the log says so once.
TEST_F(CommonSoundManagerTest, ASoundWithoutANameIsNotPlayedAndLoggedOnce)
{
    // Music has to be running first, or a nameless request that wrongly stopped it would leave no
    // trace.
    sound()->playBgm("bgm/menu", true);
    eng::AudioEngine::getInstance()->clearCalls();
    eng::Log::getInstance()->clear();
    // Two rounds of three requests make six nameless sounds, covering effect, voice and music, for
    // which a single log line is expected.
    for (int i = 0; i < 2; ++i) {
        sound()->playSe("", true);
        sound()->playVoice("", true);
        sound()->playBgm("", true);
    }
    EXPECT_EQ(playsAndStops(), std::vector<std::string>{});
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    int said = 0;
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        said += line == "CommonSoundManager: a sound without a name is not played" ? 1 : 0;
    }
    // The count starts from a cleared log but the message is limited per process, so it holds only
    // if no earlier test in the same run has asked for a nameless sound.
    EXPECT_EQ(said, 1) << "once per process";
    // A sound with a name still plays after the refused ones.
    sound()->playSe("se/click", true);
    EXPECT_EQ(playsAndStops(), std::vector<std::string>{"playEffect se/click.ogg 1.00"});
}

// Needs a process in which nothing has set the extension yet.
TEST(CommonSoundManagerDeathTest, NamesStayBareUntilTheExtensionIsSet)
{
    // In this style the child process starts the program afresh and runs just this test, so no
    // fixture has set the extension there. A plain fork would inherit whatever the parent had
    // already set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The checks run in the child, whose exit code carries the result back: 0 if both the lookup
    // and the recorded play kept the bare name, 1 otherwise. The list is tested for being empty
    // before its last entry is read.
    EXPECT_EXIT(
        {
            sound()->playSe("se/click", true);
            const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
            const bool bare = sound()->getSoundFileName("se/click") == "se/click" && !calls.empty()
                              && calls.back() == "playEffect se/click 1.00";
            std::exit(bare ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
