/*
 * Plays an inner action quickly at first and slower toward the end, by cubing the time that is
 * left.
 */
#include "platform/engine/actions/EaseCubicActionOut.h"

#include "platform/engine/actions/EaseCubicActionIn.h"

#include <cmath>

namespace eng {

EaseCubicActionOut* EaseCubicActionOut::create(ActionInterval* action)
{
    return createObject<EaseCubicActionOut>(action);
}

bool EaseCubicActionOut::init(ActionInterval* action) { return initWithAction(action); }

EaseCubicActionOut* EaseCubicActionOut::clone() const { return EaseCubicActionOut::create(getInnerAction()->clone()); }

ActionEase* EaseCubicActionOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        // An inner action without a reverse yields null here, so no ease is ever built around a
        // null action.
        return nullptr;
    }
    return EaseCubicActionIn::create(back);
}

float EaseCubicActionOut::ease(float t) const
{
    // At t = 0.5 the result is 1 - 0.125 = 0.875.
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

} // namespace eng
