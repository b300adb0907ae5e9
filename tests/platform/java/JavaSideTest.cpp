#include "JavaSideCalls.h"

#include "platform/engine/scheduling/Clock.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using javatest::kActivityPath;
using javatest::kLibraryPath;
using Calls = std::vector<std::vector<std::string>>;

std::string library(const std::string& method, const std::vector<std::string>& args = {})
{
    const javatest::TextAnswer answer = javatest::callText(kLibraryPath, method, args);
    EXPECT_TRUE(answer.found) << method;
    return answer.text;
}

std::string activity(const std::string& method, const std::vector<std::string>& args = {})
{
    const javatest::TextAnswer answer = javatest::callText(kActivityPath, method, args);
    EXPECT_TRUE(answer.found) << method;
    return answer.text;
}

// The activity's touch routing, which the host asks with pixel positions.
bool isGameViewTouch(float x, float y)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    jobject instance = javatest::getInstance(env, kActivityPath);
    eng::JniMethodInfo info;
    bool result = false;
    if (instance != nullptr && eng::JniSupport::getMethodInfo(info, kActivityPath, "isGameViewTouch", "(FF)Z")) {
        result = env->CallBooleanMethod(instance, info.methodID, x, y) == JNI_TRUE;
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(info.classID);
    }
    if (instance != nullptr) {
        env->DeleteLocalRef(instance);
    }
    return result;
}

std::string device(const char* key) { return settings::Settings::getInstance()->getDeviceValue(key); }

TEST(AppLibraryTest, DeviceFactsAreTheDeviceProfileOfTheSettings)
{
    struct Fact {
        const char* method;
        std::string expected;
    };
    const Fact facts[] = {
        {"getCarrierName", device("carrier")},
        {"getAppVersion", device("app_version")},
        {"getOsSystemVersion", device("os_version")},
        {"getDeviceModel", device("device_model")},
        {"getSystemNameVersion", "Android " + device("os_version")},
        {"getPlatform", "android"},
        {"isNetworkConnection", device("network_available") == "1" ? "1" : "0"},
        {"getUiid", device("uiid")},
        {"getNewUiid", device("new_uiid")},
        {"getKindleFlag", device("kindle") == "1" ? "1" : "0"},
    };
    for (const Fact& fact : facts) {
        EXPECT_EQ(library(fact.method), fact.expected) << fact.method;
    }
    EXPECT_NE(device("uiid"), "");
}

TEST(AppLibraryTest, JapaneseAndSupplementaryProfileTextsArriveUnchanged)
{
    EXPECT_EQ(library("getCarrierName"), javatest::kJapaneseCarrier);
    EXPECT_EQ(library("getDeviceModel"), javatest::kSupplementaryModel);
}

TEST(AppLibraryTest, TheTimestampIsTheEngineClocksEpochSeconds)
{
    eng::Clock* clock = eng::Clock::getInstance();
    clock->reset();
    EXPECT_EQ(library("getTimestamp"), std::to_string(clock->epochSeconds()));
    clock->advance(90.5);
    EXPECT_EQ(library("getTimestamp"), std::to_string(clock->epochSeconds()));
    clock->reset();
}

TEST(AppLibraryTest, HashKeysAreComputedOnTheJavaSideFromIdentifierThenTimestamp)
{
    const std::string forward = "95c782d126de6535eb68be8811e58945ef6263ca001f514977cda4e1071bfe02";
    const std::string swapped = "6f04c8d58ed3b4741a7cffce52a9ebc959375a18158ff2bb7e02c1119994eca6";
    EXPECT_EQ(library("getHashKey", {"dev-uiid-0000-0001", "1798761600"}), forward);
    EXPECT_EQ(library("getHashKey", {"1798761600", "dev-uiid-0000-0001"}), swapped);
    EXPECT_EQ(library("getNewHashKey", {"dev-uiid-0000-0001", "1798761600"}), forward);
    EXPECT_EQ(library("getHashKey", {"ユーザー𠮷", "1798761600"}),
              "99fb64f7d11ccf7500350c7fad78a58400086a4f449b8c20a28c27ed3d75ebe4");
}

TEST(AppLibraryTest, LaunchUrlAndPushRegistrationAreRecordedWithTheirTexts)
{
    javatest::takeCalls();
    const std::string address = "https://例え.jp/ヴェルカリス?card=𠮷🎴";
    library("launchUrl", {address});
    library("launchUrl", {""});
    library("registerPushNotification", {"0"});
    EXPECT_EQ(javatest::takeCalls(),
              (Calls{{"launchUrl", address}, {"launchUrl", ""}, {"registerPushNotification", "0"}}));
    const std::string token = library("getPushToken");
    EXPECT_NE(token, "");
    library("registerPushNotification", {"123456"});
    EXPECT_NE(library("getPushToken"), token);
    javatest::takeCalls();
}

TEST(AppLibraryTest, TransPackDataAnswersTheMessagePackOfTheJson)
{
    using Bytes = std::vector<unsigned char>;
    struct Case {
        const char* json;
        Bytes expected;
    };
    const Case cases[] = {
        {"{\"a\":\"1\"}", {0x81, 0xa1, 'a', 0xa1, '1'}},
        // Real UTF-8, not JNI's modified form (which would take six bytes).
        {"\"𠮷\"", {0xa4, 0xf0, 0xa0, 0xae, 0xb7}},
        {"[\"天\", 1, -1, 300, -200, true, false, null]",
         {0x98, 0xa3, 0xe5, 0xa4, 0xa9, 0x01, 0xff, 0xcd, 0x01, 0x2c, 0xd1, 0xff, 0x38, 0xc3, 0xc2, 0xc0}},
        {"1.5", {0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}},
        {" {\"k\" : [] , \"k\":{}} ", {0x82, 0xa1, 'k', 0x90, 0xa1, 'k', 0x80}},
        {"\"\\u5929\\n\"", {0xa4, 0xe5, 0xa4, 0xa9, '\n'}},
        {"", {}},
        {"{\"a\":", {}},
        {"[1,]", {}},
        {"{} {}", {}},
        {"01", {}},
    };
    for (const Case& c : cases) {
        Bytes bytes = {0xee};
        ASSERT_TRUE(javatest::callPackData(c.json, bytes)) << c.json;
        EXPECT_EQ(bytes, c.expected) << c.json;
    }
    Bytes longText;
    ASSERT_TRUE(javatest::callPackData("\"" + std::string(40, 'x') + "\"", longText));
    ASSERT_EQ(longText.size(), 42u);
    EXPECT_EQ(longText[0], 0xd9);
    EXPECT_EQ(longText[1], 40);
}

TEST(AppActivityTest, RectanglesArriveWithTheirFourTextsInOrder)
{
    activity("removeAllRect");
    javatest::takeCalls();
    EXPECT_EQ(activity("addRect", {"-540.000000", "1835.492920", "1080.000000", "169.014084"}), "1");
    EXPECT_EQ(activity("addRect", {"1", "2", "3", "x"}), "0");
    EXPECT_EQ(javatest::takeCalls(), (Calls{{"addRect", "-540.000000", "1835.492920", "1080.000000", "169.014084"},
                                            {"addRect", "1", "2", "3", "x"}}));
    activity("removeAllRect");
    javatest::takeCalls();
}

TEST(AppActivityTest, TouchesGoToTheGameViewInsideRectanglesOrWhenTheWebViewTakesNone)
{
    activity("removeAllRect");
    activity("setWebViewTouchEvent", {"0"});
    EXPECT_EQ(activity("getWebViewTouchEvent"), "0");
    EXPECT_EQ(activity("addRect", {"0.000000", "1750.985840", "1080.000000", "169.014084"}), "1");
    EXPECT_TRUE(isGameViewTouch(10.0f, 1800.0f));
    EXPECT_FALSE(isGameViewTouch(10.0f, 900.0f));
    EXPECT_FALSE(isGameViewTouch(1080.0f, 1800.0f));
    activity("setWebViewTouchEvent", {"1"});
    EXPECT_EQ(activity("getWebViewTouchEvent"), "1");
    EXPECT_TRUE(isGameViewTouch(10.0f, 900.0f));
    activity("setWebViewTouchEvent", {"0"});
    activity("removeAllRect");
    EXPECT_FALSE(isGameViewTouch(10.0f, 1800.0f));
    EXPECT_EQ(javatest::takeCalls().back(), (std::vector<std::string>{"removeAllRect"}));
}

TEST(AppActivityTest, RecordingCommandsAreRecordedAndTheQueriesFollowThem)
{
    activity("kamcordStopRecording");
    javatest::takeCalls();
    EXPECT_EQ(activity("getIsKamcordEnabled"), "1");
    EXPECT_EQ(activity("getIsKamcordRecording"), "0");
    activity("kamcordStartRecording");
    EXPECT_EQ(activity("getIsKamcordRecording"), "1");
    activity("kamcordPauseRecording");
    EXPECT_EQ(activity("getIsKamcordPaused"), "1");
    activity("kamcordResumeRecording");
    EXPECT_EQ(activity("getIsKamcordPaused"), "0");
    activity("kamcordStopRecording");
    activity("kamcordShowView");
    EXPECT_EQ(activity("getIsKamcordRecording"), "0");
    activity("kamcordPauseRecording");
    EXPECT_EQ(activity("getIsKamcordPaused"), "0");
    EXPECT_EQ(javatest::takeCalls(),
              (Calls{{"kamcordStartRecording"}, {"kamcordPauseRecording"}, {"kamcordResumeRecording"},
                     {"kamcordStopRecording"}, {"kamcordShowView"}, {"kamcordPauseRecording"}}));
}

} // namespace
