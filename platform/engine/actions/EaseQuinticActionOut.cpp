/*
 * Rushes a wrapped interval action forward, then settles it gently. Reversing hands the inner
 * action's reverse to the quintic ease-in, or gives null if there is none.
 */
#include "platform/engine/actions/EaseQuinticActionOut.h"

#include "platform/engine/actions/EaseQuinticActionIn.h"

namespace eng {

EaseQuinticActionOut* EaseQuinticActionOut::create(ActionInterval* action) { return createObject<EaseQuinticActionOut>(action); }

bool EaseQuinticActionOut::init(ActionInterval* action) { return initWithAction(action); }

EaseQuinticActionOut* EaseQuinticActionOut::clone() const { return EaseQuinticActionOut::create(getInnerAction()->clone()); }

ActionEase* EaseQuinticActionOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseQuinticActionIn::create(back);
}

float EaseQuinticActionOut::ease(float t) const
{
    // u runs from -1 to 0, and the odd power keeps its sign: t = 0.5 gives 0.96875.
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}

} // namespace eng
