/*
 * Eases an inner action with a cubic that passes 1 and then settles on it; reversing hands over to
 * EaseBackIn.
 */
#include "platform/engine/actions/EaseBackOut.h"

#include "platform/engine/actions/EaseBackIn.h"

#include <cmath>

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createObject<EaseBackOut>(action); }

bool EaseBackOut::init(ActionInterval* action) { return initWithAction(action); }

EaseBackOut* EaseBackOut::clone() const { return EaseBackOut::create(getInnerAction()->clone()); }

ActionEase* EaseBackOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseBackIn::create(back);
}

float EaseBackOut::ease(float t) const
{
    const float overshoot = 1.70158f;
    // Measuring from the end makes u zero at t = 1, which leaves exactly 1. At t = 0.5, u is -0.5
    // and the result about 1.088.
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

} // namespace eng
