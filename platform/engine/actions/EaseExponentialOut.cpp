/*
 * Eases an inner action so that the distance left shrinks exponentially, and reverses into
 * EaseExponentialIn.
 */
#include "platform/engine/actions/EaseExponentialOut.h"

#include "platform/engine/actions/EaseExponentialIn.h"

#include <cmath>

namespace eng {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return createObject<EaseExponentialOut>(action);
}

bool EaseExponentialOut::init(ActionInterval* action) { return initWithAction(action); }

EaseExponentialOut* EaseExponentialOut::clone() const { return EaseExponentialOut::create(getInnerAction()->clone()); }

ActionEase* EaseExponentialOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseExponentialIn::create(back);
}

// What is left halves with each 0.1 of t: 0.5 at t = 0.1, 0.25 at 0.2 and 0.03125 at 0.5.
float EaseExponentialOut::ease(float t) const { return 1.0f - std::pow(2.0f, -10.0f * t); }

} // namespace eng
