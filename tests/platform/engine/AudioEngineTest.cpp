/*
 * Checks the audio engine through the text log it keeps: a play is recorded with the volume in
 * force and a time from the shared Clock, and also goes to the shared Trace under "sound". Engine,
 * Clock and Trace are singletons, so state would leak from test to test; the fixture resets the
 * engine around each one and clears the trace before it. Tests that look at times reset the Clock
 * themselves, first and last.
 */
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Trace.h"

#include <gtest/gtest.h>

namespace {

using eng::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        audio->reset();
        eng::Trace::getInstance()->clear();
    }
    void TearDown() override { audio->reset(); }
    AudioEngine* audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, CallsAreRecordedWithTheVolumeInForceAndPlaysAreTraced)
{
    audio->setEffectsVolume(0.8f);
    audio->preloadEffect("se/click.ogg");
    const unsigned int first = audio->playEffect("se/click.ogg");
    const unsigned int second = audio->playEffect("se/loop.ogg", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // Clamped to 1 before it is recorded, so the music plays at 1.00.
    audio->setBackgroundMusicVolume(2.0f);
    audio->playBackgroundMusic("bgm/title.ogg", true);
    audio->stopEffect(second);

    EXPECT_EQ(audio->getCalls(),
              (std::vector<std::string>{"setEffectsVolume 0.80", "preloadEffect se/click.ogg",
                                        "playEffect se/click.ogg 0.80", "playEffect se/loop.ogg 0.80 loop",
                                        "setBackgroundMusicVolume 1.00", "playBackgroundMusic bgm/title.ogg 1.00 loop",
                                        "stopEffect " + std::to_string(second)}));
    // Plays alone reach the trace; the volume changes, the preload and the stop are just in the
    // call list.
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("sound"),
              (std::vector<std::string>{"playEffect se/click.ogg 0.80", "playEffect se/loop.ogg 0.80 loop",
                                        "playBackgroundMusic bgm/title.ogg 1.00 loop"}));
}

TEST_F(AudioEngineTest, MusicStateFollowsPauseResumeAndStop)
{
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "nothing was paused";
    audio->playBackgroundMusic("bgm/battle.ogg", true);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "a stopped track does not come back";
    // The lower end is clamped too: -1 is held as 0.
    audio->setEffectsVolume(-1.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
}

TEST_F(AudioEngineTest, AnEffectWithGainIsRecordedAtTheVolumeHeardAndItsTime)
{
    eng::Clock::getInstance()->reset();
    audio->setEffectsVolume(0.5f);
    eng::Clock::getInstance()->advance(1.55);
    // With the effects volume at 0.5, a gain of 0.8 gives 0.40. The gain of 3.0 below counts as 1,
    // so 0.50 is recorded, not a product of 1.50 cut to 1.00. Pitch 1 and pan 0 are left out of
    // the text.
    audio->playEffect("se/death.ogg", false, 1.0f, 0.0f, 0.8f);
    audio->playEffect("se/click.ogg", false, 1.5f, -0.25f, 3.0f);
    EXPECT_EQ(audio->getCalls(), (std::vector<std::string>{"setEffectsVolume 0.50", "playEffect se/death.ogg 0.40",
                                                           "playEffect se/click.ogg 0.50 pitch=1.50 pan=-0.25"}));
    ASSERT_EQ(audio->getCallTimes().size(), 3u);
    EXPECT_DOUBLE_EQ(audio->getCallTimes()[0], 0.0);
    EXPECT_DOUBLE_EQ(audio->getCallTimes()[1], 1.55);
    audio->clearCalls();
    EXPECT_TRUE(audio->getCallTimes().empty());
    eng::Clock::getInstance()->reset();
}

TEST_F(AudioEngineTest, ALongRunKeepsOnlyTheMostRecentCalls)
{
    eng::Clock::getInstance()->reset();
    // Ten more than are kept, so plays 0 to 9 fall out and play 10 is the oldest left. The Clock
    // moves a second before each play, which stamps play 10 with 11.0; texts and times must drop
    // from the front together.
    const std::size_t played = AudioEngine::kKeptCalls + 10;
    for (std::size_t i = 0; i < played; ++i) {
        eng::Clock::getInstance()->advance(1.0);
        audio->playEffect("se/" + std::to_string(i) + ".ogg");
    }
    ASSERT_EQ(audio->getCalls().size(), AudioEngine::kKeptCalls);
    ASSERT_EQ(audio->getCallTimes().size(), AudioEngine::kKeptCalls);
    EXPECT_EQ(audio->getCalls().front(), "playEffect se/10.ogg 1.00");
    EXPECT_DOUBLE_EQ(audio->getCallTimes().front(), 11.0) << "each call keeps its own time";
    EXPECT_EQ(audio->getCalls().back(), "playEffect se/" + std::to_string(played - 1) + ".ogg 1.00");
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("sound").size(), played) << "the run trace still has every play";
    eng::Clock::getInstance()->reset();
}

} // namespace
