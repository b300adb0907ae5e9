/*
 * Plays its children in order on one shared time line. init records where each child ends, and
 * update turns t into seconds, finishes the children whose end has passed and gives the current
 * one its own fraction. m_next and m_nextStarted hold the position between frames; startWithTarget
 * only resets them, and update starts each child when its turn comes.
 */
#include "platform/engine/actions/Sequence.h"

namespace eng {

namespace {

std::vector<FiniteTimeAction*> upToFirstNull(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            break;
        }
        kept.push_back(action);
    }
    return kept;
}

} // namespace

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    return createObject<Sequence>(upToFirstNull(actions));
}

Sequence::Sequence() = default;

Sequence::~Sequence()
{
    for (FiniteTimeAction* action : m_actions) {
        action->release();
    }
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    // Durations of 1, 0 and 2 seconds give ends of 1, 1 and 3; the sum is kept in double to limit
    // rounding over many children.
    double end = 0.0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_actions.push_back(action);
        end += action->getDuration();
        m_ends.push_back(end);
    }
    initWithDuration(static_cast<float>(end));
    return true;
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : m_actions) {
        copies.push_back(action->clone());
    }
    return Sequence::createWithVector(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) {
            return nullptr;
        }
        reversed.push_back(back);
    }
    return Sequence::createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_next = 0;
    m_nextStarted = false;
}

void Sequence::stop()
{
    // At most the child at m_next is running, because update stops a child once it is finished.
    if (m_next < m_actions.size() && m_nextStarted) {
        m_nextStarted = false;
        m_actions[m_next]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const unsigned int run = getRunCount();
    const double time = static_cast<double>(t) * getDuration();
    while (m_target && m_next < m_actions.size()) {
        FiniteTimeAction* child = m_actions[m_next];
        if (!m_nextStarted) {
            m_nextStarted = true;
            child->startWithTarget(m_target);
        }
        const double end = m_ends[m_next];
        const double duration = child->getDuration();
        if (t < 1.0f && time + kTimeEpsilon < end) {
            // A 2-second child that ends at 3 has progress (2 - 1) / 2 = 0.5 at second 2. The
            // value can fall just below 0 because the child before it may finish up to
            // kTimeEpsilon early, so it is held at 0.
            const double progress = duration > 0.0 ? (time - (end - duration)) / duration : 1.0;
            child->update(static_cast<float>(progress < 0.0 ? 0.0 : progress));
            return;
        }
        // The child's end has come: finish it and go on with the next one.
        child->update(1.0f);
        // The child's callbacks may have ended or restarted this run, and then m_next must not be
        // moved.
        if (getRunCount() != run) {
            return;
        }
        // Moved on before stop(), so a nested Sequence::stop() does not stop this child again.
        m_nextStarted = false;
        ++m_next;
        child->stop();
        if (getRunCount() != run) {
            return;
        }
    }
}

const std::vector<FiniteTimeAction*>& Sequence::getActions() const { return m_actions; }

} // namespace eng
