/*
 * A plain value type that adds an alpha byte to the three colour channels. It can be built from
 * four bytes or from a Color3B plus alpha, and Color4F converts to and from it.
 */
#pragma once

#include "platform/engine/base/Color3B.h"

namespace eng {

// A colour with opacity, one byte per channel (a = 255 is opaque).
struct Color4B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;

    // Gives opaque white, from the member defaults.
    Color4B() = default;
    constexpr Color4B(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    constexpr Color4B(const Color3B& color, unsigned char alpha) : r(color.r), g(color.g), b(color.b), a(alpha) {}

    // Alpha counts too, so two colours that differ only in opacity are unequal.
    bool operator==(const Color4B& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4B& other) const { return !(*this == other); }

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B RED;
    static const Color4B GREEN;
    static const Color4B BLUE;
    static const Color4B YELLOW;
    static const Color4B GRAY;
};

} // namespace eng
