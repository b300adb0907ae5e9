/*
 * Turns factors into absolute end scales at each start and leaves the interpolation to ScaleTo.
 */
#include "platform/engine/actions/ScaleBy.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float scale) { return createObject<ScaleBy>(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return createObject<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY)
{
    // This stores the factors as end scales, which startWithTarget overwrites; m_byX and m_byY
    // keep them for clone, reverse and later starts.
    ScaleTo::init(duration, scaleX, scaleY);
    m_byX = scaleX;
    m_byY = scaleY;
    return true;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(getDuration(), m_byX, m_byY); }

ScaleBy* ScaleBy::reverse() const
{
    if (m_byX == 0.0f || m_byY == 0.0f) {
        return nullptr;
    }
    return ScaleBy::create(getDuration(), 1.0f / m_byX, 1.0f / m_byY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Needs the start scales read by the base call: 2 times 1.5 ends at 3.
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

} // namespace eng
