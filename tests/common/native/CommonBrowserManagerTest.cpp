#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "common/native/CommonBrowserManager.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::vector<std::string>>;
using corvane::CommonBrowserManager;

// Runs without the JVM: with no table nothing reaches Java.
TEST(CommonBrowserManagerStartTest, WithoutALinkTableAKeyOpensNothing)
{
    EXPECT_FALSE(CommonBrowserManager::getInstance()->launchUrlWithKey("k"));
    EXPECT_FALSE(CommonBrowserManager::getInstance()->launchUrlWithKey(""));
}

class CommonBrowserManagerTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        javatest::takeCalls();
    }
};

TEST_F(CommonBrowserManagerTest, LaunchUrlAsksJavaEvenForAnEmptyAddress)
{
    CommonBrowserManager* manager = CommonBrowserManager::getInstance();
    EXPECT_TRUE(manager->init(true));
    EXPECT_TRUE(manager->launchUrl("https://127.0.0.1/update?v=1.0.0"));
    EXPECT_TRUE(manager->launchUrl(""));
    EXPECT_TRUE(manager->launchUrl("https://例え.jp/ストア"));
    const Calls expected = {
        {"launchUrl", "https://127.0.0.1/update?v=1.0.0"}, {"launchUrl", ""}, {"launchUrl", "https://例え.jp/ストア"}};
    EXPECT_EQ(javatest::takeCalls(), expected);
}

TEST_F(CommonBrowserManagerTest, AKeyOpensTheAppAddressOfItsFirstElementOrElseTheStoreAddress)
{
    struct Case {
        const char* name;
        std::string table;
        std::string key;
        bool opened;
        Calls calls;
    };
    const std::string one = R"([{"key":"k","app":"a://app","store":"https://store"}])";
    const Case cases[] = {
        {"app first", one, "k", true, {{"launchUrl", "a://app"}}},
        {"empty app", R"([{"key":"k","app":"","store":"https://store"}])", "k", true,
         {{"launchUrl", "https://store"}}},
        {"missing app", R"([{"key":"k","store":"https://store","note":"x"}])", "k", true,
         {{"launchUrl", "https://store"}}},
        {"first of two", R"([{"key":"k","app":"a://1"},{"key":"k","app":"a://2","store":"s://2"}])", "k", true,
         {{"launchUrl", "a://1"}}},
        {"later element", R"([{"key":"j","app":"a://j"},{"key":"k","app":"a://k"}])", "k", true,
         {{"launchUrl", "a://k"}}},
        {"case counts", one, "K", false, {}},
        {"no trimming", one, "k ", false, {}},
        {"neither address", R"([{"key":"k","app":"","store":""}])", "k", false, {}},
        {"Japanese key", R"([{"key":"天穹","app":"a://天"}])", "天穹", true, {{"launchUrl", "a://天"}}},
        {"empty table", "[]", "k", false, {}},
        // Elements that are not objects have no key.
        {"not an object", R"(["k",["k","a://no"],{"key":"k","app":"a://yes"}])", "k", true,
         {{"launchUrl", "a://yes"}}},
    };
    CommonBrowserManager* manager = CommonBrowserManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager->setJson(c.table));
        EXPECT_EQ(manager->launchUrlWithKey(c.key), c.opened);
        EXPECT_EQ(javatest::takeCalls(), c.calls);
    }
}

TEST_F(CommonBrowserManagerTest, ATextThatIsNotAnArrayOfTextsLeavesNoTable)
{
    CommonBrowserManager* manager = CommonBrowserManager::getInstance();
    for (const char* json : {R"({"key":"k","app":"a://app"})", "not json", "", R"([{"key":"k","app":1}])"}) {
        SCOPED_TRACE(json);
        ASSERT_TRUE(manager->setJson(R"([{"key":"k","app":"a://app"}])"));
        EXPECT_FALSE(manager->setJson(json));
        EXPECT_FALSE(manager->launchUrlWithKey("k"));
    }
    EXPECT_TRUE(javatest::takeCalls().empty());
}

TEST(CommonBrowserManagerChecks, TheJavaTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("CommonBrowserManagerTest.*");
}

} // namespace
