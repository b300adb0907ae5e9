/*
 * Starts a wrapped interval action slowly along a quarter cosine. Reversing it moves to the sine
 * ease-out, since 1 - sin((1 - t)π/2) equals this curve.
 */
#include "platform/engine/actions/EaseSineIn.h"

#include "platform/engine/actions/EaseSineOut.h"

#include <cmath>

namespace eng {

namespace {
const float kPi = 3.14159265358979f;
const float kHalfPi = kPi / 2.0f;
} // namespace

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createObject<EaseSineIn>(action); }

bool EaseSineIn::init(ActionInterval* action) { return initWithAction(action); }

EaseSineIn* EaseSineIn::clone() const { return EaseSineIn::create(getInnerAction()->clone()); }

ActionEase* EaseSineIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    // Null means the inner action cannot be reversed.
    if (!back) {
        return nullptr;
    }
    return EaseSineOut::create(back);
}

// Progress at t = 0.5 is about 0.293.
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kHalfPi); }

} // namespace eng
