#include "DebugServerFixture.h"

#include "DebugStage.h"

#include "support/CheckedRun.h"
#include "support/JavaSideSettings.h"

#include "api/SingletonUserCache.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/http/HttpClient.h"

void DebugServerFixture::SetUp()
{
    if (!javatest::isCheckedChild()) {
        GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
    }
    // Static, so the settings load once per process; a non-empty text is an error that fails each
    // later test too.
    static const std::string javaSide = javatest::loadJavaSideSettings();
    ASSERT_TRUE(javaSide.empty()) << javaSide;
    ServerFixture::SetUp();
    // A fatal failure in the base leaves only the base's function, so it is checked here.
    if (HasFatalFailure()) {
        return;
    }
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setUserAgentAppName("VelkarisDebugTest");
    config->setWebViewRootUrl(rootUrl());
    config->setWebApiRootUrl(rootUrl());
    config->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
    config->setBakMediaRootUrl(rootUrl() + "static/img/");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();
    screentest::setUpStage();
    debugtest::useDeveloperSearchPaths();
}

void DebugServerFixture::TearDown()
{
    // GoogleTest runs TearDown after a skip too, when no stage was set up.
    if (IsSkipped()) {
        return;
    }
    // The screens end as the test left them, then their transfers arrive.
    screentest::tearDownStage();
    EXPECT_TRUE(waitForClient());
    eng::FileUtils::getInstance()->setSearchPaths({});
    ServerFixture::TearDown();
}

std::string DebugServerFixture::onlyJsonOf(const std::string& path)
{
    const std::vector<gameserver::RequestRecord> records = server().getRecords(path);
    // Not fatal, so the empty case is handled below before front() is called.
    EXPECT_EQ(records.size(), 1u) << path;
    return records.empty() ? std::string() : records.front().getField("json_data");
}
