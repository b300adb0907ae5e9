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

} // namespace eng
