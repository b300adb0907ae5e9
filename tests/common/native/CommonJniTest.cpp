#include "support/JavaCallRecord.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"

#include "common/native/CommonJni.h"
#include "platform/engine/base/Log.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Calls = std::vector<std::vector<std::string>>;

// Bridges as the game derives them, at other package roots.
class LibraryBridge : public corvane::CommonJni {
};

class ActivityBridge : public corvane::CommonJni {
public:
    std::string getJniPackageRoot() const override { return "org/kanvoapp/cpp/"; }
};

class MissingPackageBridge : public corvane::CommonJni {
public:
    std::string getJniPackageRoot() const override { return "jp/corvane/missing/"; }
};

// java.util.Locale.getDefault() is an accessor of the same shape; its
// getUnicodeLocaleType(String) answers null for an unset key and throws for
// a malformed one, which no stand-in of ours does.
class LocaleBridge : public corvane::CommonJni {
public:
    std::string getJniPackageRoot() const override { return "java/util/"; }
    std::string getJniGetInstanceMethodName() const override { return "getDefault"; }
};

class CommonJniTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        if (!IsSkipped()) {
            javatest::takeCalls();
            eng::Log::getInstance()->clear();
        }
    }
};

TEST_F(CommonJniTest, RunCallsTheAccessorThenTheMethodWithItsArgumentsInOrder)
{
    const LibraryBridge library;
    EXPECT_EQ(library.getJniPackageRoot(), "jp/corvane/libs/");
    EXPECT_EQ(library.getJniGetInstanceMethodName(), "getInstance");
    EXPECT_EQ(library.run("AppLibrary", "getUiid", {}), settings::Settings::getInstance()->getDeviceValue("uiid"));

    const ActivityBridge activity;
    EXPECT_EQ(activity.run("AppActivity", "addRect", {"1.5", "-2", "天", ""}), "0");
    EXPECT_EQ(activity.run("AppActivity", "addRect", {"10", "20", "30", "40"}), "1");
    const Calls expected = {{"addRect", "1.5", "-2", "天", ""}, {"addRect", "10", "20", "30", "40"}};
    EXPECT_EQ(javatest::takeCalls(), expected);
}

TEST_F(CommonJniTest, TextsCrossBothWaysUnchanged)
{
    const LibraryBridge library;
    EXPECT_EQ(library.run("AppLibrary", "getCarrierName", {}), javatest::kJapaneseCarrier);
    EXPECT_EQ(library.run("AppLibrary", "getDeviceModel", {}), javatest::kSupplementaryModel);
    const std::string url = "https://例え.jp/天穹?q=ヴェルカリス&c=𠮷🎴";
    EXPECT_EQ(library.run("AppLibrary", "launchUrl", {url}), "1");
    const Calls expected = {{"launchUrl", url}};
    EXPECT_EQ(javatest::takeCalls(), expected);
}

TEST_F(CommonJniTest, WithoutTheClassOrMethodEveryAnswerIsEmptyAndNothingRuns)
{
    const MissingPackageBridge missing;
    EXPECT_EQ(missing.run("AppLibrary", "launchUrl", {"http://127.0.0.1/"}), "");
    EXPECT_EQ(missing.run("AppLibrary", "isNetworkConnection", {}), "");
    EXPECT_TRUE(eng::Log::getInstance()->contains("class not found: jp/corvane/missing/AppLibrary"));

    const LibraryBridge library;
    // A method of another arity, an unknown method, more arguments than a call carries.
    EXPECT_EQ(library.run("AppLibrary", "launchUrl", {}), "");
    EXPECT_EQ(library.run("AppLibrary", "launchUrl", {"a", "b"}), "");
    EXPECT_EQ(library.run("AppLibrary", "openEverything", {"a"}), "");
    EXPECT_EQ(library.run("AppLibrary", "launchUrl", {"1", "2", "3", "4", "5"}), "");
    EXPECT_TRUE(javatest::takeCalls().empty());

    unsigned char sentinel = 0;
    unsigned char* bytes = &sentinel;
    uint32_t length = 77;
    EXPECT_EQ(missing.transMsgPack("[\"a\"]", bytes, length), nullptr);
    EXPECT_EQ(bytes, &sentinel);
    EXPECT_EQ(length, 77u);
}

TEST_F(CommonJniTest, AJavaExceptionOrANullAnswerGivesTheEmptyTextAndIsNotLeftPending)
{
    const LocaleBridge locale;
    EXPECT_EQ(locale.run("Locale", "getUnicodeLocaleType", {"not a key!"}), "");
    JNIEnv* env = eng::JniSupport::getEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(locale.run("Locale", "getUnicodeLocaleType", {"ca"}), "");
    // The next call works as usual.
    EXPECT_EQ(LibraryBridge().run("AppLibrary", "getNewUiid", {}),
              settings::Settings::getInstance()->getDeviceValue("new_uiid"));
}

TEST_F(CommonJniTest, TransMsgPackHandsOverANewBufferOfTheJavaArraysLength)
{
    struct Case {
        std::string json;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"{\"a\":\"1\"}", {0x81, 0xa1, 'a', 0xa1, '1'}},
        {"[\"天\"]", {0x91, 0xa3, 0xe5, 0xa4, 0xa9}},
        {"[]", {0x90}},
        // Not JSON: Java answers an empty array.
        {"{\"a\":", {}},
    };
    const LibraryBridge library;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::Log::getInstance()->clear();
        unsigned char* bytes = nullptr;
        uint32_t length = 99;
        unsigned char* buffer = library.transMsgPack(c.json, bytes, length);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(bytes, buffer);
        ASSERT_EQ(length, c.bytes.size());
        EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + length), c.bytes);
        delete[] buffer;
        const std::vector<std::string> expectedLog = {"aaaa", "bbbb", "cccc", "dddd", "eeee", "fffff",
                                                      "jRetLen=" + std::to_string(c.bytes.size()),
                                                      "gggg", "hhhh", "iiii"};
        EXPECT_EQ(eng::Log::getInstance()->getLines(), expectedLog);
    }
}

// Every call makes several local references; one left behind per call
// passes the JVM's local capacity well before the end, and -Xcheck:jni
// reports it.
TEST_F(CommonJniTest, ManyCallsLeaveNoLocalReferenceBehind)
{
    const LibraryBridge library;
    const ActivityBridge activity;
    const MissingPackageBridge missing;
    const LocaleBridge locale;
    for (int i = 0; i < 100; ++i) {
        ASSERT_FALSE(library.run("AppLibrary", "getHashKey", {"天", std::to_string(i)}).empty());
        ASSERT_EQ(activity.run("AppActivity", "addRect", {"1", "2", "3", std::to_string(i)}), "1");
        ASSERT_EQ(missing.run("AppLibrary", "getUiid", {}), "");
        ASSERT_EQ(library.run("AppLibrary", "getNoSuchThing", {}), "");
        ASSERT_EQ(locale.run("Locale", "getUnicodeLocaleType", {"??"}), "");
        unsigned char* bytes = nullptr;
        uint32_t length = 0;
        delete[] library.transMsgPack("[\"𠮷\"]", bytes, length);
        ASSERT_EQ(length, 6u);
    }
    activity.run("AppActivity", "removeAllRect", {});
    javatest::takeCalls();
}

TEST(CommonJniChecks, TheJavaTestsPassWithTheJniChecksOn) { javatest::expectCleanCheckedRun("CommonJniTest.*"); }

} // namespace
