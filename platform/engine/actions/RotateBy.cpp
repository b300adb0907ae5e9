/*
 * Sets the rotation from the angle read at the start plus a share of the delta, not from the
 * previous frame, so rounding errors do not add up.
 */
#include "platform/engine/actions/RotateBy.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float deltaAngle) { return createObject<RotateBy>(duration, deltaAngle); }

bool RotateBy::init(float duration, float deltaAngle)
{
    initWithDuration(duration);
    m_delta = deltaAngle;
    return true;
}

RotateBy* RotateBy::clone() const { return RotateBy::create(getDuration(), m_delta); }

RotateBy* RotateBy::reverse() const { return RotateBy::create(getDuration(), -m_delta); }

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (m_target) {
        // From 30 with a delta of 90, t = 0.5 gives 75.
        m_target->setRotation(m_start + m_delta * t);
    }
}

} // namespace eng
