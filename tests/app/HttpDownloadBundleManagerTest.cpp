#include "app/DownloadFixture.h"
#include "support/GameServerData.h"
#include "support/JniCheckedTest.h"

#include "app/HttpDownloadBundleManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::HttpDownloadBundleManager;

const char* const kList = "bundle/get_info";
const char* const kFirstFile = "media/ios_velka/top/type1/sp/01.jpg";

std::string text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class HttpDownloadBundleManagerTest : public DownloadFixture {
protected:
    // Polls as the screen does until the step has ended.
    static bool pollToEnd(HttpDownloadBundleManager* manager)
    {
        return pumpUntil([manager] {
            if (!manager->isDownloadJsonFinishFlag()) {
                return false;
            }
            manager->updateCurDownloadCnt();
            return manager->isFinished() || manager->isError();
        });
    }

    // The names in the writable folder, the key-value store's files left out.
    std::vector<std::string> writtenNames() const
    {
        std::vector<std::string> names;
        for (const std::string& name : eng::FileUtils::getInstance()->listFiles(writablePath())) {
            if (name.rfind("keyvalue.", 0) != 0) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST(HttpDownloadBundleManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("HttpDownloadBundleManagerTest.*");
}

TEST_F(HttpDownloadBundleManagerTest, DownloadsDroppedInFlightWriteNothingAndARetryWritesEachFileOnce)
{
    // The first file's answer is held; the others' answers wait behind it
    // (the client answers in the order sent).
    hold(kFirstFile, 1);
    HttpDownloadBundleManager* manager = HttpDownloadBundleManager::getInstance();
    manager->init();
    manager->execute();
    ASSERT_TRUE(pumpUntil([manager] { return manager->isDownloadJsonFinishFlag(); }));
    ASSERT_GT(manager->getDownloadCnt(), 1);
    eng::Log::getInstance()->clear();
    // What the screen does when a step fails.
    manager->release();
    EXPECT_TRUE(eng::Log::getInstance()->contains("CommonBaseDownload destructor"));
    release(kFirstFile);
    ASSERT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords(kFirstFile).size(), 1u);
    EXPECT_EQ(writtenNames(), std::vector<std::string>());
    EXPECT_EQ(manager->updateCurDownloadCnt(), 0);
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), 0);

    manager->init();
    EXPECT_FALSE(manager->isDownloadJsonFinishFlag());
    manager->execute();
    ASSERT_TRUE(pollToEnd(manager));
    EXPECT_TRUE(manager->isFinished());
    EXPECT_EQ(manager->getCurDownloadCnt(), manager->getDownloadCnt());
    EXPECT_EQ(server().getRecords(kFirstFile).size(), 2u);
    EXPECT_EQ(text(eng::FileUtils::getInstance()->getDataFromFile(writablePath() + "sp/01.jpg")),
              text(gameServerMediaFile("top/type1/sp/01.jpg")));
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), 1);
}

TEST_F(HttpDownloadBundleManagerTest, OnlyTheListOfTheLatestRequestStartsDownloads)
{
    // The first list answer comes late, after the second request was sent.
    hold(kList, 1);
    HttpDownloadBundleManager* manager = HttpDownloadBundleManager::getInstance();
    manager->init();
    manager->execute();
    pumpFrames(2);
    manager->init();
    manager->execute();
    // The second answer would wait behind the held first one.
    release(kList);
    ASSERT_TRUE(pollToEnd(manager));
    ASSERT_TRUE(waitForClient());
    EXPECT_TRUE(manager->isFinished());
    EXPECT_EQ(server().getRecords(kList).size(), 2u);
    // One writer per file.
    EXPECT_EQ(server().getRecords(kFirstFile).size(), 1u);
    EXPECT_EQ(server().getRecords("staticjson/debug/Title2/TitleUi_2.json").size(), 1u);
    manager->release();
}

// A file that fails while the others are fetched beside it: the count stops
// at the first failed file in list order, whatever ended first, with that
// file's status, and no version is stored.
TEST_F(HttpDownloadBundleManagerTest, AFailedFileAmongTheOthersStopsTheCountAtItsRow)
{
    const char* const failing = "media/ios_velka/debug/Title2/btn03_short.png";
    // Row 9 of the list fails; the first row's answer is held, so that it
    // comes after those of the rows behind it.
    server().setFault(failing, gameserver::Fault::status(503));
    hold(kFirstFile, 1);
    HttpDownloadBundleManager* manager = HttpDownloadBundleManager::getInstance();
    manager->init();
    manager->execute();
    // The first file's answer goes only once the failing row has been asked for.
    ASSERT_TRUE(pumpUntil([this, failing] { return !server().getRecords(failing).empty(); }));
    release(kFirstFile);
    ASSERT_TRUE(pollToEnd(manager));
    EXPECT_TRUE(manager->isError());
    EXPECT_FALSE(manager->isFinished());
    EXPECT_EQ(manager->getResponseCode(), 503);
    EXPECT_EQ(manager->getCurDownloadCnt(), 9);
    EXPECT_EQ(server().getRecords(failing).size(), 3u);
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), 0);
    manager->release();
    ASSERT_TRUE(waitForClient());
}

// The version a finished bundle stores: the first row's as it is, raised by
// every larger later one; an empty list keeps the stored one.
TEST_F(HttpDownloadBundleManagerTest, StoresTheFirstRowsVersionRaisedByLargerOnes)
{
    struct Case {
        int stored;
        std::vector<const char*> versions;
        int expected;
    };
    const Case cases[] = {
        {7, {"0"}, 0}, {7, {"0", "3"}, 3}, {0, {"2", "5", "4"}, 5}, {4, {"x", "1"}, 1}, {6, {}, 6},
    };
    const char* const files[] = {"01.jpg", "02.jpg", "03.jpg"};
    for (const Case& c : cases) {
        std::string rows;
        for (size_t i = 0; i < c.versions.size(); ++i) {
            rows += std::string(i == 0 ? "" : ",") + R"({"host_type": "media", "path": "top/type1/sp/", "dir": "sp",)"
                    + R"( "file_kind_type": "1", "file_name": ")" + files[i] + R"(", "last_version_no": ")"
                    + c.versions[i] + "\"}";
        }
        SCOPED_TRACE("[" + rows + "] over " + std::to_string(c.stored));
        replaceDocuments({{"api/bundle/get_info.json", "[" + rows + "]"}});
        corvane::SingletonCommonCache::getInstance()->setJsonBundleLastVersionNo(c.stored);
        HttpDownloadBundleManager* manager = HttpDownloadBundleManager::getInstance();
        manager->init();
        manager->execute();
        ASSERT_TRUE(pollToEnd(manager));
        EXPECT_TRUE(manager->isFinished());
        EXPECT_EQ(manager->getDownloadCnt(), static_cast<int>(c.versions.size()));
        EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo(), c.expected);
        manager->release();
    }
}

} // namespace
