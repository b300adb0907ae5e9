/*
 * Turns a step into one update(1), whatever the frame time, and reports done until the next start.
 */
#include "platform/engine/actions/ActionInstant.h"

namespace eng {

ActionInstant* ActionInstant::reverse() const { return nullptr; }

bool ActionInstant::isDone() const { return m_done; }

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    // Set first, so a restart from inside update() leaves it false.
    m_done = true;
    update(1.0f);
}

} // namespace eng
