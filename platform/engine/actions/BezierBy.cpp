/*
 * Moves a node by evaluating a cubic curve per axis, with 0 as the first point, and adding the
 * result to the position recorded at the start.
 */
#include "platform/engine/actions/BezierBy.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    return createObject<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config)
{
    initWithDuration(duration);
    m_config = config;
    return true;
}

BezierBy* BezierBy::clone() const { return BezierBy::create(getDuration(), m_config); }

BezierBy* BezierBy::reverse() const
{
    // Swaps the control points and measures them from the old end: x values 2, 8 and end 10 become
    // -2, -8 and end -10.
    BezierConfig back;
    back.controlPoint_1 = m_config.controlPoint_2 - m_config.endPosition;
    back.controlPoint_2 = m_config.controlPoint_1 - m_config.endPosition;
    back.endPosition = -m_config.endPosition;
    return BezierBy::create(getDuration(), back);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

float BezierBy::bezierAt(float a, float b, float c, float d, float t)
{
    const float u = 1.0f - t;
    // The four weights add up to 1. For 0, 2, 8, 10 at t = 0.5 they are 1/8, 3/8, 3/8, 1/8, which
    // gives 5.
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

void BezierBy::update(float t)
{
    if (!m_target) {
        return;
    }
    const float x = bezierAt(0.0f, m_config.controlPoint_1.x, m_config.controlPoint_2.x, m_config.endPosition.x, t);
    const float y = bezierAt(0.0f, m_config.controlPoint_1.y, m_config.controlPoint_2.y, m_config.endPosition.y, t);
    m_target->setPosition(m_start + Vec2(x, y));
}

} // namespace eng
