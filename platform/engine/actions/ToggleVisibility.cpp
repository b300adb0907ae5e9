/*
 * Flips the visibility the target has at the moment of the update, so a second update undoes the
 * first, and the reverse is simply another toggle.
 */
#include "platform/engine/actions/ToggleVisibility.h"

#include "platform/engine/nodes/Node.h"

namespace eng {

ToggleVisibility* ToggleVisibility::create() { return createObject<ToggleVisibility>(); }

bool ToggleVisibility::init() { return true; }

ToggleVisibility* ToggleVisibility::clone() const { return ToggleVisibility::create(); }

ToggleVisibility* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

void ToggleVisibility::update(float)
{
    if (m_target) {
        m_target->setVisible(!m_target->isVisible());
    }
}

} // namespace eng
