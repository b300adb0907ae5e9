/*
 * Turns a fixed goal into an offset when the action starts, then lets JumpBy do the hops.
 */
#include "platform/engine/actions/JumpTo.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return createObject<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps)
{
    JumpBy::init(duration, Vec2(0.0f, 0.0f), height, jumps);
    m_end = position;
    return true;
}

// Copies the goal, not m_delta, which depends on the start.
JumpTo* JumpTo::clone() const { return JumpTo::create(getDuration(), m_end, m_height, m_jumps); }

JumpTo* JumpTo::reverse() const { return nullptr; }

void JumpTo::startWithTarget(Node* target)
{
    // Must run first, as it fills m_start.
    JumpBy::startWithTarget(target);
    m_delta = Vec2(m_end.x - m_start.x, m_end.y - m_start.y);
}

} // namespace eng
