/*
 * Plain width and height pair whose arithmetic returns new values and leaves the operands alone;
 * no range is enforced, so differences can be negative.
 */
#pragma once

namespace eng {

// A width and height in design units (or pixels where a function says so).
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    // Compares floats exactly, so two sizes that differ only by a rounding error are unequal.
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
    Size operator+(const Size& other) const { return Size(width + other.width, height + other.height); }
    Size operator-(const Size& other) const { return Size(width - other.width, height - other.height); }
    Size operator*(float scale) const { return Size(width * scale, height * scale); }
    Size operator/(float divisor) const { return Size(width / divisor, height / divisor); }

    static const Size ZERO;
};

} // namespace eng
