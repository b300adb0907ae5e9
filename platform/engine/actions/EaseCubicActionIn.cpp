/*
 * Plays an inner action with cubed progress, so half the time covers only an eighth of the way.
 */
#include "platform/engine/actions/EaseCubicActionIn.h"

#include "platform/engine/actions/EaseCubicActionOut.h"

#include <cmath>

namespace eng {

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) { return createObject<EaseCubicActionIn>(action); }

bool EaseCubicActionIn::init(ActionInterval* action) { return initWithAction(action); }

EaseCubicActionIn* EaseCubicActionIn::clone() const { return EaseCubicActionIn::create(getInnerAction()->clone()); }

ActionEase* EaseCubicActionIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    // 1 - (1 - t)³ is this curve turned end for end, so the reversed action retraces the same
    // progress backwards.
    return EaseCubicActionOut::create(back);
}

float EaseCubicActionIn::ease(float t) const { return t * t * t; }

} // namespace eng
