#pragma once

#include "support/ServerFixture.h"
#include "support/SourceTree.h"

#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/http/HttpClient.h"
#include "store/S2logModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// An error record as the battle screens write it: zeros and empty texts but
// for the time, type 1, level 3 and the message.
inline void saveErrorRecord(const std::string& path, const std::string& time, const std::string& message)
{
    velkaris::S2logModel::saveS2Log(path, time, 1, 3, message, "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Battle records on a fresh device: the game-server stand-in, an empty
// writable folder whose path the common cache holds, the game's web API
// root on the stand-in, the packaged resources, and the record upload's
// answer set per test.
class S2logFixture : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        config->setUserAgentAppName("VelkarisAppTest");
        config->setAppVersion("3.1.0");
        config->setWebApiRootUrl(rootUrl());
        config->setMediaRootUrl(server().getMediaRootUrl());
        config->setBakMediaRootUrl(rootUrl() + "static/img/");
        corvane::SingletonCommonCache::getInstance()->init();
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::Director::getInstance()->reset();
        eng::Log::getInstance()->clear();
    }

    void TearDown() override
    {
        // The screens end as the test left them, then their transfers arrive.
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
        if (!m_dataDir.empty()) {
            eng::FileUtils::getInstance()->removeDirectory(m_dataDir);
        }
        ServerFixture::TearDown();
    }

    // The stand-in answers the record upload with this document (JSON text)
    // from a data folder of its own.
    void answerUploadWith(const std::string& document)
    {
        if (m_dataDir.empty()) {
            char pattern[] = "/tmp/velkaris-s2log-data-XXXXXX";
            const char* dir = mkdtemp(pattern);
            ASSERT_NE(dir, nullptr);
            m_dataDir = std::string(dir) + "/";
        }
        const std::string folder = m_dataDir + "api/s2log/quest/battle/";
        eng::FileUtils* files = eng::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(folder));
        ASSERT_TRUE(files->writeStringToFile(document, folder + "set_data.json"));
        server().setDataDir(m_dataDir);
    }

    static std::string folder() { return velkaris::S2logModel::getS2logDirPath(); }
    static bool folderExists() { return eng::FileUtils::getInstance()->isDirectoryExist(folder()); }

private:
    std::string m_dataDir;
};
