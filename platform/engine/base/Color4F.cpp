/*
 * Converts between byte and float colours: bytes are divided by 255 on the way in, then clamped,
 * scaled and rounded on the way out.
 */
#include "platform/engine/base/Color4F.h"

#include <cmath>

namespace eng {

namespace {

unsigned char toByte(float channel)
{
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // Rounds rather than truncates: 0.5 gives 127.5 and so 128, and a byte divided by 255 comes
    // back as the same byte.
    return static_cast<unsigned char>(std::lround(clamped * 255.0f));
}

} // namespace

const Color4F Color4F::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4F Color4F::BLACK(0.0f, 0.0f, 0.0f, 1.0f);
const Color4F Color4F::RED(1.0f, 0.0f, 0.0f, 1.0f);
const Color4F Color4F::GREEN(0.0f, 1.0f, 0.0f, 1.0f);
const Color4F Color4F::BLUE(0.0f, 0.0f, 1.0f, 1.0f);
const Color4F Color4F::YELLOW(1.0f, 1.0f, 0.0f, 1.0f);
// Matches Color4B::GRAY, so toColor4B() gives 166 again.
const Color4F Color4F::GRAY(166.0f / 255.0f, 166.0f / 255.0f, 166.0f / 255.0f, 1.0f);

Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f)
{
}

// Only the colour bytes are scaled; alpha is already a float and is stored unclamped.
Color4F::Color4F(const Color3B& color, float alpha)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha)
{
}

Color4B Color4F::toColor4B() const { return Color4B(toByte(r), toByte(g), toByte(b), toByte(a)); }

} // namespace eng
