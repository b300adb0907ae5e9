#include "common/download/CommonBaseDownload.h"

#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/http/HttpClient.h"
#include "support/GameServerData.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using corvane::CommonBaseDownload;

class CommonBaseDownloadTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        config->setUserAgentAppName("VelkarisTest");
        config->setAppVersion("1.0.0");
        config->setKindleFlag(true);
        // A first run: the common cache stores this test's writable path.
        corvane::SingletonCommonCache::getInstance()->init();
        ASSERT_EQ(corvane::SingletonCommonCache::getInstance()->getWritablePath(), writablePath());
    }

    void TearDown() override
    {
        // No completion of this test may reach the next one.
        EXPECT_TRUE(waitForClient());
        for (CommonBaseDownload* download : m_downloads) {
            download->release();
        }
        ServerFixture::TearDown();
    }

    std::string bundleRoot() { return server().getMediaRootUrl() + "ios_velka/"; }
    std::string backupRoot() const { return rootUrl() + "static/img/"; }
    std::string staticRoot() const { return rootUrl() + "staticjson/"; }

    // A download kept by the test, as its owner keeps it.
    CommonBaseDownload* start(bool isStatic, const std::string& root, const std::string& path, const std::string& dir,
                              const std::string& fileName)
    {
        CommonBaseDownload* download = CommonBaseDownload::create();
        download->retain();
        m_downloads.push_back(download);
        download->execute(isStatic, root, isStatic ? "" : backupRoot(), path, dir, fileName,
                          CommonBaseDownload::COMMON_FILE_KIND_TYPE_IMAGE);
        return download;
    }

    static bool settle(CommonBaseDownload* download)
    {
        return pumpUntil([download] { return download->isFinished() || download->isError(); }, 30.0);
    }

    static bool logged(const std::string& line) { return eng::Log::getInstance()->contains(line); }

    std::vector<CommonBaseDownload*> m_downloads;
};

TEST_F(CommonBaseDownloadTest, FileLandsUnderTheWritablePathInItsFolder)
{
    const struct {
        const char* dir;
        const char* stored;
    } cases[] = {
        {"sp", "sp/01.jpg"},
        {"", "01.jpg"},
        {"bundle/top/sp", "bundle/top/sp/01.jpg"},
    };
    const std::vector<unsigned char> expected = gameServerMediaFile("top/type1/sp/01.jpg");
    ASSERT_FALSE(expected.empty());
    for (const auto& c : cases) {
        ASSERT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + c.stored)) << c.dir;
        CommonBaseDownload* download = start(false, bundleRoot(), "top/type1/sp/", c.dir, "01.jpg");
        ASSERT_TRUE(settle(download)) << c.dir;
        EXPECT_TRUE(download->isFinished()) << c.dir;
        EXPECT_FALSE(download->isError()) << c.dir;
        EXPECT_EQ(download->getResponseCode(), 0) << c.dir;
        EXPECT_EQ(eng::FileUtils::getInstance()->getDataFromFile(writablePath() + c.stored), expected) << c.dir;
    }
    // One plain GET per download, never towards the backup root.
    const std::vector<gameserver::RequestRecord> records = server().getRecords();
    ASSERT_EQ(records.size(), 3u);
    for (const gameserver::RequestRecord& record : records) {
        EXPECT_EQ(record.getMethod(), "GET");
        EXPECT_EQ(record.getPath(), "media/ios_velka/top/type1/sp/01.jpg");
        EXPECT_EQ(record.getHeader("Content-Type"), "image/png");
    }
    EXPECT_TRUE(logged("Http Request Url: " + bundleRoot() + "top/type1/sp/01.jpg status code: 200 tag: 0"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "sp/01.jpg.tmp"));
}

TEST_F(CommonBaseDownloadTest, TwoFailuresAreResentWithTagsOneAndTwo)
{
    const struct {
        bool isStatic;
        std::string root;
        const char* path;
        const char* file;
        const char* served;
        const char* retryLine;
    } cases[] = {
        {false, bundleRoot(), "box/", "beast_40.png", "media/ios_velka/box/beast_40.png",
         "CommonBaseDownload onHttpBinaryRequestCompleted normal retry count="},
        {true, staticRoot(), "debug/Title2/", "TitleUi_2.json", "staticjson/debug/Title2/TitleUi_2.json",
         "CommonBaseDownload onHttpStaticContentsRequestCompleted normal retry count="},
    };
    for (const auto& c : cases) {
        server().clearRecords();
        eng::Log::getInstance()->clear();
        gameserver::Fault fault = gameserver::Fault::status(503);
        fault.setTimes(2);
        server().setFault(c.served, fault);

        CommonBaseDownload* download = start(c.isStatic, c.root, c.path, "files", c.file);
        ASSERT_TRUE(settle(download)) << c.file;
        EXPECT_TRUE(download->isFinished()) << c.file;
        EXPECT_FALSE(download->isError()) << c.file;
        EXPECT_EQ(server().getRecords(c.served).size(), 3u) << c.file;
        const std::string url = c.root + c.path + c.file;
        for (const char* line : {" status code: 503 tag: 0", " status code: 503 tag: 1", " status code: 200 tag: 2"}) {
            EXPECT_TRUE(logged("Http Request Url: " + url + line)) << c.file << line;
        }
        EXPECT_TRUE(logged(std::string(c.retryLine) + "1")) << c.file;
        EXPECT_TRUE(logged(std::string(c.retryLine) + "2")) << c.file;
        const std::vector<unsigned char> served = gameServerDataFile(c.served);
        ASSERT_FALSE(served.empty()) << c.file;
        EXPECT_EQ(eng::FileUtils::getInstance()->getDataFromFile(writablePath() + "files/" + c.file), served) << c.file;
    }
    // The device headers go with the static contents transport only.
    EXPECT_EQ(server().getRecords("staticjson/debug/Title2/TitleUi_2.json").back().getHeader("X-Kindle"), "1");
}

TEST_F(CommonBaseDownloadTest, ThirdFailureGivesUpWithItsStatus)
{
    const struct {
        const char* what;
        bool isStatic;
        const char* path;
        const char* file;
        const char* served;
        gameserver::Fault fault;
        int faultTimes;
        int status;
        const char* overLine;
    } cases[] = {
        // Two 503s on a file the server lacks: the third answer is its 404.
        {"missing file", false, "box/", "missing.png", "media/ios_velka/box/missing.png",
         gameserver::Fault::status(503), 2, 404, "CommonBaseDownload onHttpBinaryRequestCompleted retry count over."},
        {"no answer", false, "box/", "beast_80.png", "media/ios_velka/box/beast_80.png",
         gameserver::Fault::closeConnection(), 0, 0, "CommonBaseDownload onHttpBinaryRequestCompleted retry count over."},
        {"empty body", false, "test/", "empty.bin", "media/ios_velka/test/empty.bin", gameserver::Fault(), 0, 200,
         "CommonBaseDownload onHttpBinaryRequestCompleted retry count over."},
        {"static contents", true, "debug/Title2/", "TitleUi_2.json", "staticjson/debug/Title2/TitleUi_2.json",
         gameserver::Fault::status(500), 0, 500, "CommonBaseDownload onHttpStaticContentsCompletes retry count over."},
    };
    for (const auto& c : cases) {
        server().clearFaults();
        server().clearRecords();
        eng::Log::getInstance()->clear();
        if (c.fault.getKind() != gameserver::Fault::FAULT_NONE) {
            gameserver::Fault fault = c.fault;
            fault.setTimes(c.faultTimes);
            server().setFault(c.served, fault);
        }
        CommonBaseDownload* download = start(c.isStatic, c.isStatic ? staticRoot() : bundleRoot(), c.path, "kept", c.file);
        ASSERT_TRUE(settle(download)) << c.what;
        EXPECT_TRUE(download->isError()) << c.what;
        EXPECT_FALSE(download->isFinished()) << c.what;
        EXPECT_EQ(download->getResponseCode(), c.status) << c.what;
        EXPECT_TRUE(logged(c.overLine)) << c.what;
        // No fourth attempt, however long the owner keeps polling.
        pumpFrames(30);
        EXPECT_TRUE(waitForClient());
        EXPECT_EQ(server().getRecords(c.served).size(), 3u) << c.what;
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "kept/" + c.file)) << c.what;
    }
}

TEST_F(CommonBaseDownloadTest, NamesThatLeaveTheWritablePathAreRefused)
{
    const struct {
        std::string dir;
        std::string file;
    } cases[] = {
        {"../escaped", "01.jpg"},
        {"sp/../..", "01.jpg"},
        {"/tmp", "01.jpg"},
        {"sp", "../../01.jpg"},
        {"sp", "/etc/01.jpg"},
        {"sp\\..\\..", "01.jpg"},
        {"sp", "..\\01.jpg"},
        {std::string("sp\0/../..", 9), "01.jpg"},
        {"sp", std::string("01.jpg\0.txt", 11)},
        {"sp", ""},
    };
    for (const auto& c : cases) {
        eng::Log::getInstance()->clear();
        CommonBaseDownload* download = start(false, bundleRoot(), "top/type1/sp/", c.dir, c.file);
        EXPECT_TRUE(download->isError()) << c.dir << " " << c.file;
        EXPECT_FALSE(download->isFinished()) << c.dir << " " << c.file;
        EXPECT_EQ(download->getResponseCode(), 0) << c.dir << " " << c.file;
        EXPECT_TRUE(logged("CommonBaseDownload execute refused a name outside the writable path")) << c.dir;
    }
    pumpFrames(10);
    EXPECT_TRUE(server().getRecords().empty());
    EXPECT_EQ(eng::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isDirectoryExist(writablePath() + "sp"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "../01.jpg"));
}

TEST_F(CommonBaseDownloadTest, WriteThatFailsIsAFailedDownload)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string old = "the earlier run's file";
    const struct {
        const char* what;
        const char* dir;
        const char* blocker;  // a file (or, ending in "/", a folder) that is in the way
        const char* logLine;
    } cases[] = {
        {"folder name taken by a file", "taken", "taken", "cannot create the folder"},
        {"file name taken by a folder", "sp", "sp/01.jpg/", "cannot write the file"},
        {"temporary name taken by a folder", "old", "old/01.jpg.tmp/", "cannot write the file"},
    };
    ASSERT_TRUE(files->createDirectory(writablePath() + "old"));
    ASSERT_TRUE(files->writeStringToFile(old, writablePath() + "old/01.jpg"));
    for (const auto& c : cases) {
        eng::Log::getInstance()->clear();
        const std::string blocker = writablePath() + c.blocker;
        if (blocker.back() == '/') {
            ASSERT_TRUE(files->createDirectory(blocker)) << c.what;
        } else {
            ASSERT_TRUE(files->writeStringToFile("x", blocker)) << c.what;
        }
        CommonBaseDownload* download = start(false, bundleRoot(), "top/type1/sp/", c.dir, "01.jpg");
        ASSERT_TRUE(settle(download)) << c.what;
        EXPECT_TRUE(download->isError()) << c.what;
        EXPECT_FALSE(download->isFinished()) << c.what;
        EXPECT_EQ(download->getResponseCode(), 200) << c.what;
        EXPECT_TRUE(logged(std::string("CommonBaseDownload onHttpBinaryRequestCompleted ") + c.logLine)) << c.what;
    }
    // A failed write is not retried, and the earlier file is whole.
    EXPECT_EQ(server().getRecords().size(), 3u);
    EXPECT_EQ(files->getStringFromFile(writablePath() + "old/01.jpg"), old);
}

TEST_F(CommonBaseDownloadTest, DestroyedInFlightDropsTheAnswer)
{
    hold("media/ios_velka/box/beast_40.png");
    CommonBaseDownload* download = CommonBaseDownload::create();
    download->retain();
    download->execute(false, bundleRoot(), backupRoot(), "box/", "late", "beast_40.png",
                      CommonBaseDownload::COMMON_FILE_KIND_TYPE_IMAGE);
    eng::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(eng::HttpClient::getInstance()->getPendingCount(), 1u);
    download->release();
    EXPECT_TRUE(logged("CommonBaseDownload destructor"));

    release("media/ios_velka/box/beast_40.png");
    EXPECT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords("media/ios_velka/box/beast_40.png").size(), 1u);
    EXPECT_FALSE(logged("retry count"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isDirectoryExist(writablePath() + "late"));
}

} // namespace
