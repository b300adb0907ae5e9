#include "api/ApiFixture.h"

#include "api/SingletonUserCache.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/Trace.h"

const char* const ApiFixture::kAppName = "VelkarisApiTest";
const char* const ApiFixture::kAppVersion = "3.1.0";

void ApiFixture::SetUp()
{
    ServerFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it is checked here
    // before server() and rootUrl() are used.
    if (HasFatalFailure()) {
        return;
    }
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setUserAgentAppName(kAppName);
    config->setAppVersion(kAppVersion);
    config->setWebApiRootUrl(rootUrl());
    config->setMediaRootUrl(server().getMediaRootUrl());
    config->setBakMediaRootUrl(rootUrl() + "static/img/");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();
    eng::Trace::getInstance()->clear();
}

void ApiFixture::TearDown()
{
    EXPECT_TRUE(waitForClient());
    ServerFixture::TearDown();
}

gameserver::RequestRecord ApiFixture::onlyRecord(const std::string& path)
{
    const std::vector<gameserver::RequestRecord> records = server().getRecords(path);
    EXPECT_EQ(records.size(), 1u) << path;
    // EXPECT_EQ does not return, so an empty list still needs a value; with two records the first
    // is returned and the test is already marked failed.
    return records.empty() ? gameserver::RequestRecord() : records.front();
}
