/*
 * Runs a growing sine wave up to the midpoint and a decaying one after it, both with the one
 * period, which clones and reversed actions keep.
 */
#include "platform/engine/actions/EaseElasticInOut.h"

#include <cmath>

namespace eng {

namespace {
const float kPi = 3.14159265358979f;
} // namespace

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return createObject<EaseElasticInOut>(action, period);
}

bool EaseElasticInOut::init(ActionInterval* action, float period)
{
    // Only a period above zero is kept, as ease divides by it.
    m_period = period > 0.0f ? period : 0.3f;
    return initWithAction(action);
}

EaseElasticInOut* EaseElasticInOut::clone() const { return EaseElasticInOut::create(getInnerAction()->clone(), m_period); }

ActionEase* EaseElasticInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseElasticInOut::create(back, m_period);
}

float EaseElasticInOut::getPeriod() const { return m_period; }

float EaseElasticInOut::ease(float t) const
{
    const float period = getPeriod();
    const float shift = period / 4.0f;
    // u goes from -1 to 1 and the sign picks the half. At u = 0 the quarter-period shift makes the
    // sine -1, so both formulas give 0.5 and the halves join.
    const float u = t * 2.0f - 1.0f;
    if (u < 0.0f) {
        return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * 2.0f * kPi / period);
    }
    return std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * 2.0f * kPi / period) * 0.5f + 1.0f;
}

} // namespace eng
