/*
 * A plain value type for colours without opacity, compared channel by channel; Color4B and Color4F
 * both build on it.
 */
#pragma once

namespace eng {

// An opaque colour, one byte per channel.
struct Color3B {
    // The defaults make a default-constructed colour white.
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;

    Color3B() = default;
    constexpr Color3B(unsigned char red, unsigned char green, unsigned char blue) : r(red), g(green), b(blue) {}

    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }

    // Only declared here, since the type is incomplete inside its own body; each constant needs
    // one definition in a source file.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B MAGENTA;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

} // namespace eng
