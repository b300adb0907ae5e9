/*
 * Raises progress to the rate held by the base class, which clone passes on as it is.
 */
#include "platform/engine/actions/EaseIn.h"

#include <cmath>

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createObject<EaseIn>(action, rate); }

bool EaseIn::init(ActionInterval* action, float rate) { return initWithAction(action, rate); }

EaseIn* EaseIn::clone() const { return EaseIn::create(getInnerAction()->clone(), getRate()); }

ActionEase* EaseIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    // Inverting the rate keeps the class: rate 2 becomes 0.5, so t² turns into the square root of
    // t.
    return EaseIn::create(back, 1.0f / getRate());
}

float EaseIn::ease(float t) const { return std::pow(t, getRate()); }

} // namespace eng
