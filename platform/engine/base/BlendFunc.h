#pragma once

#include <string>

namespace eng {

using GLenum = unsigned int;

// The blending factors of the GL, by their GL values, so that code written
// for the real engine reads the same. Headless: they are only recorded.
constexpr GLenum GL_ZERO = 0;
constexpr GLenum GL_ONE = 1;
constexpr GLenum GL_SRC_COLOR = 0x0300;
constexpr GLenum GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr GLenum GL_SRC_ALPHA = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum GL_DST_ALPHA = 0x0304;
constexpr GLenum GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr GLenum GL_DST_COLOR = 0x0306;
constexpr GLenum GL_ONE_MINUS_DST_COLOR = 0x0307;

// How a node's pixels would mix with what lies below: source and destination
// factors.
struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
    bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    // "additive", "premultiplied", "alpha", "disable", or "src/dst" in hex
    // for any other pair (dumps and draw lists).
    std::string describe() const;

    // {GL_ONE, GL_ZERO}: no blending.
    static const BlendFunc DISABLE;
    // {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}: textures with premultiplied alpha, the
    // default of sprites.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // {GL_SRC_ALPHA, GL_ONE}: lights add up.
    static const BlendFunc ADDITIVE;
};

} // namespace eng
