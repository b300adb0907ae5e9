// The test program's own main: the tests run in a child with the JVM's JNI
// checks on, and any complaint of those checks fails the run.

#include "support/CheckedRun.h"
#include "JavaSideCalls.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The JVM catches its own SIGSEGV, SIGBUS and SIGFPE (null checks, safepoints)
// and keeps its allocations until the process ends: the sanitizers must leave
// both to it. Options given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_leaks=0:"
           "detect_stack_use_after_return=0";
}

namespace {

class JavaSideEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        const std::string error = javatest::startJavaSide();
        ASSERT_TRUE(error.empty()) << error;
    }
};

int runChecked(int argc, char** argv)
{
    const std::string failure = javatest::runCheckedChild(std::vector<std::string>(argv + 1, argv + argc));
    if (!failure.empty()) {
        std::fprintf(stderr, "FAILED: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!javatest::isCheckedChild()) {
        return runChecked(argc, argv);
    }
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new JavaSideEnvironment);
    return RUN_ALL_TESTS();
}
