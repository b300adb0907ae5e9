#include "JavaSideCalls.h"

#include "platform/java/JniSupport.h"

#include <gtest/gtest.h>

namespace {

using javatest::kActivityPath;
using javatest::kLibraryPath;

struct JavaMethod {
    const char* classPath;
    const char* name;
    size_t argumentCount;
};

const JavaMethod kTextMethods[] = {
    {kLibraryPath, "getCarrierName", 0},         {kLibraryPath, "getAppVersion", 0},
    {kLibraryPath, "getOsSystemVersion", 0},     {kLibraryPath, "getDeviceModel", 0},
    {kLibraryPath, "getSystemNameVersion", 0},   {kLibraryPath, "getPlatform", 0},
    {kLibraryPath, "isNetworkConnection", 0},    {kLibraryPath, "getTimestamp", 0},
    {kLibraryPath, "getUiid", 0},                {kLibraryPath, "getHashKey", 2},
    {kLibraryPath, "getNewUiid", 0},             {kLibraryPath, "getNewHashKey", 2},
    {kLibraryPath, "getKindleFlag", 0},          {kLibraryPath, "registerPushNotification", 1},
    {kLibraryPath, "getPushToken", 0},           {kLibraryPath, "launchUrl", 1},
    {kActivityPath, "addRect", 4},               {kActivityPath, "removeAllRect", 0},
    {kActivityPath, "setWebViewTouchEvent", 1},  {kActivityPath, "getWebViewTouchEvent", 0},
    {kActivityPath, "kamcordStartRecording", 0}, {kActivityPath, "kamcordStopRecording", 0},
    {kActivityPath, "kamcordResumeRecording", 0}, {kActivityPath, "kamcordPauseRecording", 0},
    {kActivityPath, "kamcordShowView", 0},       {kActivityPath, "getIsKamcordRecording", 0},
    {kActivityPath, "getIsKamcordPaused", 0},    {kActivityPath, "getIsKamcordEnabled", 0},
};

bool hasMethod(const char* classPath, const char* name, const std::string& signature, bool isStatic)
{
    eng::JniMethodInfo info;
    const bool found = isStatic ? eng::JniSupport::getStaticMethodInfo(info, classPath, name, signature.c_str())
                                : eng::JniSupport::getMethodInfo(info, classPath, name, signature.c_str());
    if (found) {
        EXPECT_NE(info.env, nullptr);
        EXPECT_NE(info.classID, nullptr);
        EXPECT_NE(info.methodID, nullptr);
        info.env->DeleteLocalRef(info.classID);
    }
    return found;
}

TEST(JniSupportTest, BothClassesHaveTheirAccessorAndEveryMethodWithExactlyItsSignature)
{
    for (const char* path : {kLibraryPath, kActivityPath}) {
        EXPECT_TRUE(hasMethod(path, "getInstance", "()L" + std::string(path) + ";", true)) << path;
        EXPECT_FALSE(hasMethod(path, "getInstance", "()Ljava/lang/Object;", true)) << path;
    }
    for (const JavaMethod& method : kTextMethods) {
        SCOPED_TRACE(method.name);
        EXPECT_TRUE(hasMethod(method.classPath, method.name, javatest::textSignature(method.argumentCount), false));
        EXPECT_FALSE(
            hasMethod(method.classPath, method.name, javatest::textSignature(method.argumentCount + 1), false));
        EXPECT_FALSE(hasMethod(method.classPath, method.name, javatest::textSignature(method.argumentCount), true));
        // Reachable the way the game's bridges reach it.
        EXPECT_TRUE(javatest::callText(method.classPath, method.name,
                                       std::vector<std::string>(method.argumentCount, "0"))
                        .found);
    }
    EXPECT_TRUE(hasMethod(kLibraryPath, "transPackData", "(Ljava/lang/String;)[B", false));
    EXPECT_FALSE(hasMethod(kLibraryPath, "transPackData", javatest::textSignature(1), false));
}

TEST(JniSupportTest, AMissingClassOrMethodAnswersFalseWithNoJavaErrorLeftPending)
{
    struct Lookup {
        const char* classPath;
        const char* name;
        const char* signature;
        bool isStatic;
    };
    const Lookup lookups[] = {
        {"jp/corvane/libs/NoSuchLibrary", "getInstance", "()Ljp/corvane/libs/NoSuchLibrary;", true},
        {"jp/corvane/libs/NoSuchLibrary", "getUiid", "()Ljava/lang/String;", false},
        {"jp.corvane.libs.AppLibrary", "getInstance", "()Ljp/corvane/libs/AppLibrary;", true},
        {kLibraryPath, "getNoSuchThing", "()Ljava/lang/String;", false},
        {kLibraryPath, "getUiid", "()I", false},
        {kLibraryPath, "getUiid", "not a signature", false},
        {kActivityPath, "addRect", "(FFFF)Ljava/lang/String;", false},
    };
    JNIEnv* env = eng::JniSupport::getEnv();
    ASSERT_NE(env, nullptr);
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.classPath) + "." + lookup.name + lookup.signature);
        eng::JniMethodInfo info;
        const bool found = lookup.isStatic
                               ? eng::JniSupport::getStaticMethodInfo(info, lookup.classPath, lookup.name,
                                                                      lookup.signature)
                               : eng::JniSupport::getMethodInfo(info, lookup.classPath, lookup.name, lookup.signature);
        EXPECT_FALSE(found);
        EXPECT_EQ(info.env, nullptr);
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_EQ(info.methodID, nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
    }
}

TEST(JniSupportTest, AMissingClassMakesEveryQueryEmpty)
{
    const javatest::TextAnswer answer = javatest::callText("jp/corvane/libs/NoSuchLibrary", "getUiid", {});
    EXPECT_FALSE(answer.found);
    EXPECT_EQ(answer.text, "");
    const javatest::TextAnswer missingMethod = javatest::callText(kLibraryPath, "getNoSuchThing", {"a"});
    EXPECT_FALSE(missingMethod.found);
    EXPECT_EQ(missingMethod.text, "");
}

TEST(JniSupportTest, TheEnvironmentIsTheCallingThreadsOwn)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(eng::JniSupport::getEnv(), env);
    JNIEnv* attached = nullptr;
    JavaVM* vm = nullptr;
    ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
    EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&attached), JNI_VERSION_1_8), JNI_OK);
    EXPECT_EQ(attached, env);
}

// Each call creates several local references; one left behind per call
// would pass the JVM's local capacity long before the end and -Xcheck:jni
// would report it.
TEST(JniSupportTest, ManyCallsLeaveNoLocalReferenceBehind)
{
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(javatest::callText(kLibraryPath, "getHashKey", {"天", std::to_string(i)}).found);
        ASSERT_TRUE(javatest::callPackData("[\"𠮷\"]", bytes));
        ASSERT_FALSE(javatest::callText("jp/corvane/libs/NoSuchLibrary", "getUiid", {}).found);
    }
    javatest::takeCalls();
}

} // namespace
