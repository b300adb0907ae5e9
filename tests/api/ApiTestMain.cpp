// The test program's own main: the tests reach the Java side (device ids,
// hashes, the User-Agent line), so they run in a child with the JVM's JNI
// checks on, and any complaint of those checks fails the run.

#include "support/CheckedRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// The JVM catches its own SIGSEGV, SIGBUS and SIGFPE and keeps its
// allocations until the process ends. Options given in ASAN_OPTIONS win.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:"
           "detect_stack_use_after_return=0";
}

int main(int argc, char** argv)
{
    if (!javatest::isCheckedChild()) {
        const std::string failure = javatest::runCheckedChild(std::vector<std::string>(argv + 1, argv + argc));
        if (!failure.empty()) {
            std::fprintf(stderr, "FAILED: %s\n", failure.c_str());
            return 1;
        }
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
