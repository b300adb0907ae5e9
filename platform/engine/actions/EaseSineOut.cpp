/*
 * Starts a wrapped interval action at full pace and brings it gently to rest. The reverse uses the
 * sine ease-in, provided the inner action can be reversed.
 */
#include "platform/engine/actions/EaseSineOut.h"

#include "platform/engine/actions/EaseSineIn.h"

#include <cmath>

namespace eng {

namespace {
const float kPi = 3.14159265358979f;
const float kHalfPi = kPi / 2.0f;
} // namespace

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createObject<EaseSineOut>(action); }

bool EaseSineOut::init(ActionInterval* action) { return initWithAction(action); }

EaseSineOut* EaseSineOut::clone() const { return EaseSineOut::create(getInnerAction()->clone()); }

ActionEase* EaseSineOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseSineIn::create(back);
}

// Only a quarter turn is used, so the value peaks at t = 1; t = 0.5 gives about 0.707.
float EaseSineOut::ease(float t) const { return std::sin(t * kHalfPi); }

} // namespace eng
