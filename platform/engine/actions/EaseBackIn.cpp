/*
 * Runs an inner action along a cubic that dips below zero before rising to 1, and reverses into
 * EaseBackOut.
 */
#include "platform/engine/actions/EaseBackIn.h"

#include "platform/engine/actions/EaseBackOut.h"

namespace eng {

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createObject<EaseBackIn>(action); }

bool EaseBackIn::init(ActionInterval* action) { return initWithAction(action); }

EaseBackIn* EaseBackIn::clone() const { return EaseBackIn::create(getInnerAction()->clone()); }

ActionEase* EaseBackIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseBackOut::create(back);
}

float EaseBackIn::ease(float t) const
{
    const float overshoot = 1.70158f;
    // Negative while t is under about 0.63: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
    // -0.088.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

} // namespace eng
