/*
 * Plays an inner action with squared progress, so half the time covers a quarter of the way.
 */
#include "platform/engine/actions/EaseQuadraticActionIn.h"

#include "platform/engine/actions/EaseQuadraticActionOut.h"

#include <cmath>

namespace eng {

EaseQuadraticActionIn* EaseQuadraticActionIn::create(ActionInterval* action)
{
    return createObject<EaseQuadraticActionIn>(action);
}

bool EaseQuadraticActionIn::init(ActionInterval* action) { return initWithAction(action); }

EaseQuadraticActionIn* EaseQuadraticActionIn::clone() const
{
    // The copy is built around a clone of the inner action, not the one this ease holds.
    return EaseQuadraticActionIn::create(getInnerAction()->clone());
}

ActionEase* EaseQuadraticActionIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        // Null tells the caller that the inner action gave no reverse.
        return nullptr;
    }
    return EaseQuadraticActionOut::create(back);
}

float EaseQuadraticActionIn::ease(float t) const { return t * t; }

} // namespace eng
