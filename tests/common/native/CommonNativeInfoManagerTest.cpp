#include "support/JavaCallRecord.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"

#include "common/native/CommonNativeInfoManager.h"
#include "common/native/NativeInfo.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/settings/Settings.h"

#include <openssl/sha.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using corvane::CommonNativeInfoManager;

std::string device(const char* key) { return settings::Settings::getInstance()->getDeviceValue(key); }

// What the Java side documents for a hash key: hex SHA-256 of "identifier:timestamp".
std::string sha256Hex(const std::string& text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (unsigned char byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

class CommonNativeInfoManagerTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        eng::Log::getInstance()->clear();
    }
};

TEST_F(CommonNativeInfoManagerTest, EachDeviceFactIsJavasAnswerUnchanged)
{
    CommonNativeInfoManager* manager = CommonNativeInfoManager::getInstance();
    EXPECT_TRUE(manager->init(false));
    struct Fact {
        const char* name;
        std::string answer;
        std::string expected;
    };
    const Fact facts[] = {
        {"getCarrierName", manager->getCarrierName(), javatest::kJapaneseCarrier},
        {"getAppVersion", manager->getAppVersion(), device("app_version")},
        {"getBuildVersion", manager->getBuildVersion(), ""},
        {"getOsSystemVersion", manager->getOsSystemVersion(), device("os_version")},
        {"getDeviceModel", manager->getDeviceModel(), javatest::kSupplementaryModel},
        {"getSystemNameVersion", manager->getSystemNameVersion(), "Android " + device("os_version")},
        {"getPlatform", manager->getPlatform(), device("platform")},
        {"getUiid", manager->getUiid(), device("uiid")},
        {"getNewUiid", manager->getNewUiid(), device("new_uiid")},
        {"NativeInfo::getKindleFlag", corvane::NativeInfo::getKindleFlag(), "0"},
    };
    for (const Fact& fact : facts) {
        EXPECT_EQ(fact.answer, fact.expected) << fact.name;
    }
    EXPECT_FALSE(device("app_version").empty());
    // The manager's own Kindle flag does not ask Java.
    EXPECT_TRUE(manager->getKindleFlag());
    // Identifiers stay out of the log.
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        EXPECT_EQ(line.find(device("uiid")), std::string::npos) << line;
        EXPECT_EQ(line.find(device("new_uiid")), std::string::npos) << line;
    }
}

TEST_F(CommonNativeInfoManagerTest, TheNetworkIsConnectedOnlyWhenJavaAnswersOne)
{
    CommonNativeInfoManager* manager = CommonNativeInfoManager::getInstance();
    EXPECT_TRUE(manager->isNetworkConnection());
    javatest::setDeviceProperty("network_available", "0");
    EXPECT_FALSE(manager->isNetworkConnection());
    javatest::setDeviceProperty("network_available", device("network_available"));
    EXPECT_TRUE(manager->isNetworkConnection());
}

TEST_F(CommonNativeInfoManagerTest, HashKeysGetTheIdentifierFirstAndTheTimestampSecond)
{
    CommonNativeInfoManager* manager = CommonNativeInfoManager::getInstance();
    const std::string timestamp = manager->getTimestamp();
    const std::string uiid = manager->getUiid();
    const std::string newUiid = manager->getNewUiid();
    EXPECT_EQ(manager->getHashKey(uiid, timestamp), sha256Hex(uiid + ":" + timestamp));
    EXPECT_EQ(manager->getNewHashKey(newUiid, timestamp), sha256Hex(newUiid + ":" + timestamp));
    EXPECT_EQ(manager->getHashKey("x", "y"), sha256Hex("x:y"));
    EXPECT_NE(manager->getHashKey("x", "y"), manager->getHashKey("y", "x"));
    EXPECT_EQ(manager->getHashKey("端末 1", "天穹"), sha256Hex("端末 1:天穹"));
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        EXPECT_EQ(line.find(sha256Hex(uiid + ":" + timestamp)), std::string::npos) << line;
    }
}

TEST_F(CommonNativeInfoManagerTest, TheTimestampIsAskedAgainOnEveryCall)
{
    CommonNativeInfoManager* manager = CommonNativeInfoManager::getInstance();
    eng::Clock* clock = eng::Clock::getInstance();
    const std::string first = manager->getTimestamp();
    EXPECT_EQ(first, std::to_string(clock->epochSeconds()));
    clock->advance(90.0);
    const std::string later = manager->getTimestamp();
    EXPECT_EQ(later, std::to_string(clock->epochSeconds()));
    EXPECT_NE(later, first);
}

TEST(CommonNativeInfoManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("CommonNativeInfoManagerTest.*");
}

} // namespace
