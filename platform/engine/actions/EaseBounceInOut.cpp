/*
 * Builds both halves from EaseBounceOut::bounce, flipped for the first and plain for the second,
 * each scaled to half the range.
 */
#include "platform/engine/actions/EaseBounceInOut.h"

#include "platform/engine/actions/EaseBounceOut.h"

namespace eng {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return createObject<EaseBounceInOut>(action); }

bool EaseBounceInOut::init(ActionInterval* action) { return initWithAction(action); }

EaseBounceInOut* EaseBounceInOut::clone() const { return EaseBounceInOut::create(getInnerAction()->clone()); }

ActionEase* EaseBounceInOut::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseBounceInOut::create(back);
}

float EaseBounceInOut::ease(float t) const
{
    // Each half stretches its t to 0..1 first. t = 0.25 gives (1 - 0.765625) / 2, about 0.117, and
    // t = 0.75 gives about 0.883.
    if (t < 0.5f) {
        return (1.0f - EaseBounceOut::bounce(1.0f - t * 2.0f)) * 0.5f;
    }
    return EaseBounceOut::bounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

} // namespace eng
