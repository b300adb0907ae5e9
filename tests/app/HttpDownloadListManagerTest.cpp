/*
 * Runs five download managers through one parameterized test. Each row of kCases names a manager,
 * the request path, the fault the server gives and the expected result. The test sets the fault,
 * primes the shared caches with 9, runs the manager until it finishes or fails, then compares the
 * reported Outcome, the stored values as text and the number of requests. The caches and managers
 * are singletons, so priming has to come before the run for an untouched value to be recognisable.
 */
#include "app/DownloadFixture.h"
#include "support/GameServerData.h"
#include "support/JniCheckedTest.h"

#include "api/SingletonUserCache.h"
#include "app/HttpDeleteImageManager.h"
#include "app/HttpDownloadQuestInfoManager.h"
#include "app/HttpDownloadQuestMissionManager.h"
#include "app/HttpDownloadSettingManager.h"
#include "app/HttpDownloadTutorialManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "store/QuestInfoSettingManager.h"
#include "store/QuestMissionSettingManager.h"
#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// What a list manager reports once its request has come back.
struct Outcome {
    // The braces in run(), kWithData, kWithoutData and failed() fill these fields by position, so
    // reordering them silently changes what each value means.
    bool finished = false;
    bool error = false;
    int status = -1;
    int downloadCnt = -1;
    int curDownloadCnt = -1;

    // A field added to Outcome has to be compared here too, or a difference in it goes unnoticed
    // by EXPECT_EQ.
    bool operator==(const Outcome& other) const
    {
        return finished == other.finished && error == other.error && status == other.status
               && downloadCnt == other.downloadCnt && curDownloadCnt == other.curDownloadCnt;
    }
};

// Lets a failed EXPECT_EQ print readable values: kWithData comes out as "finished 1 error 0 status
// 200 counts 1 of 1". The current count is printed first, the reverse of the field order.
std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "finished " << o.finished << " error " << o.error << " status " << o.status << " counts "
               << o.curDownloadCnt << " of " << o.downloadCnt;
}

// Runs a manager the way the screen does (init, execute, poll) and reads it.
template <class Manager>
Outcome run(const std::function<bool(const std::function<bool()>&)>& pump)
{
    Manager* manager = Manager::getInstance();
    manager->init();
    manager->execute();
    // The pump is passed in because pumpUntil belongs to the fixture and this is a free function.
    // Waiting for either flag lets failing answers end the wait as well.
    const bool answered = pump([manager] { return manager->isFinished() || manager->isError(); });
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a timeout the manager is still released.
    EXPECT_TRUE(answered);
    manager->release();
    // Read after release(), so the rows also require that releasing a manager leaves its flags,
    // status and counts readable.
    return {manager->isFinished(), manager->isError(), manager->getResponseCode(), manager->getDownloadCnt(),
            manager->getCurDownloadCnt()};
}

std::string text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// One manager, one answer of the stand-in, and what the manager then stored.
struct Case {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, which lets every instance of run() fit the same field whatever its
    // manager type.
    Outcome (*runner)(const std::function<bool(const std::function<bool()>&)>&);
    // Used twice: to place the fault and to count the requests that arrived.
    const char* path;
    const char* fault; // "" for the normal answer
    Outcome expected;
    // What the manager stored, as text, after the store was primed with
    // "9"-ish versions and empty texts.
    std::function<std::string()> stored;
    std::string expectedStored;
};

const corvane::SingletonCommonCache* common() { return corvane::SingletonCommonCache::getInstance(); }
const velkaris::SingletonUserCache* user() { return velkaris::SingletonUserCache::getInstance(); }

std::string settingStored()
{
    // The comparison turns into 1 or 0, so "1 v0 dict 1" means the cached text equals the served
    // file byte for byte, the version went from 9 to 0 and a dictionary exists.
    return std::to_string(common()->getJsonSettingString() == text(gameServerDataFile("api/setting/get_info.json")))
           + " v" + std::to_string(common()->getJsonSettingLastVersionNo()) + " dict "
           + std::to_string(corvane::CommonSettingManager::getInstance()->getDictionary() != nullptr);
}

std::string tutorialStored() { return "flag " + std::to_string(user()->getTutorialCompleteFlag()); }

std::string deleteImageStored() { return "v" + std::to_string(common()->getImageDeleteLastVersionNo()); }

std::string missionStored()
{
    // Covers three separate effects of one answer: the cached text, its version and the parsed
    // rows. "0 v9 rows 0" means that none of them took place.
    return std::to_string(user()->getJsonQuestMissionString() == text(gameServerDataFile("api/newquest/mission.json")))
           + " v" + std::to_string(user()->getJsonQuestMissionLastVersionNo()) + " rows "
           + std::to_string(velkaris::QuestMissionSettingManager::getInstance()->getDictCnt());
}

std::string questStored()
{
    return std::to_string(user()->getJsonQuestInfoString() == text(gameServerDataFile("api/newquest/quest.json")))
           + " v" + std::to_string(user()->getJsonQuestInfoLastVersionNo()) + " rows "
           + std::to_string(velkaris::QuestInfoSettingManager::getInstance()->getDictCnt());
}

// WithParamInterface only adds the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class HttpDownloadListManagerTest : public DownloadFixture, public ::testing::WithParamInterface<Case> {};

TEST(HttpDownloadListManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    // The leading star is needed because the parameterized tests' full names begin with
    // "Answers/".
    javatest::expectCleanCheckedRun("*HttpDownloadListManager*");
}

TEST_P(HttpDownloadListManagerTest, ReportsAndStoresWhatTheAnswerHolds)
{
    const Case& c = GetParam();
    // An empty fault leaves the server's normal answer in place.
    if (c.fault[0] != '\0') {
        gameserver::Fault fault;
        std::string error;
        // Turns the row's text, such as "503" or "notjson", into a fault. A misspelt one stops the
        // test here with the parser's message instead of running against a normal answer.
        ASSERT_TRUE(gameserver::Fault::parse(c.fault, &fault, &error)) << error;
        server().setFault(c.path, fault);
    }
    corvane::SingletonCommonCache* commonCache = corvane::SingletonCommonCache::getInstance();
    // 9 differs from what the normal answers store (version 0, flag 1), so a 9 afterwards shows
    // that nothing was written. All the values are primed whichever manager the row runs.
    commonCache->setJsonSettingLastVersionNo(9);
    commonCache->setImageDeleteLastVersionNo(9);
    velkaris::SingletonUserCache* userCache = velkaris::SingletonUserCache::getInstance();
    userCache->setJsonQuestMissionLastVersionNo(9);
    userCache->setJsonQuestInfoLastVersionNo(9);
    userCache->setTutorialCompleteFlag(9);

    const Outcome outcome = c.runner([](const std::function<bool()>& done) { return pumpUntil(done); });
    EXPECT_EQ(outcome, c.expected);
    EXPECT_EQ(c.stored(), c.expectedStored);
    // Exactly one request, for failing answers too: none of these managers asks again, unlike the
    // bundle download, where a failing file is requested three times.
    EXPECT_EQ(server().getRecords(c.path).size(), 1u);
}

using velkaris::HttpDeleteImageManager;
using velkaris::HttpDownloadQuestInfoManager;
using velkaris::HttpDownloadQuestMissionManager;
using velkaris::HttpDownloadSettingManager;
using velkaris::HttpDownloadTutorialManager;

const Outcome kWithData{true, false, 200, 1, 1};
// An answer without usable data still counts as finished with status 200; only the counts of 0
// tell it from kWithData.
const Outcome kWithoutData{true, false, 200, 0, 0};
// The status does not decide failure by itself: the rows use 200 for an unusable tutorial answer
// and 0 for a closed connection.
Outcome failed(int status) { return {false, true, status, 0, 0}; }

// Stands below the Outcome constants because objects in one source file are initialised in order
// and the rows copy them. For example, "questFailed" sends 500, expects {false, true, 500, 0, 0}
// and finds the version still at 9.
const Case kCases[] = {
    {"setting", &run<HttpDownloadSettingManager>, "setting/get_info", "", kWithData, settingStored, "1 v0 dict 1"},
    // Not an object: finished all the same, nothing stored.
    {"settingNotJson", &run<HttpDownloadSettingManager>, "setting/get_info", "notjson", kWithoutData, settingStored,
     "0 v9 dict 0"},
    {"settingMaintenance", &run<HttpDownloadSettingManager>, "setting/get_info", "503", failed(503), settingStored,
     "0 v9 dict 0"},
    {"tutorial", &run<HttpDownloadTutorialManager>, "tutorial/get_info", "", kWithData, tutorialStored, "flag 1"},
    // The tutorial state must be an object, whatever the status said.
    {"tutorialNotJson", &run<HttpDownloadTutorialManager>, "tutorial/get_info", "notjson", failed(200),
     tutorialStored, "flag 9"},
    {"tutorialForceUpdate", &run<HttpDownloadTutorialManager>, "tutorial/get_info", "412", failed(412),
     tutorialStored, "flag 9"},
    // Nothing cached to drop: no version stored.
    {"deleteImage", &run<HttpDeleteImageManager>, "device/api/delete_image_info", "", kWithData, deleteImageStored,
     "v9"},
    {"deleteImageEmpty", &run<HttpDeleteImageManager>, "device/api/delete_image_info", "empty", kWithoutData,
     deleteImageStored, "v9"},
    {"deleteImageClosed", &run<HttpDeleteImageManager>, "device/api/delete_image_info", "close", failed(0),
     deleteImageStored, "v9"},
    {"mission", &run<HttpDownloadQuestMissionManager>, "newquest/mission", "", kWithData, missionStored,
     "1 v0 rows 5"},
    {"missionEmpty", &run<HttpDownloadQuestMissionManager>, "newquest/mission", "empty", kWithoutData,
     missionStored, "0 v9 rows 0"},
    // A number anywhere drops the whole document.
    {"missionNumber", &run<HttpDownloadQuestMissionManager>, "newquest/mission", "number", kWithoutData,
     missionStored, "0 v9 rows 0"},
    {"quest", &run<HttpDownloadQuestInfoManager>, "newquest/quest", "", kWithData, questStored, "1 v0 rows 7"},
    {"questFailed", &run<HttpDownloadQuestInfoManager>, "newquest/quest", "500", failed(500), questStored,
     "0 v9 rows 0"},
};

// Names each test after its row, as in ".../setting". Without this function they would be
// numbered, and inserting a row would rename those after it.
INSTANTIATE_TEST_SUITE_P(Answers, HttpDownloadListManagerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
