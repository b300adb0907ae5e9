/*
 * Turns off a node's visible flag in a single update, leaving its opacity alone; without a target
 * it does nothing.
 */
#include "platform/engine/actions/Hide.h"

#include "platform/engine/nodes/Node.h"
#include "platform/engine/actions/Show.h"

namespace eng {

Hide* Hide::create() { return createObject<Hide>(); }

bool Hide::init() { return true; }

Hide* Hide::clone() const { return Hide::create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float)
{
    if (m_target) {
        m_target->setVisible(false);
    }
}

} // namespace eng
