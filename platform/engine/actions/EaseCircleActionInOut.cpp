/*
 * Splits the time in two and runs a half-size arc in each part; the curve is its own mirror, so
 * the reverse keeps this class.
 */
#include "platform/engine/actions/EaseCircleActionInOut.h"

#include <algorithm>
#include <cmath>

namespace eng {

EaseCircleActionInOut* EaseCircleActionInOut::create(ActionInterval* action) { return createObject<EaseCircleActionInOut>(action); }

bool EaseCircleActionInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseCircleActionInOut* EaseCircleActionInOut::clone() const { return EaseCircleActionInOut::create(getInnerAction()->clone()); }

ActionEase* EaseCircleActionInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseCircleActionInOut::create(back);
}

float EaseCircleActionInOut::ease(float t) const
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        return -0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) - 1.0f);
    }
    // Shifts u to -1..0 so the second arc ends at 1. t = 0.3 gives 0.1 above, and t = 0.7 gives u
    // = -0.6 and 0.9.
    u -= 2.0f;
    return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
}

} // namespace eng
