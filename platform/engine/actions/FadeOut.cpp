/*
 * Fixes FadeTo's goal at 0. Unlike a plain FadeTo, it can be reversed, because the opposite goal
 * is known.
 */
#include "platform/engine/actions/FadeOut.h"

#include "platform/engine/actions/FadeIn.h"

namespace eng {

FadeOut* FadeOut::create(float duration) { return createObject<FadeOut>(duration); }

bool FadeOut::init(float duration) { return FadeTo::init(duration, 0); }

FadeOut* FadeOut::clone() const { return FadeOut::create(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

} // namespace eng
