#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"

namespace eng {

// A colour with opacity, one float per channel in 0..1 (drawn shapes take it).
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Each byte over 255.
    explicit Color4F(const Color4B& color);
    explicit Color4F(const Color3B& color, float alpha = 1.0f);

    bool operator==(const Color4F& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4F& other) const { return !(*this == other); }
    // Each channel clamped to 0..1 and rounded to the nearest byte.
    Color4B toColor4B() const;

    static const Color4F WHITE;
    static const Color4F BLACK;
    static const Color4F RED;
    static const Color4F GREEN;
    static const Color4F BLUE;
    static const Color4F YELLOW;
    static const Color4F GRAY;
};

} // namespace eng
