/*
 * Edges of a rectangle are derived from origin and size through the header's getters, and the
 * tests here count touching borders as contact.
 */
#include "platform/engine/base/Rect.h"

#include <algorithm>

namespace eng {

const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

bool Rect::containsPoint(const Vec2& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const
{
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& other) const
{
    const float minX = std::min(getMinX(), other.getMinX());
    const float minY = std::min(getMinY(), other.getMinY());
    const float maxX = std::max(getMaxX(), other.getMaxX());
    const float maxY = std::max(getMaxY(), other.getMaxY());
    // An empty rectangle still counts by its origin: ZERO joined with (10, 10, 5, 5) gives (0, 0,
    // 15, 15).
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace eng
