/*
 * Gets its curve by flipping EaseBounceOut::bounce in both time and value, so a change to that
 * function changes this ease too.
 */
#include "platform/engine/actions/EaseBounceIn.h"

#include "platform/engine/actions/EaseBounceOut.h"

namespace eng {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return createObject<EaseBounceIn>(action); }

bool EaseBounceIn::init(ActionInterval* action) { return initWithAction(action); }

EaseBounceIn* EaseBounceIn::clone() const { return EaseBounceIn::create(getInnerAction()->clone()); }

ActionEase* EaseBounceIn::reverse() const
{
    ActionInterval* back = getInnerAction()->reverse();
    if (!back) {
        return nullptr;
    }
    return EaseBounceOut::create(back);
}

float EaseBounceIn::ease(float t) const
{
    // t = 0.5 gives 1 - bounce(0.5) = 1 - 0.765625 = 0.234375.
    return 1.0f - EaseBounceOut::bounce(1.0f - t);
}

} // namespace eng
