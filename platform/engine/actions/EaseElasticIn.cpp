/*
 * Eases an inner action with a sine wave whose size grows exponentially toward the end; the period
 * set in init carries over to clones and to the reversed EaseElasticOut.
 */
#include "platform/engine/actions/EaseElasticIn.h"

#include "platform/engine/actions/EaseElasticOut.h"

#include <cmath>

namespace eng {

namespace {
const float kPi = 3.14159265358979f;
} // namespace

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    return createObject<EaseElasticIn>(action, period);
}

bool EaseElasticIn::init(ActionInterval* action, float period)
{
    // ease divides by the period, so zero, a negative or NaN is replaced with 0.3.
    m_period = period > 0.0f ? period : 0.3f;
    return initWithAction(action);
}

EaseElasticIn* EaseElasticIn::clone() const { return EaseElasticIn::create(getInnerAction()->clone(), m_period); }

ActionEase* EaseElasticIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseElasticOut::create(back, m_period);
}

float EaseElasticIn::getPeriod() const { return m_period; }

float EaseElasticIn::ease(float t) const
{
    const float period = getPeriod();
    // A quarter period puts the sine at -1 when t = 1, so the result lands on exactly 1.
    const float shift = period / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * 2.0f * kPi / period);
}

} // namespace eng
