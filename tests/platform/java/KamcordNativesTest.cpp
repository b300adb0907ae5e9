#include "JavaSideCalls.h"

#include "platform/java/JavaString.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

// The activity's own Java code calls the five natives and answers what they
// gave: sample, valid flag, key, secret, game name.
std::vector<std::string> readSettingsThroughJava(const std::string& sampleText)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    std::vector<std::string> texts;
    jobject instance = javatest::getInstance(env, javatest::kActivityPath);
    if (instance == nullptr) {
        return texts;
    }
    eng::JniMethodInfo info;
    if (eng::JniSupport::getMethodInfo(info, javatest::kActivityPath, "readKamcordSettings",
                                       "(Ljava/lang/String;)[Ljava/lang/String;")) {
        jstring text = eng::JavaString::newString(env, sampleText);
        jobject result = env->CallObjectMethod(instance, info.methodID, text);
        if (!env->ExceptionCheck()) {
            texts = javatest::readTexts(env, static_cast<jobjectArray>(result));
        }
        env->ExceptionClear();
        if (result != nullptr) {
            env->DeleteLocalRef(result);
        }
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(info.classID);
    }
    env->DeleteLocalRef(instance);
    return texts;
}

TEST(KamcordNativesTest, TheActivityReadsTheRecordingSettingsThroughTheNatives)
{
    const std::vector<std::string> texts = readSettingsThroughJava("anything");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "sample");
    EXPECT_EQ(texts[1], "1");
    // Compared without printing: the key and secret must not reach a log.
    EXPECT_TRUE(texts[2] == settings::Settings::getInstance()->getRecordingKey());
    EXPECT_TRUE(texts[3] == settings::Settings::getInstance()->getRecordingSecret());
    EXPECT_EQ(texts[2].size(), 43u);
    EXPECT_EQ(texts[3].size(), 43u);
    EXPECT_EQ(texts[4], "天穹ヴェルカリス");
}

TEST(KamcordNativesTest, TheSampleIsTheSameWhateverTextItIsGiven)
{
    for (const char* text : {"", "sample", "天穹", "𠮷🎴", "a\tb"}) {
        const std::vector<std::string> texts = readSettingsThroughJava(text);
        ASSERT_EQ(texts.size(), 5u) << text;
        EXPECT_EQ(texts[0], "sample") << text;
    }
}

} // namespace
