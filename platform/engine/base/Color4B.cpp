/*
 * Defines the shared byte colours, all opaque. Their constexpr constructor lets them be set before
 * any dynamic initialisation runs.
 */
#include "platform/engine/base/Color4B.h"

namespace eng {

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

} // namespace eng
