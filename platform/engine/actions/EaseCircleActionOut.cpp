/*
 * Eases an inner action along a circular arc that flattens out as it reaches 1, with
 * EaseCircleActionIn as its reverse.
 */
#include "platform/engine/actions/EaseCircleActionOut.h"

#include "platform/engine/actions/EaseCircleActionIn.h"

#include <algorithm>
#include <cmath>

namespace eng {

EaseCircleActionOut* EaseCircleActionOut::create(ActionInterval* action) { return createObject<EaseCircleActionOut>(action); }

bool EaseCircleActionOut::init(ActionInterval* action) { return initWithAction(action); }

EaseCircleActionOut* EaseCircleActionOut::clone() const { return EaseCircleActionOut::create(getInnerAction()->clone()); }

ActionEase* EaseCircleActionOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseCircleActionIn::create(back);
}

float EaseCircleActionOut::ease(float t) const
{
    const float u = t - 1.0f;
    // t = 0.4 makes u = -0.6 and the result 0.8. Clamping at zero avoids the NaN a t outside 0..2
    // would cause.
    return std::sqrt(std::max(0.0f, 1.0f - u * u));
}

} // namespace eng
