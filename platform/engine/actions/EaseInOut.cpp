/*
 * Applies the rate as a power on each half of the time, falling toward the middle from both ends.
 */
#include "platform/engine/actions/EaseInOut.h"

#include <cmath>

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return createObject<EaseInOut>(action, rate); }

bool EaseInOut::init(ActionInterval* action, float rate) { return initWithAction(action, rate); }

EaseInOut* EaseInOut::clone() const { return EaseInOut::create(getInnerAction()->clone(), getRate()); }

ActionEase* EaseInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    // The curve is symmetric about its midpoint, so the rate stays as it is. With rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    return EaseInOut::create(back, getRate());
}

float EaseInOut::ease(float t) const
{
    const float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * std::pow(u, getRate());
    }
    return 1.0f - 0.5f * std::pow(2.0f - u, getRate());
}

} // namespace eng
