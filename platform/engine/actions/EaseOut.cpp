/*
 * Raises progress to one over the rate held by the base class, so a rate above 1 starts fast.
 */
#include "platform/engine/actions/EaseOut.h"

#include <cmath>

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createObject<EaseOut>(action, rate); }

bool EaseOut::init(ActionInterval* action, float rate) { return initWithAction(action, rate); }

EaseOut* EaseOut::clone() const { return EaseOut::create(getInnerAction()->clone(), getRate()); }

ActionEase* EaseOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    // Rate 2 becomes 0.5, and ease then uses the power 1 / 0.5 = 2, giving t².
    return EaseOut::create(back, 1.0f / getRate());
}

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / getRate()); }

} // namespace eng
