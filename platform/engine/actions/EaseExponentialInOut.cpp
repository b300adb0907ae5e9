/*
 * Halves the exponential curve for each side of the midpoint; the sides mirror each other, so
 * reversing only reverses the inner action.
 */
#include "platform/engine/actions/EaseExponentialInOut.h"

#include <cmath>

namespace eng {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) { return createObject<EaseExponentialInOut>(action); }

bool EaseExponentialInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseExponentialInOut* EaseExponentialInOut::clone() const { return EaseExponentialInOut::create(getInnerAction()->clone()); }

ActionEase* EaseExponentialInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseExponentialInOut::create(back);
}

float EaseExponentialInOut::ease(float t) const
{
    if (t < 0.5f) {
        return 0.5f * std::pow(2.0f, 10.0f * (t * 2.0f - 1.0f));
    }
    // Starts at 0.5 * (2 - 1) = 0.5, where the first half leaves off. t = 0.75 gives 0.984375,
    // against 0.015625 at t = 0.25.
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t * 2.0f - 1.0f)));
}

} // namespace eng
