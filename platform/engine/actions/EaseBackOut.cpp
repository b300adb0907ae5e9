#include "platform/engine/actions/EaseBackOut.h"

#include <cmath>

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createObject<EaseBackOut>(action); }

bool EaseBackOut::init(ActionInterval* action) { return initWithAction(action); }

EaseBackOut* EaseBackOut::clone() const { return EaseBackOut::create(getInnerAction()->clone()); }

float EaseBackOut::ease(float t) const
{
    const float overshoot = 1.70158f;
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

} // namespace eng
