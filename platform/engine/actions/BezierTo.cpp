/*
 * Converts parent positions into offsets from the node's start, then lets BezierBy do the moving.
 */
#include "platform/engine/actions/BezierTo.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    return createObject<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config)
{
    BezierBy::init(duration, config);
    // Kept unchanged because each start overwrites m_config; clones and restarts need the original
    // positions.
    m_toConfig = config;
    return true;
}

BezierTo* BezierTo::clone() const { return BezierTo::create(getDuration(), m_toConfig); }

BezierTo* BezierTo::reverse() const { return nullptr; }

void BezierTo::startWithTarget(Node* target)
{
    // Must run first: it records the m_start subtracted below.
    BezierBy::startWithTarget(target);
    m_config.controlPoint_1 = m_toConfig.controlPoint_1 - m_start;
    m_config.controlPoint_2 = m_toConfig.controlPoint_2 - m_start;
    m_config.endPosition = m_toConfig.endPosition - m_start;
}

void BezierTo::update(float t)
{
    if (m_target && t >= 1.0f) {
        // Sets the end point directly, free of rounding from subtracting and re-adding m_start; an
        // overshoot above 1 stays here too.
        m_target->setPosition(m_toConfig.endPosition);
        return;
    }
    BezierBy::update(t);
}

} // namespace eng
