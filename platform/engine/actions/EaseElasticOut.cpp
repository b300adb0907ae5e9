/*
 * Adds an exponentially shrinking sine wave to the end value 1; clone and reverse pass the period
 * on, so the waves keep their spacing.
 */
#include "platform/engine/actions/EaseElasticOut.h"

#include "platform/engine/actions/EaseElasticIn.h"

#include <cmath>

namespace eng {

namespace {
const float kPi = 3.14159265358979f;
} // namespace

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createObject<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    // Anything not above zero becomes 0.3, which keeps the division in ease valid.
    m_period = period > 0.0f ? period : 0.3f;
    return initWithAction(action);
}

EaseElasticOut* EaseElasticOut::clone() const { return EaseElasticOut::create(getInnerAction()->clone(), m_period); }

ActionEase* EaseElasticOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseElasticIn::create(back, m_period);
}

float EaseElasticOut::getPeriod() const { return m_period; }

float EaseElasticOut::ease(float t) const
{
    const float period = getPeriod();
    // The quarter-period shift starts the sine at -1, so t = 0 gives -1 + 1 = 0 and the action
    // begins without a jump.
    const float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * kPi / period) + 1.0f;
}

} // namespace eng
