/*
 * Interpolates both scale axes in a straight line from the values read at the start to the end
 * values. The start and end fields are shared with subclasses, which can replace the ends after
 * the base startWithTarget.
 */
#include "platform/engine/actions/ScaleTo.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return createObject<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(getDuration(), m_endX, m_endY); }

ScaleTo* ScaleTo::reverse() const { return nullptr; }

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!m_target) {
        return;
    }
    // The end values are set directly, so rounding cannot leave the scale slightly off.
    if (t >= 1.0f) {
        m_target->setScale(m_endX, m_endY);
        return;
    }
    // From 1 to 3, t = 0.25 gives 1.5.
    m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

} // namespace eng
