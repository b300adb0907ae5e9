#include "platform/engine/actions/ActionEase.h"

namespace eng {

ActionEase::ActionEase() = default;

ActionEase::~ActionEase()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) {
        return false;
    }
    action->retain();
    m_inner = action;
    initWithDuration(action->getDuration());
    return true;
}

ActionEase* ActionEase::reverse() const { return nullptr; }

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    if (m_target) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The ends are exact; between them an outer ease's overshoot (t above 1
    // or below 0) goes through the curve, as nested eases expect.
    if (t == 1.0f || t == 0.0f) {
        m_inner->update(t);
    } else {
        m_inner->update(ease(t));
    }
}

ActionInterval* ActionEase::getInnerAction() const { return m_inner; }

} // namespace eng
