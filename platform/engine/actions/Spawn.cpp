/*
 * Plays its children side by side, each on its own duration, within an interval as long as the
 * longest. startWithTarget starts them, update gives each running child its own fraction and stops
 * it when its time is up, and stop ends those still running. m_running has one flag per child, at
 * the same index as in m_actions, so a finished child gets no more calls until the next start.
 */
#include "platform/engine/actions/Spawn.h"

namespace eng {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> kept;
    // The list ends at the first null, so children after it are dropped.
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            break;
        }
        kept.push_back(action);
    }
    return createObject<Spawn>(kept);
}

Spawn::Spawn() = default;

Spawn::~Spawn()
{
    for (FiniteTimeAction* action : m_actions) {
        action->release();
    }
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_actions.push_back(action);
        if (action->getDuration() > longest) {
            longest = action->getDuration();
        }
    }
    m_running.assign(m_actions.size(), false);
    initWithDuration(longest);
    return true;
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : m_actions) {
        copies.push_back(action->clone());
    }
    return Spawn::createWithVector(copies);
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const FiniteTimeAction* action : m_actions) {
        FiniteTimeAction* back = action->reverse();
        if (!back) {
            return nullptr;
        }
        reversed.push_back(back);
    }
    return Spawn::createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const unsigned int run = getRunCount();
    // If starting a child changes the run count, the children after it are not started by this
    // pass.
    for (std::size_t i = 0; i < m_actions.size() && getRunCount() == run; ++i) {
        // Flagged before the call, so a stop() made while the child starts reaches it too.
        m_running[i] = true;
        m_actions[i]->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_running[i]) {
            m_running[i] = false;
            m_actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const unsigned int run = getRunCount();
    const double time = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_target || getRunCount() != run) {
            return;
        }
        if (!m_running[i]) {
            continue;
        }
        FiniteTimeAction* child = m_actions[i];
        const double duration = child->getDuration();
        // In a 4-second spawn, a 1-second child gets 0.5 at t = 0.125, and update(1) with stop()
        // at t = 0.25. At t = 1 the test fails for each child still running, so none is left over.
        if (t < 1.0f && time + kTimeEpsilon < duration) {
            child->update(static_cast<float>(time / duration));
            continue;
        }
        child->update(1.0f);
        if (getRunCount() != run) {
            return;
        }
        // Cleared before stop(), so a nested Spawn::stop() skips this child.
        m_running[i] = false;
        child->stop();
    }
}

const std::vector<FiniteTimeAction*>& Spawn::getActions() const { return m_actions; }

} // namespace eng
