/*
 * Checks, on a game clock moved by hand, that a draw repeats within one second, stays in 0 to 9999
 * and varies between seconds.
 */
#include "common/util/ProbUtils.h"

#include "platform/engine/scheduling/Clock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ProbUtilsTest, DrawsWithinTheSameSecondRepeat)
{
    eng::Clock* clock = eng::Clock::getInstance();
    clock->reset();
    const int first = corvane::ProbUtils::getRandNum();
    clock->advance(0.5);
    EXPECT_EQ(corvane::ProbUtils::getRandNum(), first);
    clock->reset();
}

TEST(ProbUtilsTest, NumbersStayBelowTenThousandAndChangeWithTheSecond)
{
    eng::Clock* clock = eng::Clock::getInstance();
    clock->reset();
    std::set<int> seen;
    for (int second = 0; second < 50; ++second) {
        const int number = corvane::ProbUtils::getRandNum();
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 9999);
        seen.insert(number);
        clock->advance(1.0);
    }
    // Fifty draws may coincide by chance, so more than 40 different values are enough.
    EXPECT_GT(seen.size(), 40u);
    clock->reset();
}

} // namespace
