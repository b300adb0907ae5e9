/*
 * Eases an inner action with progress that doubles for each tenth of the time, and reverses into
 * EaseExponentialOut.
 */
#include "platform/engine/actions/EaseExponentialIn.h"

#include "platform/engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace eng {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) { return createObject<EaseExponentialIn>(action); }

bool EaseExponentialIn::init(ActionInterval* action) { return initWithAction(action); }

EaseExponentialIn* EaseExponentialIn::clone() const { return EaseExponentialIn::create(getInnerAction()->clone()); }

ActionEase* EaseExponentialIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseExponentialOut::create(back);
}

float EaseExponentialIn::ease(float t) const { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

} // namespace eng
