/*
 * Checks small value types and the clock against numbers worked out by hand: vector angles and
 * lengths, conversion between float and byte colours, and the time reported after a manual
 * advance.
 */
#include "platform/engine/base/Color4F.h"
#include "platform/engine/base/Vec2.h"
#include "platform/engine/scheduling/Clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace eng;

TEST(GeometryTest, TheAngleBetweenTwoVectorsIsUnsignedRadians)
{
    struct Case {
        Vec2 first, second;
        float expected;
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), pi / 2.0f},
        {Vec2(1.0f, 0.0f), Vec2(0.0f, -1.0f), pi / 2.0f}, // clockwise counts the same
        {Vec2(2.0f, 0.0f), Vec2(-3.0f, 0.0f), pi},
        {Vec2(1.0f, 1.0f), Vec2(5.0f, 5.0f), 0.0f},
        {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), 0.0f}, // no direction: 0, not NaN
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vec2::angle(c.first, c.second), c.expected, 1e-5) << c.first.x << "," << c.first.y;
    }
    EXPECT_NEAR(Vec2(0.0f, 2.0f).getAngle(), pi / 2.0f, 1e-6);
    // The length is 5, so 3/5 and 4/5 remain.
    EXPECT_EQ(Vec2(3.0f, 4.0f).getNormalized(), Vec2(0.6f, 0.8f));
}

TEST(GeometryTest, FloatColoursConvertToBytesRoundedAndClamped)
{
    EXPECT_EQ(Color4F(0.0f, 0.0f, 0.0f, 0.8f).toColor4B(), Color4B(0, 0, 0, 204));
    // 0.5 * 255 = 127.5 rounds up to 128 and 0.6 * 255 gives 153, while 1.5 and -0.2 are clamped
    // to 255 and 0.
    EXPECT_EQ(Color4F(1.5f, -0.2f, 0.5f, 0.6f).toColor4B(), Color4B(255, 0, 128, 153));
    EXPECT_EQ(Color4F(Color4B(255, 0, 51, 102)), Color4F(1.0f, 0.0f, 0.2f, 0.4f));
}

TEST(GeometryTest, TimeOfDayComesFromTheVirtualClock)
{
    Clock* clock = Clock::getInstance();
    clock->reset();
    const int64_t start = clock->epochMicroseconds();
    clock->advance(0.333);
    EXPECT_EQ(clock->epochMicroseconds() - start, 333000);
    EXPECT_EQ(clock->nowMilliseconds(), 333);
    // Holds only if the start lies less than 0.667 s into its second, because 0.333 s have been
    // added since.
    EXPECT_EQ(start / 1000000, clock->epochSeconds());
    // The clock is shared, so the advance must not leak into later tests.
    clock->reset();
}

} // namespace
