#include "support/CheckedRun.h"
#include "JavaSideCalls.h"

#include "platform/java/JniSupport.h"

#include <gtest/gtest.h>

namespace {

// Deliberate misuse, run only by the check below in a run of its own.
TEST(JniMisuse, DISABLED_LeaksLocalReferences)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    for (int i = 0; i < 100; ++i) {
        env->NewStringUTF("leaked");
        env->ExceptionCheck();
    }
}

TEST(JniMisuse, DISABLED_CallsOnWithoutCheckingForAnException)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    jclass library = env->FindClass(javatest::kLibraryPath);
    env->ExceptionCheck();
    jmethodID accessor = env->GetStaticMethodID(library, "getInstance", "()Ljp/corvane/libs/AppLibrary;");
    env->ExceptionCheck();
    jobject instance = env->CallStaticObjectMethod(library, accessor);
    jclass activity = env->FindClass(javatest::kActivityPath);
    env->ExceptionCheck();
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(instance);
    env->DeleteLocalRef(library);
}

// A plain failure, run only by the check below.
TEST(JniMisuse, DISABLED_FailsAnExpectation) { EXPECT_EQ(1, 2) << "the child's own failure"; }

TEST(JniCheckTest, AFailedChildsReportIsRepeatedAtTheEnd)
{
    const javatest::CapturedRun run =
        javatest::runSelf({"--gtest_filter=JniMisuse.DISABLED_FailsAnExpectation", "--gtest_also_run_disabled_tests"},
                          {javatest::kCheckedChildVariable}, {}, false);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 1);
    // After whatever the JVM printed last, the failure and the test it failed.
    const size_t last = run.output.rfind("FAILED: ");
    ASSERT_NE(last, std::string::npos) << run.output;
    const std::string tail = run.output.substr(last);
    EXPECT_NE(tail.find("the child's own failure"), std::string::npos) << tail;
    EXPECT_NE(tail.find("[  FAILED  ] JniMisuse.DISABLED_FailsAnExpectation ("), std::string::npos) << tail;
}

TEST(JniCheckTest, TheChildsFailuresAreFoundInItsOutput)
{
    struct Case {
        const char* output;
        const char* failures;
    };
    const Case cases[] = {
        {"[ RUN      ] A.B\n[       OK ] A.B (1 ms)\n[  PASSED  ] 1 test.\n", ""},
        {"[ RUN      ] A.B\na.cpp:3: Failure\nExpected equality of these values:\n  1\n  2\n"
         "[  FAILED  ] A.B (2 ms)\n[  FAILED  ] 1 test, listed below:\n[  FAILED  ] A.B\n"
         "Warning: SIGPIPE handler modified!\n",
         "a.cpp:3: Failure\nExpected equality of these values:\n  1\n  2\n[  FAILED  ] A.B (2 ms)"},
        {"==7==ERROR: LeakSanitizer: detected memory leaks\n\nDirect leak of 8 byte(s)\n"
         "SUMMARY: AddressSanitizer: 8 byte(s) leaked in 1 allocation(s).\n",
         "==7==ERROR: LeakSanitizer: detected memory leaks\nSUMMARY: AddressSanitizer: 8 byte(s) leaked in 1 "
         "allocation(s)."},
        {"x.cpp:9:5: runtime error: signed integer overflow\n", "x.cpp:9:5: runtime error: signed integer overflow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(javatest::findChildFailures(c.output), c.failures) << c.output;
    }
}

TEST(JniCheckTest, MisuseReportedByTheJvmFailsTheRun)
{
    for (const char* name : {"LeaksLocalReferences", "CallsOnWithoutCheckingForAnException"}) {
        const javatest::CapturedRun run = javatest::runSelf(
            {std::string("--gtest_filter=JniMisuse.DISABLED_") + name, "--gtest_also_run_disabled_tests"},
            {javatest::kCheckedChildVariable}, {}, false);
        ASSERT_TRUE(run.started);
        EXPECT_NE(run.exitCode, 0) << name;
        EXPECT_NE(run.output.find("FAILED: -Xcheck:jni reported JNI misuse"), std::string::npos) << name;
        // The misuse itself passed as far as GoogleTest could tell.
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << name;
    }
}

} // namespace
