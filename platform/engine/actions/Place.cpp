/*
 * Sets an absolute position in one update, ignoring progress and where the node stood; with no
 * target it does nothing.
 */
#include "platform/engine/actions/Place.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return createObject<Place>(position); }

bool Place::init(const Vec2& position)
{
    m_position = position;
    return true;
}

Place* Place::clone() const { return Place::create(m_position); }

void Place::update(float)
{
    if (m_target) {
        m_target->setPosition(m_position);
    }
}

} // namespace eng
