/*
 * Sums frame times into progress for update(), which gets exactly 1 on the step that finishes the
 * action.
 */
#include "platform/engine/actions/ActionInterval.h"

namespace eng {

ActionInterval* ActionInterval::reverse() const { return nullptr; }

bool ActionInterval::initWithDuration(float duration)
{
    setDuration(duration);
    return true;
}

bool ActionInterval::isDone() const { return m_done; }

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_done = false;
}

void ActionInterval::step(float dt)
{
    if (dt > 0.0f) {
        m_elapsed += dt;
    }
    const double duration = getDuration();
    // A zero duration is done on its first step and never reaches the division below. With
    // duration 0.5, an elapsed 0.499995 already counts as the end.
    m_done = duration <= 0.0 || m_elapsed + kTimeEpsilon >= duration;
    update(m_done ? 1.0f : static_cast<float>(m_elapsed / duration));
}

double ActionInterval::getElapsed() const { return m_elapsed; }

} // namespace eng
