/*
 * Drives its child by seconds rather than by fraction: step hands dt to the child and, once the
 * child is done, stops it and starts it again with the surplus time. Its own duration is 0 and
 * isDone stays false, so it does not end by itself.
 */
#include "platform/engine/actions/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createObject<RepeatForever>(action); }

RepeatForever::RepeatForever() = default;

RepeatForever::~RepeatForever()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) {
        return false;
    }
    action->retain();
    m_inner = action;
    initWithDuration(0.0f);
    return true;
}

RepeatForever* RepeatForever::clone() const { return RepeatForever::create(m_inner->clone()); }

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* back = m_inner->reverse();
    return back ? RepeatForever::create(back) : nullptr;
}

bool RepeatForever::isDone() const { return false; }

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (m_target) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    const unsigned int run = getRunCount();
    m_inner->step(dt);
    while (getRunCount() == run && m_target && m_inner->isDone()) {
        // A 1-second child at 1.25 seconds leaves 0.25 for the next round. A dt that covers
        // several rounds keeps the loop going.
        const double left = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        if (getRunCount() != run || !m_target) {
            return;
        }
        m_inner->startWithTarget(m_target);
        // A child without duration could be done again after each step, so it gets no second step
        // in this frame.
        if (m_inner->getDuration() <= kTimeEpsilon) {
            return;
        }
        m_inner->step(static_cast<float>(left > 0.0 ? left : 0.0));
    }
}

ActionInterval* RepeatForever::getInnerAction() const { return m_inner; }

} // namespace eng
