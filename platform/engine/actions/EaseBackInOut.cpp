/*
 * Joins two half-size back curves at the midpoint, so progress leaves the 0 to 1 range near both
 * ends.
 */
#include "platform/engine/actions/EaseBackInOut.h"

namespace eng {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return createObject<EaseBackInOut>(action); }

bool EaseBackInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseBackInOut* EaseBackInOut::clone() const { return EaseBackInOut::create(getInnerAction()->clone()); }

ActionEase* EaseBackInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseBackInOut::create(back);
}

float EaseBackInOut::ease(float t) const
{
    const float overshoot = 1.70158f * 1.525f;
    float u = t * 2.0f;
    // Both branches give 0.5 at t = 0.5, so there is no jump. At t = 0.25 the result is about
    // -0.1, at 0.75 about 1.1.
    if (u < 1.0f) {
        return u * u * ((overshoot + 1.0f) * u - overshoot) / 2.0f;
    }
    u -= 2.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) / 2.0f + 1.0f;
}

} // namespace eng
