/*
 * Eases an inner action along a circular arc that gets steeper toward the end, with
 * EaseCircleActionOut as its reverse.
 */
#include "platform/engine/actions/EaseCircleActionIn.h"

#include "platform/engine/actions/EaseCircleActionOut.h"

#include <algorithm>
#include <cmath>

namespace eng {

EaseCircleActionIn* EaseCircleActionIn::create(ActionInterval* action) { return createObject<EaseCircleActionIn>(action); }

bool EaseCircleActionIn::init(ActionInterval* action) { return initWithAction(action); }

EaseCircleActionIn* EaseCircleActionIn::clone() const { return EaseCircleActionIn::create(getInnerAction()->clone()); }

ActionEase* EaseCircleActionIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseCircleActionOut::create(back);
}

float EaseCircleActionIn::ease(float t) const
{
    // The clamp keeps the root's argument from going negative when t passes 1, which would give
    // NaN. t = 0.6 gives 1 - 0.8 = 0.2.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

} // namespace eng
