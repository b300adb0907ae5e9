/*
 * Plays one child action a fixed number of times inside a single interval. init sets the total
 * duration to the child's duration times the count; update turns the fraction t back into seconds
 * and works through the rounds that have ended by then. m_completed and m_innerRunning carry the
 * position from frame to frame, so startWithTarget resets them before the child starts.
 */
#include "platform/engine/actions/Repeat.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) { return createObject<Repeat>(action, times); }

Repeat::Repeat() = default;

Repeat::~Repeat()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times)
{
    if (!action) {
        return false;
    }
    action->retain();
    m_inner = action;
    m_times = times;
    initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return true;
}

Repeat* Repeat::clone() const { return Repeat::create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* back = m_inner->reverse();
    return back ? Repeat::create(back, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    if (m_times > 0) {
        m_innerRunning = true;
        m_inner->startWithTarget(target);
    }
}

void Repeat::stop()
{
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    const unsigned int run = getRunCount();
    const double round = m_inner->getDuration();
    const double time = static_cast<double>(t) * getDuration();
    while (m_target && m_completed < m_times) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
            if (getRunCount() != run) {
                return;
            }
        }
        const double roundEnd = round * (m_completed + 1);
        // A 2-second child run 3 times gets t = 0.5 as 3 seconds; with one round completed its
        // progress is (3 - 2) / 2 = 0.5. At t = 1 this branch is skipped, so rounding cannot leave
        // a round unfinished.
        if (t < 1.0f && (round <= 0.0 || time + kTimeEpsilon < roundEnd)) {
            if (round > 0.0) {
                const double progress = (time - round * m_completed) / round;
                m_inner->update(static_cast<float>(progress < 0.0 ? 0.0 : progress));
            }
            return;
        }
        m_inner->update(1.0f);
        if (getRunCount() != run) {
            return;
        }
        // The round is closed and counted before stop(), so a Repeat::stop() reached from inside
        // that call does not stop the child twice.
        m_innerRunning = false;
        ++m_completed;
        m_inner->stop();
        if (getRunCount() != run) {
            return;
        }
    }
}

FiniteTimeAction* Repeat::getInnerAction() const { return m_inner; }

unsigned int Repeat::getTimes() const { return m_times; }

} // namespace eng
