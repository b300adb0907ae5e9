/*
 * Both functions branch on isCheckedChild(): the fixture goes on only in the child,
 * expectCleanCheckedRun only outside it, so that a child never starts another.
 */
#include "support/JniCheckedTest.h"

#include "support/CheckedRun.h"
#include "support/JavaSideSettings.h"

namespace javatest {

void JniCheckedTest::SetUp()
{
    if (!isCheckedChild()) {
        GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
    }
    // Static, so the settings load once per process and later tests check the same result.
    static const std::string error = loadJavaSideSettings();
    ASSERT_TRUE(error.empty()) << error;
}

void expectCleanCheckedRun(const std::string& gtestFilter)
{
    if (isCheckedChild()) {
        return;
    }
    const std::string failure = runCheckedChild({"--gtest_filter=" + gtestFilter});
    EXPECT_TRUE(failure.empty()) << failure;
}

} // namespace javatest
