/*
 * Checks the start-up download screen from its first request to the hand-over to the title: the
 * order of the requests, the progress shown, the files and versions stored, and what happens when
 * a step fails, is retried or is declined. A test sets the server's faults or documents before it
 * runs the screen, pumps frames until a dialog or the hand-over, and then compares the server's
 * records with the shared caches. Two tables drive the failure and retry cases, one row for each
 * step and fault. The last two tests work without the server and so set the resource root
 * themselves.
 */
#include "app/DownloadFixture.h"
#include "support/SourceTree.h"
#include "support/GameServerData.h"
#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonDownloadBundle.h"
#include "app/DownloadScene.h"
#include "app/DownloadSceneForQuestInputDto.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LoadingBar.h"
#include "quest/QuestBattlePrepareScene.h"
#include "store/QuestInfoSettingManager.h"
#include "store/QuestMissionSettingManager.h"
#include "tools/gameserver/Fault.h"
#include "ui/VelkarisLoadingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkaris::DownloadScene;
using Texts = std::vector<std::pair<std::string, std::string>>;
using Paths = std::vector<std::string>;

// The endpoints serve both as keys for the server's faults and for comparison with recorded paths,
// so they are written as the server records them, relative to the root and without a leading
// slash.
const char* const kSetting = "setting/get_info";
const char* const kTutorial = "tutorial/get_info";
const char* const kDeleteImage = "device/api/delete_image_info";
const char* const kMission = "newquest/mission";
const char* const kQuest = "newquest/quest";
const char* const kBundle = "bundle/get_info";
// A file of the bundle list (binary, from the bundle root).
const char* const kBundleFile = "media/ios_velka/top/type1/sp/03.jpg";

// Compared element by element with apiPaths(), so a request that is missing, repeated or out of
// order fails the test.
const Paths kAllSteps = {kSetting, kTutorial, kDeleteImage, kMission, kQuest, kBundle};

// The rows of the stand-in's bundle list.
struct BundleRow {
    // "web" means the static JSON root; the tests take any other value as the media root.
    std::string host;
    // Ends with a slash, so the file name can follow directly.
    std::string path;
    // The target folder below the writable path. It has no slash at its end and can differ from
    // path: top/type1/sp/ on the server becomes sp on the device.
    std::string dir;
    std::string fileName;
};

std::vector<BundleRow> bundleRows(const std::string& json)
{
    // The rows are read with the application's own response class, so the test sees the same
    // fields as the code that downloads them.
    velkaris::HttpDataDownloadBundleArrayResponse rows;
    rows.init(json);
    std::vector<BundleRow> result;
    for (int i = 0; i < rows.getDictsSize(); ++i) {
        result.push_back({rows.getHostType(i), rows.getPath(i), rows.getDir(i), rows.getFileName(i)});
    }
    return result;
}

// Built from both iterators, so zero bytes inside an image are kept and the comparison covers the
// full length.
std::string text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string fileText(const std::string& path)
{
    return text(eng::FileUtils::getInstance()->getDataFromFile(path));
}

// The request's JSON travels as text inside one form field; callers compare that text, not parsed
// values.
std::string jsonField(const gameserver::RequestRecord& record) { return record.getField("json_data"); }

class DownloadSceneTest : public DownloadFixture {};

// In a process without the JNI checks the fixture's tests skip themselves. This one starts the
// child in which they do run, picked by name, so a new test class needs "DownloadScene" in its
// name to be included.
TEST(DownloadSceneChecks, TheJavaTestsPassWithTheJniChecksOn) { javatest::expectCleanCheckedRun("*DownloadScene*"); }

TEST_F(DownloadSceneTest, StartUpRunsTheSixStepsInOrderAndHandsOverToTheWebViewUnderTheTitle)
{
    // The last file keeps the bar where all but one are fetched.
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    Texts seen;
    // The same list goes into both pumps, so it holds the unbroken course of the progress from the
    // first text to the last.
    ASSERT_TRUE(pumpHoldingTheLastFile(scene, "初回データダウンロード中", &seen));
    ASSERT_TRUE(pumpNotingProgress(scene, isHandedOver, &seen)) << eng::Director::getInstance()->getSceneStackDescription();

    EXPECT_EQ(apiPaths(), kAllSteps);
    EXPECT_TRUE(dialogs().empty());
    const std::vector<std::string> calls = eng::AudioEngine::getInstance()->getCalls();
    // rfind with position 0 tests for a prefix, so whatever the recorded call says after the
    // track's beginning is left open.
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& call) { return call.rfind("playBackgroundMusic bgm/menu", 0) == 0; }),
              calls.end());

    // Each list step shows its own 0.1 %; the bundle counts its files on top
    // of the four lists' 4 of 4, so while the last one is on its way the bar
    // stands at 4 + n - 1 of 4 + n.
    const std::vector<BundleRow> rows = bundleRows(text(gameServerDataFile("api/bundle/get_info.json")));
    // The fixed number matters because the percentages rest on it: (4 + 103) of (4 + 104) is 107
    // of 108, or 99.07 %. A changed bundle list needs new texts here and in
    // pumpHoldingTheLastFile().
    ASSERT_EQ(rows.size(), 104u);
    const Texts lists = {{"loading...", "0.00％"},
                         {"ダウンロードの準備をしています", "0.00％"},
                         {"ファイルリスト取得中", "0.10％"},
                         {"ファイルリスト取得中", "0.20％"},
                         {"ファイルリスト取得中", "0.30％"},
                         {"ファイルリスト取得中", "0.40％"},
                         {"ファイルリスト取得中", "0.50％"}};
    const Texts end = {{"初回データダウンロード中", "99.07％"}, {"ダウンロードが完了しました", "100.00％"}};
    // Every file fetched, the bar stands full while they are synced to disk.
    const Texts::value_type syncing = {"初回データダウンロード中", "100.00％"};
    // Whether a frame catches the full bar before the closing text depends on timing. The entry
    // just before the last is removed when it is that state, so the end of the list reads the same
    // in either case. The size check keeps the index from running below zero.
    while (seen.size() >= 2 && seen[seen.size() - 2] == syncing) {
        seen.erase(seen.end() - 2);
    }
    // Without this the iterators below could point outside the list.
    ASSERT_GE(seen.size(), lists.size() + end.size());
    EXPECT_EQ(Texts(seen.begin(), seen.begin() + static_cast<long>(lists.size())), lists);
    EXPECT_EQ(Texts(seen.end() - static_cast<long>(end.size()), seen.end()), end);
    float last = 0.0f;
    // Between the fixed beginning and end the values depend on how many files arrive in one frame,
    // so just the rules are checked: the heading stays, and the bar never goes back.
    for (size_t i = lists.size(); i < seen.size() - end.size(); ++i) {
        EXPECT_EQ(seen[i].first, "初回データダウンロード中");
        // strtof stops at the full-width percent sign and gives back the number before it.
        const float percent = std::strtof(seen[i].second.c_str(), nullptr);
        // With the lists done and no file yet the bar stands at 4 of 108, about 3.70 %. The 0.01
        // allows for the rounding of the text to two decimals.
        EXPECT_GE(percent, 400.0f / 108 - 0.01f) << seen[i].second;
        EXPECT_GE(percent, last) << seen[i].second;
        last = percent;
    }

    // Every row's file, from its root, in the writable folder as served;
    // the backup root is never asked.
    for (const BundleRow& row : rows) {
        SCOPED_TRACE(row.fileName);
        // A media row with path top/type1/sp/ and file 03.jpg gives
        // media/ios_velka/top/type1/sp/03.jpg, which is also the path the server records.
        const std::string served = (row.host == "web" ? "staticjson/" : "media/ios_velka/") + row.path + row.fileName;
        // Exactly once: a file that is fetched twice fails as surely as one that is left out.
        EXPECT_EQ(server().getRecords(served).size(), 1u) << served;
        EXPECT_EQ(fileText(writablePath() + row.dir + "/" + row.fileName), text(gameServerDataFile(served)));
    }
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        EXPECT_NE(record.getPath().rfind("static/img/", 0), 0u) << record.getPath();
    }

    const corvane::SingletonCommonCache* common = corvane::SingletonCommonCache::getInstance();
    const velkaris::SingletonUserCache* user = velkaris::SingletonUserCache::getInstance();
    // The caches keep the answers as the server sent them, so the comparison is with the
    // document's raw text.
    EXPECT_EQ(common->getJsonSettingString(), text(gameServerDataFile("api/setting/get_info.json")));
    EXPECT_EQ(corvane::CommonSettingManager::getInstance()->getMediaServerBakFlag(), "0");
    EXPECT_EQ(common->getJsonBundleLastVersionNo(), 1);
    EXPECT_EQ(user->getTutorialCompleteFlag(), 1);
    EXPECT_EQ(user->getJsonQuestMissionString(), text(gameServerDataFile("api/newquest/mission.json")));
    EXPECT_EQ(user->getJsonQuestInfoString(), text(gameServerDataFile("api/newquest/quest.json")));
    EXPECT_EQ(velkaris::QuestMissionSettingManager::getInstance()->getDictCnt(), 5);
    EXPECT_GT(velkaris::QuestInfoSettingManager::getInstance()->getDictCnt(), 0);
}

TEST_F(DownloadSceneTest, AnEmptyBundleListFinishesAtOnceAndHandsOverOneSecondAndAStepLater)
{
    // No file is left to wait for, so the time from the closing text to the hand-over can be
    // measured by itself.
    server().setFault(kBundle, gameserver::Fault::emptyArray());
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    // The condition below still reads the scene in the frame of the hand-over, when the director
    // may already have let it go.
    scene->retain();
    // Negative means that the closing text has not been seen yet, so the time is taken and the
    // checks run in the first such frame alone.
    double done = -1.0;
    ASSERT_TRUE(pumpUntil([&] {
        if (done < 0.0 && progressTexts(scene).first == "ダウンロードが完了しました") {
            done = eng::Clock::getInstance()->now();
            EXPECT_EQ(progressTexts(scene).second, "100.00％");
            const auto* bar = dynamic_cast<ui::LoadingBar*>(ui::Helper::seekWidgetByName(scene, "progress_bar"));
            // A missing bar counts as -1 and so fails the comparison instead of crashing.
            EXPECT_FLOAT_EQ(bar != nullptr ? bar->getPercent() : -1.0f, 100.0f);
            EXPECT_FALSE(scene->getLoadingLayer()->isVisible());
        }
        return isHandedOver();
    }));
    scene->release();
    ASSERT_GE(done, 0.0);
    // Both moments are noticed only when a frame has run, so the expected 1.15 seconds get a
    // tolerance of one and a half frames of 1/60 second, which is 0.025.
    EXPECT_NEAR(eng::Clock::getInstance()->now() - done, 1.15, 1.5 / 60);
    // There is no row to take a version from, so 0 is expected.
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), 0);
    EXPECT_TRUE(server().getRecords(kBundleFile).empty());
}

// An answer that arrives but holds nothing usable counts as a finished step, not as a failure. The
// tutorial step is left without a fault because there the same kind of answer brings the retry
// dialog, as the table of failed steps shows.
TEST_F(DownloadSceneTest, AnswersWithoutDataFinishTheirStepsAndStoreNothing)
{
    server().setFault(kSetting, gameserver::Fault::notJson());
    server().setFault(kDeleteImage, gameserver::Fault::emptyArray());
    server().setFault(kMission, gameserver::Fault::nonStringScalar());
    server().setFault(kQuest, gameserver::Fault::emptyArray());
    ASSERT_NE(runDownloadScene(), nullptr);
    ASSERT_TRUE(pumpUntil(isHandedOver, 20.0));
    EXPECT_EQ(apiPaths(), kAllSteps);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonSettingString(), "");
    // SetUp() cleared the dictionary, so anything but null here would have come from this run's
    // faulty answer.
    EXPECT_EQ(corvane::CommonSettingManager::getInstance()->getDictionary(), nullptr);
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getJsonQuestMissionString(), "");
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getJsonQuestInfoString(), "");
    EXPECT_EQ(velkaris::QuestMissionSettingManager::getInstance()->getDictCnt(), 0);
    EXPECT_EQ(velkaris::QuestInfoSettingManager::getInstance()->getDictCnt(), 0);
}

// A step that fails: the loading layer's dialog for the stand-in's fault, and
// no later step is asked.
struct FailedStep {
    // Where the fault is placed: an endpoint, or the path of a bundle file.
    const char* path;
    // In the text form that Fault::parse() reads, such as a status number, "close" or "notjson".
    const char* fault;
    const char* dialog;
    // The last API path requested.
    const char* lastApi;
};

// Joins the download fixture with GoogleTest's parameter interface, so every row of the table gets
// a SetUp() and TearDown() of its own.
class DownloadSceneFailedStepTest : public DownloadFixture, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(DownloadSceneFailedStepTest, ShowsTheDialogOfItsStatusAndGoesNoFurther)
{
    const FailedStep& step = GetParam();
    gameserver::Fault fault;
    std::string error;
    ASSERT_TRUE(gameserver::Fault::parse(step.fault, &fault, &error)) << error;
    server().setFault(step.path, fault);
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(pumpUntil([] { return !dialogs().empty(); }, 20.0));
    // The wait ends with the first dialog. The extra time gives a second dialog or a further
    // request the chance to appear, which the checks below would then catch.
    settle(0.3);
    EXPECT_EQ(dialogs(), std::vector<std::string>({step.dialog}));
    const Paths paths = apiPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), step.lastApi);
    // An endpoint is not asked again by itself; that takes an answer to the dialog.
    EXPECT_EQ(server().getRecords(step.lastApi).size(), 1u);
    EXPECT_FALSE(isHandedOver());
    // A bundle file, unlike an endpoint, is tried three times before the dialog appears, and the
    // count is the same for 412, 503 and a closed connection.
    if (std::string(step.path) == kBundleFile) {
        EXPECT_EQ(progressTexts(scene).first, "ダウンロードエラーが発生しました");
        EXPECT_EQ(server().getRecords(kBundleFile).size(), 3u);
    }
}

// Each step meets 412, 503 and some other failure, since these three lead to different dialogs.
// The texts are defined in another source file, but as plain pointers to literals they are set
// before any run-time initialisation, so this table can read them. As std::string objects they
// might not be ready yet.
const FailedStep kFailedSteps[] = {
    {kSetting, "412", DownloadFixture::kForceUpdateText, kSetting},
    {kSetting, "503", DownloadFixture::kMaintenanceText, kSetting},
    {kSetting, "close", DownloadFixture::kRetryText, kSetting},
    {kTutorial, "412", DownloadFixture::kForceUpdateText, kTutorial},
    {kTutorial, "503", DownloadFixture::kMaintenanceText, kTutorial},
    {kTutorial, "500", DownloadFixture::kRetryText, kTutorial},
    // A 200 that holds no object is no tutorial state.
    {kTutorial, "notjson", DownloadFixture::kRetryText, kTutorial},
    {kDeleteImage, "412", DownloadFixture::kForceUpdateText, kDeleteImage},
    {kDeleteImage, "503", DownloadFixture::kMaintenanceText, kDeleteImage},
    {kDeleteImage, "404", DownloadFixture::kRetryText, kDeleteImage},
    {kMission, "412", DownloadFixture::kForceUpdateText, kMission},
    {kMission, "503", DownloadFixture::kMaintenanceText, kMission},
    {kMission, "500", DownloadFixture::kRetryText, kMission},
    {kQuest, "412", DownloadFixture::kForceUpdateText, kQuest},
    {kQuest, "503", DownloadFixture::kMaintenanceText, kQuest},
    {kQuest, "close", DownloadFixture::kRetryText, kQuest},
    {kBundle, "412", DownloadFixture::kForceUpdateText, kBundle},
    {kBundle, "503", DownloadFixture::kMaintenanceText, kBundle},
    {kBundle, "500", DownloadFixture::kRetryText, kBundle},
    {kBundleFile, "412", DownloadFixture::kForceUpdateText, kBundle},
    {kBundleFile, "503", DownloadFixture::kMaintenanceText, kBundle},
    {kBundleFile, "close", DownloadFixture::kRetryText, kBundle},
};

// The generated names begin with "Steps/", so a filter for these tests needs a wildcard in front
// of the class name.
INSTANTIATE_TEST_SUITE_P(Steps, DownloadSceneFailedStepTest, ::testing::ValuesIn(kFailedSteps));

// A step that fails once, then "はい": the settings request once more, then
// the requests from the step where the retry resumes, to the hand-over.
struct RetriedStep {
    const char* path;
    // The number after the star limits how often the fault strikes. It has to be used up before
    // the dialog is answered, or the retry would fail as well.
    const char* fault;
    // Holds the endpoints asked after the tap and not those of the first attempt.
    Paths afterRetry;
};

class DownloadSceneRetryTest : public DownloadFixture, public ::testing::WithParamInterface<RetriedStep> {};

TEST_P(DownloadSceneRetryTest, ResumesAtTheStepOfTheRetryTable)
{
    const RetriedStep& step = GetParam();
    gameserver::Fault fault;
    std::string error;
    ASSERT_TRUE(gameserver::Fault::parse(step.fault, &fault, &error)) << error;
    server().setFault(step.path, fault);
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(pumpUntil([] { return !dialogs().empty(); }, 20.0));
    // Marks where the first attempt ends. When the mission step fails, four requests have been
    // made by then, and the comparison starts at the fifth.
    const size_t before = apiPaths().size();
    ASSERT_TRUE(answerDialog(scene, "button1"));
    ASSERT_TRUE(pumpUntil(isHandedOver, 20.0)) << eng::Director::getInstance()->getSceneStackDescription();

    const Paths paths = apiPaths();
    EXPECT_EQ(Paths(paths.begin() + static_cast<long>(before), paths.end()), step.afterRetry);
    // One dialog in the whole run shows that the resumed steps went through without another
    // failure.
    EXPECT_EQ(dialogs(), std::vector<std::string>({kRetryText}));
    // Every file of the list was fetched again after a failed one.
    if (std::string(step.path) == kBundleFile) {
        // Two requests for a file that did not fail: one from the first attempt and one from the
        // retry, which starts the list from its beginning.
        EXPECT_EQ(server().getRecords("media/ios_velka/top/type1/sp/01.jpg").size(), 2u);
        EXPECT_EQ(fileText(writablePath() + "sp/03.jpg"), text(gameServerMediaFile("top/type1/sp/03.jpg")));
    }
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), 1);
}

// Each row begins with the settings request that precedes any resumed step. A retry that resumes
// at the settings step itself therefore shows that request twice in a row. The file's row needs
// "500*3", because the first attempt uses up three tries before it gives up.
const RetriedStep kRetriedSteps[] = {
    {kSetting, "500*1", {kSetting, kSetting, kTutorial, kDeleteImage, kMission, kQuest, kBundle}},
    // The tutorial step resumes at the settings step.
    {kTutorial, "500*1", {kSetting, kSetting, kTutorial, kDeleteImage, kMission, kQuest, kBundle}},
    {kDeleteImage, "500*1", {kSetting, kDeleteImage, kMission, kQuest, kBundle}},
    {kMission, "500*1", {kSetting, kMission, kQuest, kBundle}},
    {kQuest, "500*1", {kSetting, kQuest, kBundle}},
    {kBundle, "500*1", {kSetting, kBundle}},
    {kBundleFile, "500*3", {kSetting, kBundle}},
};

INSTANTIATE_TEST_SUITE_P(Steps, DownloadSceneRetryTest, ::testing::ValuesIn(kRetriedSteps));

// A force update whose address is not a web address must not leave the
// button an address an older answer stored.
TEST_F(DownloadSceneTest, AForceUpdateWithoutAWebAddressOpensNothingAnOlderAnswerNamed)
{
    // Stands for the address an earlier answer left behind. If the new answer merely failed to
    // overwrite it, the button would still open this page.
    corvane::SingletonCommonCache::getInstance()->setForceUpdateUrl("https://127.0.0.1/update/old.html");
    server().setFault(kTutorial, gameserver::Fault::status(412, "javascript:alert(1)"));
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    // Takes away the Java calls made so far, so the loop further down looks at those that follow
    // the tap.
    javatest::takeCalls();
    ASSERT_TRUE(answerDialog(scene, "button1"));
    settle(0.3);
    // The tap leads to the second text, the notice that the application ends, instead of to a
    // page.
    EXPECT_EQ(dialogs(), std::vector<std::string>({kForceUpdateText, "アプリケーションを終了します"}));
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getForceUpdateUrl(), "");
    for (const std::vector<std::string>& call : javatest::takeCalls()) {
        // A record without entries is read as an empty name, so the first element is not touched
        // when there is none.
        EXPECT_NE(call.empty() ? std::string() : call[0], "launchUrl");
    }
}

// A retry from the first two steps makes a new loading layer and drops the
// one whose dialog answered: kept, each retry would leave one more visible
// layer in the scene that swallows touches.
TEST_F(DownloadSceneTest, ARetryFromTheFirstTwoStepsLeavesOneLoadingLayer)
{
    gameserver::Fault fault = gameserver::Fault::status(500);
    // Two failures, one for the first run and one for the first retry. The second dialog then
    // appears while the replaced layer would still be in the scene if it had been kept, and the
    // third try succeeds.
    fault.setTimes(2);
    server().setFault(kTutorial, fault);
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(answerDialog(scene, "button1"));
    ASSERT_TRUE(pumpUntil([] { return dialogs().size() >= 2; }, 20.0));
    // Read after the second dialog, so this is the layer that the retry made.
    const velkaris::VelkarisLoadingLayer* second = scene->getLoadingLayer();
    std::vector<const velkaris::VelkarisLoadingLayer*> layers;
    for (const eng::Node* child : scene->getChildren()) {
        if (const auto* layer = dynamic_cast<const velkaris::VelkarisLoadingLayer*>(child)) {
            layers.push_back(layer);
        }
    }
    // Comparing the pointers checks two things at once: there is one layer among the children, and
    // it is the one the scene now uses.
    EXPECT_EQ(layers, std::vector<const velkaris::VelkarisLoadingLayer*>({second}));
    // The remaining layer has to take the touch and carry the screen on to the hand-over.
    ASSERT_TRUE(answerDialog(scene, "button1"));
    ASSERT_TRUE(pumpUntil(isHandedOver, 20.0));
}

TEST_F(DownloadSceneTest, DecliningTheRetryEndsTheApplication)
{
    server().setFault(kQuest, gameserver::Fault::status(500));
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    // The second button declines, so no retry may follow.
    ASSERT_TRUE(answerDialog(scene, "button2"));
    ASSERT_TRUE(pumpUntil([] { return eng::Director::getInstance()->isEnded(); }));
    // Time for a late request or a late hand-over to show itself after the application has ended.
    settle(0.5);
    EXPECT_EQ(apiPaths().back(), kQuest);
    EXPECT_FALSE(isHandedOver());
}

// Runs the screen twice on the same stored data. The first run stores the versions and drops the
// listed images; the second, with its caches read again from the file, has to send those versions
// in its requests.
TEST_F(DownloadSceneTest, ARestartSendsTheStoredVersions)
{
    // Two cached images that the delete list names (versions 1 and 3) and one
    // it does not.
    const std::string root = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl();
    for (const char* name : {"box/silver_40.png", "box/daemon_80.png", "box/dragon_80.png"}) {
        std::vector<unsigned char> bytes = gameServerMediaFile(name);
        ASSERT_NE(corvane::FileUtils::setImageCache(root + name, bytes.data(), static_cast<long>(bytes.size())),
                  nullptr);
    }
    ASSERT_NE(runDownloadScene(), nullptr);
    ASSERT_TRUE(pumpUntil(isHandedOver, 20.0));
    EXPECT_EQ(corvane::FileUtils::getImageCache(root + "box/silver_40.png"), nullptr);
    EXPECT_EQ(corvane::FileUtils::getImageCache(root + "box/daemon_80.png"), nullptr);
    // The image that no row names must survive, which shows that the step drops single entries and
    // does not empty the cache.
    EXPECT_NE(corvane::FileUtils::getImageCache(root + "box/dragon_80.png"), nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("Charater image cache delete : File name = " + root
                                                  + "box/daemon_80.png, Ver = 3"));
    // Requests of the first run may still be under way and store a version, so they have to end
    // before the value is read.
    ASSERT_TRUE(waitForClient());
    // The home screen's header download also stores a settings version.
    const int settingVersion = corvane::SingletonCommonCache::getInstance()->getJsonSettingLastVersionNo();

    // The next run reads the store from its file.
    eng::Director::getInstance()->reset();
    eng::AutoreleasePool::getInstance()->clear();
    eng::KeyValueStore::purgeInstance();
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();
    // onlyRecord() expects a single request for each path, so those of the first run have to go.
    server().clearRecords();
    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    Texts seen;
    // The second run carries a different heading from the first, without the words for initial
    // data.
    ASSERT_TRUE(pumpHoldingTheLastFile(scene, "データダウンロード中", &seen));
    ASSERT_TRUE(pumpNotingProgress(scene, isHandedOver, &seen));

    EXPECT_EQ(jsonField(onlyRecord(kSetting)), "{\"last_version_no\":\"" + std::to_string(settingVersion) + "\"}");
    // The two images were listed with versions 1 and 3, and the higher one is what goes back to
    // the server.
    EXPECT_EQ(jsonField(onlyRecord(kDeleteImage)), "{\"last_version_no\":\"3\"}");
    // Searched for and not compared whole, because the test fixes just this one field of the
    // request.
    EXPECT_NE(jsonField(onlyRecord(kBundle)).find("\"last_version_no\":\"1\""), std::string::npos)
        << jsonField(onlyRecord(kBundle));
    EXPECT_NE(std::find_if(seen.begin(), seen.end(),
                           [](const std::pair<std::string, std::string>& texts) {
                               return texts == std::make_pair(std::string("データダウンロード中"),
                                                              std::string("99.07％"));
                           }),
              seen.end());
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getTutorialCompleteFlag(), 1);
}

// Mixes rows that stay inside their folders with rows that lead out of them, for the bundle and
// for the delete list. The two lists react differently: one refused bundle row stops the whole
// download, while a refused delete row is passed over and the others still count.
TEST_F(DownloadSceneTest, ServerRowsThatLeaveTheWritableFolderOrTheMediaRootAreRefused)
{
    // Kept so that the retry at the end can be given a list that works.
    const std::string goodList = dataFile("api/bundle/get_info.json");
    // The rows below carry version 2, so a version stored by mistake would show as a change from
    // 1.
    corvane::SingletonCommonCache::getInstance()->setJsonBundleLastVersionNo(1);
    // Beside the plain first row there is one bundle row for each way out: a folder that climbs, a
    // file name that climbs, an absolute folder, a server path that climbs to the API, and an
    // empty file name. In the delete list the path climbs, is absolute, or is fine while the file
    // name climbs.
    replaceDocuments({{"api/bundle/get_info.json", R"([
  {"host_type": "media", "path": "top/type1/sp/", "dir": "sp", "file_name": "01.jpg", "file_kind_type": "1", "last_version_no": "2"},
  {"host_type": "media", "path": "top/type1/sp/", "dir": "../outside", "file_name": "02.jpg", "file_kind_type": "1", "last_version_no": "2"},
  {"host_type": "media", "path": "top/type1/sp/", "dir": "sp", "file_name": "../../escape.jpg", "file_kind_type": "1", "last_version_no": "2"},
  {"host_type": "media", "path": "top/type1/sp/", "dir": "/tmp/velkaris-absolute", "file_name": "04.jpg", "file_kind_type": "1", "last_version_no": "2"},
  {"host_type": "web", "path": "../../api/setting/", "dir": "sp", "file_name": "get_info.json", "file_kind_type": "2", "last_version_no": "2"},
  {"host_type": "media", "path": "top/type1/sp/", "dir": "sp", "file_name": "", "file_kind_type": "1", "last_version_no": "2"}
])"},
                      {"api/device/api/delete_image_info.json", R"([
  {"path": "box/", "file_name": "silver_40.png", "last_version_no": "1"},
  {"path": "../box/", "file_name": "daemon_40.png", "last_version_no": "7"},
  {"path": "/box/", "file_name": "beast_40.png", "last_version_no": "8"},
  {"path": "box/", "file_name": "../beast_80.png", "last_version_no": "9"}
])"}});
    // Textures under the very keys the refused rows would drop.
    const std::string root = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl();
    // Path and file name joined as they stand, without resolving the dots, because a delete step
    // that skipped its check would look for exactly these keys.
    const std::vector<std::string> kept = {"../box/daemon_40.png", "/box/beast_40.png", "box/../beast_80.png"};
    std::vector<unsigned char> png = gameServerMediaFile("box/silver_40.png");
    for (const std::string& name : kept) {
        ASSERT_NE(corvane::FileUtils::setImageCache(root + name, png.data(), static_cast<long>(png.size())), nullptr);
    }
    ASSERT_NE(corvane::FileUtils::setImageCache(root + "box/silver_40.png", png.data(), static_cast<long>(png.size())),
              nullptr);
    // The writable path ends in a slash, so the search starts one character before it: for /a/b/
    // it finds the slash before b and leaves /a/, where files that climbed out would land.
    const std::string parent = writablePath().substr(0, writablePath().rfind('/', writablePath().size() - 2) + 1);

    DownloadScene* scene = runDownloadScene();
    ASSERT_NE(scene, nullptr);
    // A refused row is a failed download: the retry question, no hand-over,
    // and the old bundle version stays so that the list is asked for again.
    ASSERT_TRUE(pumpUntil([] { return !dialogs().empty(); }, 20.0));
    settle(0.3);
    EXPECT_EQ(dialogs(), std::vector<std::string>({kRetryText}));
    EXPECT_EQ(progressTexts(scene).first, "ダウンロードエラーが発生しました");
    EXPECT_FALSE(isHandedOver());
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), 1);
    // Even the row with nothing wrong is not fetched, since the list is refused before any file is
    // asked for.
    EXPECT_TRUE(server().getRecords("media/ios_velka/top/type1/sp/01.jpg").empty());
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "sp/01.jpg"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(parent + "outside/02.jpg"));
    // From sp, the name ../../escape.jpg goes up twice and would end next to the writable folder,
    // not in it.
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(parent + "escape.jpg"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist("/tmp/velkaris-absolute/04.jpg"));
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        EXPECT_EQ(record.getPath().find(".."), std::string::npos) << record.getPath();
    }
    // Still one settings request: the screen waits for an answer and does not retry by itself.
    EXPECT_EQ(server().getRecords(kSetting).size(), 1u);
    EXPECT_TRUE(eng::Log::getInstance()->contains(
        "HttpDownloadBundleManager refused a row outside the writable path: path=top/type1/sp/ dir=../outside "
        "file_name=02.jpg"));
    EXPECT_TRUE(eng::Log::getInstance()->contains(
        "HttpDownloadBundleManager refused a row outside the writable path: path=../../api/setting/ dir=sp "
        "file_name=get_info.json"));

    // The first delete row names a proper file, so its image is dropped although the rows after it
    // are refused.
    EXPECT_EQ(corvane::FileUtils::getImageCache(root + "box/silver_40.png"), nullptr);
    for (const std::string& name : kept) {
        EXPECT_NE(corvane::FileUtils::getImageCache(root + name), nullptr) << name;
    }
    // The refused rows carry versions 7, 8 and 9. Storing one of them would tell the server that
    // rows were handled which were not.
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getImageDeleteLastVersionNo(), 1);
    EXPECT_TRUE(eng::Log::getInstance()->contains(
        "HttpDeleteImageManager refused a row outside the media root: path=../box/ file_name=daemon_40.png"));

    // The list is asked for again with the old version, and once the server
    // lists only files it may, the step ends and stores the new version.
    replaceDocuments({{"api/bundle/get_info.json", goodList}});
    ASSERT_TRUE(answerDialog(scene, "button1"));
    ASSERT_TRUE(pumpUntil(isHandedOver, 20.0));
    const std::vector<gameserver::RequestRecord> lists = server().getRecords(kBundle);
    ASSERT_EQ(lists.size(), 2u);
    // The second request still names version 1. Had the failed attempt stored version 2, the
    // server would be told that the device already has the new files.
    EXPECT_NE(jsonField(lists[1]).find("\"last_version_no\":\"1\""), std::string::npos) << jsonField(lists[1]);
    EXPECT_EQ(fileText(writablePath() + "sp/01.jpg"), text(gameServerMediaFile("top/type1/sp/01.jpg")));
}

// The screen's one way of showing progress.
TEST(DownloadSceneProgressTest, TheBarAndTheTextsShowDoneOverTotal)
{
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    DownloadScene* scene = DownloadScene::create(velkaris::DOWNLOAD_SCENE_NEXT_TYPE_TITLE, nullptr);
    ASSERT_NE(scene, nullptr);
    // The scene is never run by the director, so the test has to hold it itself until the last
    // check.
    scene->retain();
    EXPECT_EQ(DownloadFixture::progressTexts(scene), std::make_pair(std::string("loading..."), std::string("0.00％")));
    struct Case {
        int done;
        int total;
        const char* shown;
        float percent;
    };
    // The text is rounded to two decimals but the bar is not: 4 of 23 shows 17.39 while the bar
    // stands at 17.3913, and the tolerance of 0.001 tells them apart. A total of zero or below
    // counts as finished, so 0 of 0 and 3 of -5 both show 100 and nothing is divided by zero.
    const Case cases[] = {
        {1, 1000, "0.10％", 0.1f}, {4, 23, "17.39％", 400.0f / 23}, {100, 100, "100.00％", 100.0f},
        {0, 0, "100.00％", 100.0f}, {3, -5, "100.00％", 100.0f}, {0, 10000, "0.00％", 0.0f},
    };
    const auto* bar = dynamic_cast<ui::LoadingBar*>(ui::Helper::seekWidgetByName(scene, "progress_bar"));
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
        scene->outProgressRateText("message", c.done, c.total);
        EXPECT_EQ(DownloadFixture::progressTexts(scene), std::make_pair(std::string("message"), std::string(c.shown)));
        EXPECT_NEAR(bar->getPercent(), c.percent, 0.001f);
    }
    scene->release();
    // Empties the pool here, so that nothing of the scene is left for the next test in this
    // process.
    eng::AutoreleasePool::getInstance()->clear();
}

// The battle preparation replaces the running scene with the eight values
// as given; it starts nothing before its delay.
TEST(DownloadSceneForQuestInputDtoTest, ReplacesTheRunningSceneWithTheBattlePreparationOfItsValues)
{
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    eng::Director* director = eng::Director::getInstance();
    // There has to be a running scene first, or nothing could be replaced.
    director->runWithScene(eng::Scene::create());
    director->mainLoop(1.0 / 60);
    const std::size_t depth = director->getSceneStack().size();
    velkaris::DownloadSceneForQuestInputDto dto(nullptr, 1, 2, 3, 1, "-1", "deck", false);
    dto.replaceScene();
    // The replacement takes effect when the next frame runs, so the stack is read after it.
    director->mainLoop(1.0 / 60);
    // A pushed scene would make the stack one deeper and leave the old scene beneath.
    ASSERT_EQ(director->getSceneStack().size(), depth) << "replaced, not pushed";
    eng::Scene* running = director->getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->getChildren().empty());
    // The cast checks the type as well: any other layer gives null and stops the test before its
    // values are read.
    const auto* prepare = dynamic_cast<velkaris::QuestBattlePrepareScene*>(running->getChildren()[0]);
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->getSceneDelegate(), nullptr);
    EXPECT_EQ(prepare->getMapId(), 1);
    EXPECT_EQ(prepare->getMissionId(), 2);
    EXPECT_EQ(prepare->getQuestId(), 3);
    EXPECT_EQ(prepare->getQuestProgressType(), 1);
    EXPECT_EQ(prepare->getFriendUserId(), "-1");
    EXPECT_EQ(prepare->getDeckId(), "deck");
    EXPECT_FALSE(prepare->isTutorialFlag());
    // The battle preparation is exchanged for an empty scene, so that it does not go on running
    // into a later test.
    director->replaceScene(eng::Scene::create());
    director->mainLoop(1.0 / 60);
    director->mainLoop(1.0 / 60);
}

} // namespace
