/*
 * Plays an inner action on two cubic halves that meet at 0.5, speeding up and then slowing down.
 */
#include "platform/engine/actions/EaseCubicActionInOut.h"

#include <cmath>

namespace eng {

EaseCubicActionInOut* EaseCubicActionInOut::create(ActionInterval* action)
{
    return createObject<EaseCubicActionInOut>(action);
}

bool EaseCubicActionInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseCubicActionInOut* EaseCubicActionInOut::clone() const
{
    return EaseCubicActionInOut::create(getInnerAction()->clone());
}

ActionEase* EaseCubicActionInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseCubicActionInOut::create(back);
}

float EaseCubicActionInOut::ease(float t) const
{
    if (t < 0.5f) {
        return 4.0f * t * t * t;
    }
    // u runs from 1 down to 0 over this half. t = 0.75 gives u = 0.5 and 1 - 0.0625 = 0.9375,
    // matching 0.0625 at t = 0.25.
    const float u = 2.0f - 2.0f * t;
    return 1.0f - 0.5f * u * u * u;
}

} // namespace eng
