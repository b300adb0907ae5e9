/*
 * Binds an action to its node, holds its tag and counts starts and stops; by default it is done at
 * once and changes nothing.
 */
#include "platform/engine/actions/Action.h"

namespace eng {

Action* Action::reverse() const { return nullptr; }

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target)
{
    m_originalTarget = target;
    m_target = target;
    ++m_runCount;
}

void Action::stop()
{
    m_target = nullptr;
    // Counting stops too means that a stop followed by a restart still shows as a change of two,
    // although m_target is set again.
    ++m_runCount;
}

void Action::step(float) {}

void Action::update(float) {}

Node* Action::getTarget() const { return m_target; }

void Action::setTarget(Node* target) { m_target = target; }

Node* Action::getOriginalTarget() const { return m_originalTarget; }

int Action::getTag() const { return m_tag; }

void Action::setTag(int tag) { m_tag = tag; }

unsigned int Action::getRunCount() const { return m_runCount; }

} // namespace eng
