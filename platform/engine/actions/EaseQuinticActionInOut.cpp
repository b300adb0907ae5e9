/*
 * Eases a wrapped interval action in and out along one symmetric quintic curve, which is why
 * reverse returns the same class.
 */
#include "platform/engine/actions/EaseQuinticActionInOut.h"

namespace eng {

EaseQuinticActionInOut* EaseQuinticActionInOut::create(ActionInterval* action) { return createObject<EaseQuinticActionInOut>(action); }

bool EaseQuinticActionInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseQuinticActionInOut* EaseQuinticActionInOut::clone() const { return EaseQuinticActionInOut::create(getInnerAction()->clone()); }

ActionEase* EaseQuinticActionInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseQuinticActionInOut::create(back);
}

float EaseQuinticActionInOut::ease(float t) const
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * u * u * u;
    }
    // Shifts u from 1..2 to -1..0, where its fifth power is negative. At t = 0.75, u becomes -0.5
    // and the result is 0.984375.
    u -= 2.0f;
    return 0.5f * (u * u * u * u * u + 2.0f);
}

} // namespace eng
