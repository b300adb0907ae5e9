/*
 * Makes the target visible on update whatever the fraction, and does nothing without a target; the
 * reverse is a Hide.
 */
#include "platform/engine/actions/Show.h"

#include "platform/engine/actions/Hide.h"
#include "platform/engine/nodes/Node.h"

namespace eng {

Show* Show::create() { return createObject<Show>(); }

bool Show::init() { return true; }

Show* Show::clone() const { return Show::create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float)
{
    if (m_target) {
        m_target->setVisible(true);
    }
}

} // namespace eng
