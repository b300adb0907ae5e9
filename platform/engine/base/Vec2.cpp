/*
 * Implements the vector operations that need more than a line in the header; lengths, distances
 * and angles are built from the dot and cross products and the C math functions.
 */
#include "platform/engine/base/Vec2.h"

#include <cmath>

namespace eng {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);

Vec2& Vec2::operator+=(const Vec2& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

Vec2& Vec2::operator-=(const Vec2& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

Vec2& Vec2::operator*=(float scale)
{
    x *= scale;
    y *= scale;
    return *this;
}

float Vec2::getLength() const { return std::sqrt(x * x + y * y); }

float Vec2::getDistance(const Vec2& other) const { return (*this - other).getLength(); }

float Vec2::dot(const Vec2& other) const { return x * other.x + y * other.y; }

float Vec2::cross(const Vec2& other) const { return x * other.y - y * other.x; }

float Vec2::getAngle() const { return std::atan2(y, x); }

Vec2 Vec2::getNormalized() const
{
    const float length = getLength();
    // The zero check avoids a division that would give NaN.
    return length > 0.0f ? Vec2(x / length, y / length) : Vec2(0.0f, 0.0f);
}

float Vec2::angle(const Vec2& first, const Vec2& second)
{
    if (first.getLength() == 0.0f || second.getLength() == 0.0f) {
        return 0.0f;
    }
    // atan2 needs no normalised input: for (1, 0) and (0, 2) cross is 2 and dot is 0, giving pi/2.
    // fabs drops the turning direction.
    return std::atan2(std::fabs(first.cross(second)), first.dot(second));
}

} // namespace eng
