/*
 * Holds a wrapped interval action back at first, then speeds it up sharply. Its reverse is built
 * from the inner action's reverse and the quintic ease-out.
 */
#include "platform/engine/actions/EaseQuinticActionIn.h"

#include "platform/engine/actions/EaseQuinticActionOut.h"

namespace eng {

EaseQuinticActionIn* EaseQuinticActionIn::create(ActionInterval* action) { return createObject<EaseQuinticActionIn>(action); }

bool EaseQuinticActionIn::init(ActionInterval* action) { return initWithAction(action); }

EaseQuinticActionIn* EaseQuinticActionIn::clone() const { return EaseQuinticActionIn::create(getInnerAction()->clone()); }

ActionEase* EaseQuinticActionIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // Without a reversed inner action there is no reversed ease either.
    if (!back) {
        return nullptr;
    }
    return EaseQuinticActionOut::create(back);
}

float EaseQuinticActionIn::ease(float t) const
{
    // Halfway through, progress is just 0.03125.
    return t * t * t * t * t;
}

} // namespace eng
