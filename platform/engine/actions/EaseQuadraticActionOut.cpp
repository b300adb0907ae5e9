/*
 * Gives a wrapped interval action a fast start and a slow finish. Reversing it swaps to the
 * ease-in class, because flipping this curve in time and value yields t².
 */
#include "platform/engine/actions/EaseQuadraticActionOut.h"

#include "platform/engine/actions/EaseQuadraticActionIn.h"

#include <cmath>

namespace eng {

EaseQuadraticActionOut* EaseQuadraticActionOut::create(ActionInterval* action)
{
    return createObject<EaseQuadraticActionOut>(action);
}

bool EaseQuadraticActionOut::init(ActionInterval* action) { return initWithAction(action); }

EaseQuadraticActionOut* EaseQuadraticActionOut::clone() const
{
    return EaseQuadraticActionOut::create(getInnerAction()->clone());
}

ActionEase* EaseQuadraticActionOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // Some actions return null from reverse, so there is nothing to wrap.
    if (!back) {
        return nullptr;
    }
    return EaseQuadraticActionIn::create(back);
}

float EaseQuadraticActionOut::ease(float t) const
{
    const float u = 1.0f - t;
    // At t = 0.5, u is 0.5 and the result 0.75.
    return 1.0f - u * u;
}

} // namespace eng
