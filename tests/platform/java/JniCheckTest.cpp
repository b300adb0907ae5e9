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
