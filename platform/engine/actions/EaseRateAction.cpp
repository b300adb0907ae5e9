/*
 * Stores the rate that derived eases can read through getRate, leaving the inner action to
 * ActionEase.
 */
#include "platform/engine/actions/EaseRateAction.h"

namespace eng {

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    m_rate = rate;
    return ActionEase::initWithAction(action);
}

float EaseRateAction::getRate() const { return m_rate; }

void EaseRateAction::setRate(float rate) { m_rate = rate; }

} // namespace eng
