#include "support/JniCheckedTest.h"

#include "common/native/CommonMsgPackManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using corvane::CommonMsgPackManager;

// Runs without the JVM: the text overload does nothing on this platform.
TEST(CommonMsgPackManagerTextTest, TheTextFormLeavesBothOutParametersAlone)
{
    std::string text = "before";
    int32_t length = -7;
    CommonMsgPackManager::getInstance()->transPackData("{\"a\":\"1\"}", text, length);
    EXPECT_EQ(text, "before");
    EXPECT_EQ(length, -7);
}

class CommonMsgPackManagerTest : public javatest::JniCheckedTest {
};

TEST_F(CommonMsgPackManagerTest, TheBytesFormHandsOverJavasMessagePack)
{
    CommonMsgPackManager* manager = CommonMsgPackManager::getInstance();
    EXPECT_TRUE(manager->init(true));
    unsigned char* bytes = nullptr;
    uint32_t length = 0;
    manager->transPackData("{\"名前\":[\"1\",\"天\"]}", bytes, length);
    ASSERT_NE(bytes, nullptr);
    const std::vector<unsigned char> expected = {0x81, 0xa6, 0xe5, 0x90, 0x8d, 0xe5, 0x89, 0x8d,
                                                 0x92, 0xa1, '1',  0xa3, 0xe5, 0xa4, 0xa9};
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + length), expected);
    delete[] bytes;
}

TEST(CommonMsgPackManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("CommonMsgPackManagerTest.*");
}

} // namespace
