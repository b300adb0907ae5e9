/*
 * Eases a wrapped interval action at both ends. The curve is symmetric about its midpoint, so
 * reversing needs no partner class: the reversed inner action gets this same ease.
 */
#include "platform/engine/actions/EaseQuarticActionInOut.h"

#include <cmath>

namespace eng {

EaseQuarticActionInOut* EaseQuarticActionInOut::create(ActionInterval* action)
{
    return createObject<EaseQuarticActionInOut>(action);
}

bool EaseQuarticActionInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseQuarticActionInOut* EaseQuarticActionInOut::clone() const
{
    return EaseQuarticActionInOut::create(getInnerAction()->clone());
}

ActionEase* EaseQuarticActionInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseQuarticActionInOut::create(back);
}

float EaseQuarticActionInOut::ease(float t) const
{
    if (t < 0.5f) {
        return 8.0f * t * t * t * t;
    }
    // u falls from 1 to 0 over this half. At t = 0.5 both branches give 0.5, so there is no jump.
    const float u = 2.0f - 2.0f * t;
    return 1.0f - 0.5f * u * u * u * u;
}

} // namespace eng
