/*
 * Moves a node along a straight offset and adds a bouncing lift to y. Each position is worked out
 * from the one saved at start, so rounding does not build up between updates.
 */
#include "platform/engine/actions/JumpBy.h"

#include "platform/engine/nodes/Node.h"

#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return createObject<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps)
{
    initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    // With 0 jumps the lift stays 0 and the node slides in a straight line.
    m_jumps = jumps > 0 ? jumps : 0;
    return true;
}

JumpBy* JumpBy::clone() const { return JumpBy::create(getDuration(), m_delta, m_height, m_jumps); }

JumpBy* JumpBy::reverse() const
{
    return JumpBy::create(getDuration(), Vec2(-m_delta.x, -m_delta.y), m_height, m_jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!m_target) {
        return;
    }
    // Ends on the full offset with no lift, even if t goes past 1.
    if (t >= 1.0f) {
        m_target->setPosition(Vec2(m_start.x + m_delta.x, m_start.y + m_delta.y));
        return;
    }
    // Each hop is a parabola that peaks at m_height halfway through it.
    const float hop = std::fmod(t * m_jumps, 1.0f);
    // With 2 jumps, t = 0.25 gives hop 0.5 and a lift of exactly m_height.
    const float lift = m_height * 4.0f * hop * (1.0f - hop);
    m_target->setPosition(Vec2(m_start.x + m_delta.x * t, m_start.y + m_delta.y * t + lift));
}

} // namespace eng
