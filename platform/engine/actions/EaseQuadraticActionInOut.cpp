/*
 * Plays an inner action on two parabolas that meet at 0.5, the second being the first turned end
 * for end.
 */
#include "platform/engine/actions/EaseQuadraticActionInOut.h"

#include <cmath>

namespace eng {

EaseQuadraticActionInOut* EaseQuadraticActionInOut::create(ActionInterval* action)
{
    return createObject<EaseQuadraticActionInOut>(action);
}

bool EaseQuadraticActionInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseQuadraticActionInOut* EaseQuadraticActionInOut::clone() const
{
    return EaseQuadraticActionInOut::create(getInnerAction()->clone());
}

ActionEase* EaseQuadraticActionInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    // That symmetry lets the same class serve for the way back.
    return EaseQuadraticActionInOut::create(back);
}

float EaseQuadraticActionInOut::ease(float t) const
{
    if (t < 0.5f) {
        return 2.0f * t * t;
    }
    // u is twice the time left: t = 0.75 gives 0.5 and 1 - 0.125 = 0.875.
    const float u = 2.0f - 2.0f * t;
    return 1.0f - 0.5f * u * u;
}

} // namespace eng
