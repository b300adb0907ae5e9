#include "e2e/StartUpRoadFixture.h"

#include "support/CheckedRun.h"
#include "support/JavaCallRecord.h"

#include "platform/engine/director/Director.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

// One step of the road failing once with a status.
struct FailedStep {
    const char* path;
    int status;
};

std::string scenarioName(const FailedStep& step);

void PrintTo(const FailedStep& step, std::ostream* out) { *out << scenarioName(step); }

std::string scenarioName(const FailedStep& step)
{
    std::string name = step.path;
    for (char& c : name) {
        if (c == '/' || c == '.') {
            c = '_';
        }
    }
    return name + "_" + std::to_string(step.status);
}

// A file of the bundle list; its download is sent three times before it
// fails.
const char* const kBundleFile = "media/ios_velka/top/type1/sp/01.jpg";

const FailedStep kFailedSteps[] = {
    {StartUpRoadFixture::kSetting, 412},      {StartUpRoadFixture::kSetting, 503},
    {StartUpRoadFixture::kSetting, 500},      {StartUpRoadFixture::kTutorial, 412},
    {StartUpRoadFixture::kTutorial, 503},     {StartUpRoadFixture::kTutorial, 500},
    {StartUpRoadFixture::kDeleteImage, 412},  {StartUpRoadFixture::kDeleteImage, 503},
    {StartUpRoadFixture::kDeleteImage, 500},  {StartUpRoadFixture::kMission, 412},
    {StartUpRoadFixture::kMission, 503},      {StartUpRoadFixture::kMission, 500},
    {StartUpRoadFixture::kQuest, 412},        {StartUpRoadFixture::kQuest, 503},
    {StartUpRoadFixture::kQuest, 500},        {StartUpRoadFixture::kBundle, 412},
    {StartUpRoadFixture::kBundle, 503},       {StartUpRoadFixture::kBundle, 500},
    {kBundleFile, 500},
};

class StartUpFailureTest : public StartUpRoadFixture, public ::testing::WithParamInterface<FailedStep> {
protected:
    // The start-up endpoint of the step a path belongs to.
    static std::string stepOf(const std::string& path) { return path == kBundleFile ? kBundle : path; }
    // The start-up requests from the step's own up to the bundle list.
    static Paths fromStep(const std::string& path)
    {
        Paths paths;
        for (const std::string& each : startUpPaths()) {
            if (!paths.empty() || each == stepOf(path)) {
                paths.push_back(each);
            }
        }
        return paths;
    }
    // The start-up requests up to the step's own.
    static Paths upToStep(const std::string& path)
    {
        Paths paths;
        for (const std::string& each : startUpPaths()) {
            paths.push_back(each);
            if (each == stepOf(path)) {
                break;
            }
        }
        return paths;
    }
};

// The step fails once: the dialog of its status shows over the download
// screen, before any later step started. "はい" to the retry question sends
// the settings again and resumes where the retry table says (a failed
// tutorial step at the settings step), and the road goes on to my page. The
// maintenance notice's button ends the application; the force update's
// opens the server's address and says the application ends.
TEST_P(StartUpFailureTest, ShowsItsDialogAndGoesOnAfterTheAnswer)
{
    const FailedStep& step = GetParam();
    gameserver::Fault fault = gameserver::Fault::status(step.status);
    fault.setTimes(step.path == std::string(kBundleFile) ? 3 : 1);
    server().setFault(step.path, fault);
    start();
    ASSERT_TRUE(runUntil([] { return !traced("dialog").empty() && takesTouches(); })) << stack();
    EXPECT_EQ(stack(), "[DownloadScene]");
    const char* const text = step.status == 412   ? kForceUpdateText
                             : step.status == 503 ? kMaintenanceText
                                                  : kRetryText;
    EXPECT_EQ(traced("dialog"), std::vector<std::string>({text}));
    const Paths before = startUpRecordPaths();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before, upToStep(step.path)) << "nothing after the failed step started";
    const std::vector<gameserver::RequestRecord> failed = server().getRecords(step.path);
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.back().getStatus(), step.status);
    javatest::takeCalls();

    ASSERT_TRUE(answerDialog("button1"));
    switch (step.status) {
    case 503:
        EXPECT_TRUE(runUntil([] { return eng::Director::getInstance()->isEnded(); }));
        EXPECT_EQ(traced("dialog").size(), 1u);
        break;
    case 412: {
        ASSERT_TRUE(runUntil([] { return traced("dialog").size() == 2; }));
        EXPECT_EQ(traced("dialog").back(), kClosingText);
        const std::vector<std::vector<std::string>> opened = {{"launchUrl", rootUrl() + "update/index.html"}};
        EXPECT_EQ(javatest::takeCalls(), opened) << "the address of the server's answer";
        EXPECT_FALSE(eng::Director::getInstance()->isEnded());
        ASSERT_TRUE(answerDialog("button1"));
        EXPECT_TRUE(runUntil([] { return eng::Director::getInstance()->isEnded(); }));
        break;
    }
    default: {
        ASSERT_TRUE(runUntilTitle()) << stack();
        const Paths all = startUpRecordPaths();
        const Paths after(all.begin() + static_cast<long>(before.size()), all.end());
        // The settings again at once; a failed settings or tutorial step
        // resumes at the settings step, any other at itself.
        Paths expected = {kSetting};
        const Paths resumed = fromStep(step.path == std::string(kTutorial) ? kSetting : step.path);
        expected.insert(expected.end(), resumed.begin(), resumed.end());
        EXPECT_EQ(after, expected);
        EXPECT_EQ(traced("dialog"), std::vector<std::string>({kRetryText}));
        ASSERT_TRUE(tapTitleUntilPage("mypage")) << stack() << " " << shownPage();
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StartUpFailureTest, ::testing::ValuesIn(kFailedSteps),
                         [](const ::testing::TestParamInfo<FailedStep>& info) { return scenarioName(info.param); });

TEST(StartUpFailureChecks, EachStepOnItsOwnStart)
{
    if (javatest::isCheckedChild()) {
        return;
    }
    for (const FailedStep& step : kFailedSteps) {
        EXPECT_EQ(StartUpRoadFixture::runScenario("Steps/StartUpFailureTest.ShowsItsDialogAndGoesOnAfterTheAnswer/"
                                                  + scenarioName(step)),
                  "")
            << scenarioName(step);
    }
}

} // namespace
