/*
 * Sends recording commands through the manager to the Java activity and checks the recorded calls
 * and the state read back. A second bridge, whose activity class cannot be found, covers the
 * failure path. Manager and activity outlive a single test, so SetUp stops any recording and
 * empties the call record and the log first.
 */
#include "support/ActivityNatives.h"
#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "app/KamcordIF.h"
#include "app/KamcordIFJni.h"
#include "app/KamcordManager.h"
#include "platform/engine/base/Log.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::vector<std::string>>;
using velkaris::KamcordManager;

// The recording bridge with the activity's class out of reach.
class MissingActivityJni : public velkaris::KamcordIFJni {
public:
    // Only the package root changes, so the base class's own handling of a failed class lookup is
    // what gets tested.
    std::string getJniPackageRoot() const override { return "org/kanvoapp/missing/"; }
};

class KamcordManagerTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // before JNI is used.
        if (IsSkipped()) {
            return;
        }
        // The activity reads the recording settings through the game's natives.
        static const std::string error = javatest::bindActivityNatives(eng::JniSupport::getEnv());
        // The binding runs once per process and its result is kept, so after a failure every later
        // test stops here with the same message.
        ASSERT_TRUE(error.empty()) << error;
        // Stopping is itself a call to the activity, so the record is emptied after it, not
        // before.
        KamcordManager::getInstance()->stopRecording();
        javatest::takeCalls();
        eng::Log::getInstance()->clear();
    }
};

TEST_F(KamcordManagerTest, CommandsReachTheActivityAndQueriesReadItsState)
{
    KamcordManager* manager = KamcordManager::getInstance();
    // isEnabled() is still expected to be true after every step, so this flag does not decide its
    // answer.
    manager->setEnableFlag(false);
    struct Step {
        const char* command;
        void (KamcordManager::*run)();
        bool recording;
        bool paused;
    };
    // The order matters, as each row builds on the state left by the one before: pausing keeps
    // recording true, resuming clears only paused, and showing the view after the stop changes
    // neither.
    const Step steps[] = {
        {"kamcordStartRecording", &KamcordManager::startRecording, true, false},
        {"kamcordPauseRecording", &KamcordManager::pauseRecording, true, true},
        {"kamcordResumeRecording", &KamcordManager::resumeRecording, true, false},
        {"kamcordStopRecording", &KamcordManager::stopRecording, false, false},
        {"kamcordShowView", &KamcordManager::showView, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        (manager->*step.run)();
        EXPECT_EQ(manager->isRecording(), step.recording);
        EXPECT_EQ(manager->isPaused(), step.paused);
        EXPECT_TRUE(manager->isEnabled());
        const Calls expected = {{step.command}};
        // Taken after the three queries, so the single entry also shows that queries leave nothing
        // in the record. Taking empties it for the next step.
        EXPECT_EQ(javatest::takeCalls(), expected);
    }
}

TEST_F(KamcordManagerTest, TheSettingsAreValidTheKeysComeFromTheSettingsFileAndStayOutOfTheLog)
{
    KamcordManager* manager = KamcordManager::getInstance();
    velkaris::KamcordIF* recording = velkaris::KamcordIF::getInstance();
    EXPECT_TRUE(manager->isValidFlag());
    EXPECT_TRUE(recording->isValidFlag());
    // Compared without printing.
    EXPECT_TRUE(recording->getKey() == settings::Settings::getInstance()->getRecordingKey());
    EXPECT_TRUE(recording->getSecret() == settings::Settings::getInstance()->getRecordingSecret());
    EXPECT_EQ(recording->getKey().size(), 43u);
    EXPECT_EQ(recording->getSecret().size(), 43u);
    EXPECT_EQ(recording->getGameName(), "天穹ヴェルカリス");
    // A start makes the activity read them through the natives.
    manager->startRecording();
    EXPECT_TRUE(manager->isRecording());
    manager->stopRecording();
    // Covers the lines logged since SetUp cleared the log, including those of the start and stop
    // above.
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        EXPECT_TRUE(line.find(recording->getKey()) == std::string::npos);
        EXPECT_TRUE(line.find(recording->getSecret()) == std::string::npos);
    }
    javatest::takeCalls();
}

TEST_F(KamcordManagerTest, WithoutTheActivityCommandsDoNothingAndQueriesAreFalse)
{
    const MissingActivityJni missing;
    missing.startRecording();
    missing.pauseRecording();
    missing.resumeRecording();
    missing.showView();
    EXPECT_FALSE(missing.isRecording());
    EXPECT_FALSE(missing.isPaused());
    EXPECT_FALSE(missing.isEnabled());
    missing.stopRecording();
    // None of the five commands may have reached the activity.
    EXPECT_TRUE(javatest::takeCalls().empty());
}

TEST(KamcordManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    // The pattern matches the fixture's tests but not this one.
    javatest::expectCleanCheckedRun("KamcordManagerTest.*");
}

} // namespace
