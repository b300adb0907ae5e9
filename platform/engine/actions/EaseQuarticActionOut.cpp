/*
 * Gives a wrapped interval action a steep start and a long, slow finish. Cloning wraps a fresh
 * copy of the inner action; reversing pairs its reverse with the quartic ease-in.
 */
#include "platform/engine/actions/EaseQuarticActionOut.h"

#include "platform/engine/actions/EaseQuarticActionIn.h"

#include <cmath>

namespace eng {

EaseQuarticActionOut* EaseQuarticActionOut::create(ActionInterval* action)
{
    return createObject<EaseQuarticActionOut>(action);
}

bool EaseQuarticActionOut::init(ActionInterval* action) { return initWithAction(action); }

EaseQuarticActionOut* EaseQuarticActionOut::clone() const
{
    return EaseQuarticActionOut::create(getInnerAction()->clone());
}

ActionEase* EaseQuarticActionOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseQuarticActionIn::create(back);
}

float EaseQuarticActionOut::ease(float t) const
{
    const float u = 1.0f - t;
    // At t = 0.5 this is 1 - 0.0625 = 0.9375, so most of the change comes early.
    return 1.0f - u * u * u * u;
}

} // namespace eng
