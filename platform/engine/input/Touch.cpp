/*
 * Tracks a finger's start, previous and current location, all written by setTouchInfo.
 */
#include "platform/engine/input/Touch.h"

namespace eng {

Touch::Touch() = default;

int Touch::getID() const { return m_id; }

Vec2 Touch::getLocation() const { return m_location; }

Vec2 Touch::getPreviousLocation() const { return m_previous; }

Vec2 Touch::getStartLocation() const { return m_start; }

Vec2 Touch::getDelta() const { return m_location - m_previous; }

void Touch::setTouchInfo(int id, float x, float y)
{
    m_id = id;
    const Vec2 location(x, y);
    // A first call at (10, 10) sets all three locations, so the delta is zero; a second at (14,
    // 10) leaves previous at (10, 10) and gives delta (4, 0).
    if (!m_started) {
        m_started = true;
        m_start = location;
        m_previous = location;
    } else {
        m_previous = m_location;
    }
    m_location = location;
}

} // namespace eng
