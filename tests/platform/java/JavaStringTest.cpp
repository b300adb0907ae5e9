#include "platform/java/JavaString.h"
#include "platform/java/JniSupport.h"

#include <gtest/gtest.h>

namespace {

using Units = std::vector<jchar>;

TEST(JavaStringTest, Utf8BecomesUtf16WithSurrogatePairsAndReplacementForBadBytes)
{
    struct Case {
        std::string utf8;
        Units utf16;
    };
    const Case cases[] = {
        {"", {}},
        {"Ab", {0x41, 0x62}},
        {std::string("a\0b", 3), {0x61, 0x00, 0x62}},
        {"天穹", {0x5929, 0x7a79}},
        {"𠮷", {0xd842, 0xdfb7}},
        {"🎴x", {0xd83c, 0xdfb4, 0x78}},
        // Modified UTF-8 forms are not UTF-8: the two-byte NUL and a
        // surrogate written as three bytes.
        {"\xc0\x80", {0xfffd, 0xfffd}},
        {"\xed\xa0\x80", {0xfffd, 0xfffd, 0xfffd}},
        {"\xe5\xa4", {0xfffd, 0xfffd}},
        {"\xf4\x90\x80\x80", {0xfffd, 0xfffd, 0xfffd, 0xfffd}},
        {"\xff" "a", {0xfffd, 0x61}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::JavaString::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
}

TEST(JavaStringTest, Utf16BecomesUtf8AndLoneSurrogatesBecomeReplacements)
{
    struct Case {
        Units utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {{0xd842, 0xdfb7}, "𠮷"},
        {{0x5929, 0x00}, std::string("天\0", 4)},
        {{0xd842}, "\xef\xbf\xbd"},
        {{0xdfb7, 0xd842}, "\xef\xbf\xbd\xef\xbf\xbd"},
        {{0xd842, 0x41}, "\xef\xbf\xbd" "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::JavaString::utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8);
    }
}

int javaLength(JNIEnv* env, jstring text)
{
    eng::JniMethodInfo info;
    if (!eng::JniSupport::getMethodInfo(info, "java/lang/String", "length", "()I")) {
        return -1;
    }
    const jint length = env->CallIntMethod(text, info.methodID);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(info.classID);
    return length;
}

TEST(JavaStringTest, TextsCrossTheJvmBothWaysUnchanged)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    ASSERT_NE(env, nullptr);
    struct Case {
        std::string text;
        int javaLength;
    };
    const Case cases[] = {
        {"", 0},
        {"plain ascii", 11},
        {"天穹ヴェルカリス", 8},
        {"𠮷野家🎴", 6},
        {std::string("nul\0inside", 10), 10},
    };
    for (const Case& c : cases) {
        jstring java = eng::JavaString::newString(env, c.text);
        ASSERT_NE(java, nullptr);
        EXPECT_EQ(javaLength(env, java), c.javaLength) << c.text;
        EXPECT_EQ(eng::JavaString::toUtf8(env, java), c.text);
        env->DeleteLocalRef(java);
    }
    EXPECT_EQ(eng::JavaString::toUtf8(env, nullptr), "");
}

} // namespace
