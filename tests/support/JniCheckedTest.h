#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace javatest {

// Tests that drive the embedded JVM derive from this fixture. They run only
// in the checked child (see CheckedRun.h: -Xcheck:jni on, its complaints
// fail the run); in the parent they are skipped and one plain test per file
// starts the child for them with expectCleanCheckedRun. The child loads the
// settings with the test device profile before the JVM's first use.
class JniCheckedTest : public testing::Test {
protected:
    void SetUp() override;
};

// Runs the tests that gtestFilter selects in the checked child and fails
// when the child fails or the JVM complains. Call it from a plain test of a
// suite named ...Checks: CTest runs each such suite as an entry of its own,
// beside the others (see CMakeLists.txt).
void expectCleanCheckedRun(const std::string& gtestFilter);

} // namespace javatest
