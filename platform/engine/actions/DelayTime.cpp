/*
 * Lets its duration pass without touching the node: ActionInterval::step keeps the time, and
 * update() has nothing to apply.
 */
#include "platform/engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return createObject<DelayTime>(duration); }

bool DelayTime::init(float duration) { return initWithDuration(duration); }

DelayTime* DelayTime::clone() const { return DelayTime::create(getDuration()); }

DelayTime* DelayTime::reverse() const { return DelayTime::create(getDuration()); }

void DelayTime::update(float) {}

} // namespace eng
