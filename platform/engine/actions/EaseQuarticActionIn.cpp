/*
 * Gives a wrapped interval action a very slow start and a steep finish. A reversed copy uses the
 * quartic ease-out, which retraces the same values backwards.
 */
#include "platform/engine/actions/EaseQuarticActionIn.h"

#include "platform/engine/actions/EaseQuarticActionOut.h"

#include <cmath>

namespace eng {

EaseQuarticActionIn* EaseQuarticActionIn::create(ActionInterval* action)
{
    return createObject<EaseQuarticActionIn>(action);
}

bool EaseQuarticActionIn::init(ActionInterval* action) { return initWithAction(action); }

EaseQuarticActionIn* EaseQuarticActionIn::clone() const
{
    return EaseQuarticActionIn::create(getInnerAction()->clone());
}

ActionEase* EaseQuarticActionIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // An inner action such as MoveTo has no reverse; null is passed on.
    if (!back) {
        return nullptr;
    }
    return EaseQuarticActionOut::create(back);
}

// Halfway through, progress is only 0.0625.
float EaseQuarticActionIn::ease(float t) const { return t * t * t * t; }

} // namespace eng
