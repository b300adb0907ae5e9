/*
 * Fixes FadeTo's goal at 255; the fade begins at the opacity the node has on starting, not
 * necessarily at 0.
 */
#include "platform/engine/actions/FadeIn.h"

#include "platform/engine/actions/FadeOut.h"

namespace eng {

FadeIn* FadeIn::create(float duration) { return createObject<FadeIn>(duration); }

bool FadeIn::init(float duration) { return FadeTo::init(duration, 255); }

FadeIn* FadeIn::clone() const { return FadeIn::create(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

} // namespace eng
