#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "common/native/CommonPushNotificationManager.h"
#include "common/native/PushNotification.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Log.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::vector<std::string>>;
using corvane::CommonPushNotificationManager;

class CommonPushNotificationManagerTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        javatest::takeCalls();
        eng::Log::getInstance()->clear();
    }
};

TEST_F(CommonPushNotificationManagerTest, RegistrationPassesTheConfiguredProjectNumber)
{
    CommonPushNotificationManager* manager = CommonPushNotificationManager::getInstance();
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    EXPECT_TRUE(manager->init(true));
    // At start-up the configuration still has its initial number.
    manager->registerPushNotification();
    config->setGcmProjectNo("123456789012");
    manager->registerPushNotification();
    config->setGcmProjectNo("0");
    const Calls expected = {{"registerPushNotification", "0"}, {"registerPushNotification", "123456789012"}};
    EXPECT_EQ(javatest::takeCalls(), expected);
}

TEST_F(CommonPushNotificationManagerTest, TheTokenIsJavasAndStaysOutOfTheLog)
{
    CommonPushNotificationManager* manager = CommonPushNotificationManager::getInstance();
    manager->registerPushNotification();
    const std::string token = manager->getPushToken();
    EXPECT_EQ(token.rfind("token-", 0), 0u) << "unexpected token form";
    EXPECT_EQ(token.size(), 70u);
    EXPECT_EQ(corvane::PushNotification::getInstance()->getPushToken(), token);
    corvane::PushNotification::getInstance()->onSuccessRegisterPushNotification(token);
    corvane::PushNotification::getInstance()->onFailedRegisterPushNotification();
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        EXPECT_EQ(line.find(token.substr(6)), std::string::npos);
    }
    javatest::takeCalls();
}

TEST(CommonPushNotificationManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("CommonPushNotificationManagerTest.*");
}

} // namespace
