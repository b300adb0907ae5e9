/*
 * Slows a wrapped interval action at its start and end. The curve has point symmetry around (0.5,
 * 0.5), so the reverse keeps this class.
 */
#include "platform/engine/actions/EaseSineInOut.h"

#include <cmath>

namespace eng {

namespace {
const float kPi = 3.14159265358979f;
} // namespace

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createObject<EaseSineInOut>(action); }

bool EaseSineInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseSineInOut* EaseSineInOut::clone() const { return EaseSineInOut::create(getInnerAction()->clone()); }

ActionEase* EaseSineInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseSineInOut::create(back);
}

// The cosine falls from 1 to -1, giving 0 to 1; t = 0.25 yields about 0.146.
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

} // namespace eng
