/*
 * Holds the piecewise parabola behind the three bounce eases; EaseBounceIn and EaseBounceInOut
 * call it directly, so its end values matter to them as well.
 */
#include "platform/engine/actions/EaseBounceOut.h"

#include "platform/engine/actions/EaseBounceIn.h"

#include <cmath>

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createObject<EaseBounceOut>(action); }

bool EaseBounceOut::init(ActionInterval* action) { return initWithAction(action); }

EaseBounceOut* EaseBounceOut::clone() const { return EaseBounceOut::create(getInnerAction()->clone()); }

ActionEase* EaseBounceOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseBounceIn::create(back);
}

float EaseBounceOut::ease(float t) const { return bounce(t); }

float EaseBounceOut::bounce(float t)
{
    // 7.5625 is 2.75 squared, so this arc reaches 1 just at t = 1 / 2.75. The later arcs start and
    // end at 1 too, dipping to 0.75, 0.9375 and 0.984375.
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

} // namespace eng
