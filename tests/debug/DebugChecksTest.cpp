#include "support/CheckedRun.h"
#include "support/JniCheckedTest.h"

#include <gtest/gtest.h>

// The pages reach the Java side through their requests' device headers.
TEST(DebugChecks, TheDeveloperToolsPassWithTheJniChecksOn) { javatest::expectCleanCheckedRun("-DebugChecks.*"); }
