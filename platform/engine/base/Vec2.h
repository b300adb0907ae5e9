#pragma once

namespace eng {

// A point or offset in design coordinates (y up, origin bottom-left).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vec2& other) const { return !(*this == other); }
    Vec2 operator+(const Vec2& other) const { return Vec2(x + other.x, y + other.y); }
    Vec2 operator-(const Vec2& other) const { return Vec2(x - other.x, y - other.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float scale) const { return Vec2(x * scale, y * scale); }
    Vec2 operator/(float divisor) const { return Vec2(x / divisor, y / divisor); }
    Vec2& operator+=(const Vec2& other);
    Vec2& operator-=(const Vec2& other);
    Vec2& operator*=(float scale);

    // Euclidean length of the vector.
    float getLength() const;
    // Distance between this point and another.
    float getDistance(const Vec2& other) const;
    float dot(const Vec2& other) const;
    // The z of the 3D cross product: positive when other lies anticlockwise.
    float cross(const Vec2& other) const;
    // Direction of the vector in radians from the x axis, anticlockwise
    // positive (atan2).
    float getAngle() const;
    // The vector scaled to length 1; a zero vector stays zero.
    Vec2 getNormalized() const;
    // Unsigned angle between two vectors in radians (0..pi); 0 when either is
    // zero.
    static float angle(const Vec2& first, const Vec2& second);

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;      // (0.5, 0.5)
    static const Vec2 ANCHOR_BOTTOM_LEFT; // (0, 0)
};

} // namespace eng
