/*
 * Slides a node along an offset in proportion to progress, measured from the position saved at
 * start.
 */
#include "platform/engine/actions/MoveBy.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createObject<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta)
{
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(getDuration(), m_delta); }

MoveBy* MoveBy::reverse() const { return MoveBy::create(getDuration(), Vec2(-m_delta.x, -m_delta.y)); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t)
{
    if (m_target) {
        // Overwrites position changes made by others while it runs. Progress is not clamped, so t
        // = 1.1 goes 10% beyond the offset.
        m_target->setPosition(Vec2(m_start.x + m_delta.x * t, m_start.y + m_delta.y * t));
    }
}

} // namespace eng
