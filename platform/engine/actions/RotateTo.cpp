/*
 * Picks the shorter turn when the action starts and interpolates along it.
 */
#include "platform/engine/actions/RotateTo.h"

#include "platform/engine/nodes/Node.h"

#include <cmath>

namespace eng {

RotateTo* RotateTo::create(float duration, float angle) { return createObject<RotateTo>(duration, angle); }

bool RotateTo::init(float duration, float angle)
{
    initWithDuration(duration);
    m_end = angle;
    return true;
}

RotateTo* RotateTo::clone() const { return RotateTo::create(getDuration(), m_end); }

RotateTo* RotateTo::reverse() const { return nullptr; }

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10, -340
    // becomes 20.
    float delta = std::fmod(m_end - m_start, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    m_delta = delta;
}

void RotateTo::update(float t)
{
    if (m_target) {
        // The sum can end a full turn away, here at 370, hence m_end itself.
        m_target->setRotation(t >= 1.0f ? m_end : m_start + m_delta * t);
    }
}

} // namespace eng
