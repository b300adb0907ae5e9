/*
 * Works out the offset to a fixed goal at start and reuses MoveBy for the steps between.
 */
#include "platform/engine/actions/MoveTo.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createObject<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position)
{
    MoveBy::init(duration, Vec2(0.0f, 0.0f));
    m_end = position;
    return true;
}

MoveTo* MoveTo::clone() const { return MoveTo::create(getDuration(), m_end); }

MoveTo* MoveTo::reverse() const { return nullptr; }

void MoveTo::startWithTarget(Node* target)
{
    // Saves m_start, which the offset below needs.
    MoveBy::startWithTarget(target);
    m_delta = Vec2(m_end.x - m_start.x, m_end.y - m_start.y);
}

void MoveTo::update(float t)
{
    // Adding a rounded offset could miss the goal slightly, so the end is set directly; this also
    // cuts off overshoot.
    if (m_target && t >= 1.0f) {
        m_target->setPosition(m_end);
        return;
    }
    MoveBy::update(t);
}

} // namespace eng
