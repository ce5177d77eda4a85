/*
 * Plain value types for 2D vectors, positions with depth and colours, with the small functions
 * that combine and blend them. Operators return new values, except the compound assignments, which
 * change the vector in place. Inputs are not range-checked, so callers keep divisors non-zero and
 * blend factors within 0..1 where that matters.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// 2D vector in world units (or pixels, where a field says so).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when comparing distances: (3, 4) gives 25, to be held against a
    // squared radius.
    constexpr float lengthSquared() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // The zero vector stays zero, where dividing would give NaN; (3, 4) becomes about (0.6,
        // 0.8).
        return l > 0.0f ? Vec2{x / l, y / l} : Vec2{};
    }
    /// Rotates by an angle in degrees, counter-clockwise.
    Vec2 rotated(float degrees) const;
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counter-clockwise from a with y up: (1, 0) and (0, 1) give 1. Parallel
// vectors give zero.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Position with a depth; z only orders drawing and is ignored by physics.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with depth 0.
    constexpr Vec3(Vec2 v, float az = 0.0f) : x(v.x), y(v.y), z(az) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// Colour with float channels 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    /// From 0..255 channels, as art tables write them.
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        // The float divisor matters: integer division would turn channels from 0 to 254 into 0.
        // Values are not clamped, so 510 gives 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

constexpr float clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float lerp(float a, float b, float t) {
    // t is not limited: lerp(10, 20, 1.5) gives 25.
    return a + (b - a) * t;
}
/// Eases 0..1 in and out: slow at both ends, no jump in speed.
constexpr float smoothstep(float t) {
    // 0.25 gives 0.15625 and 0.5 gives 0.5. t must already lie in 0..1, as 2 would give -4.
    return t * t * (3.0f - 2.0f * t);
}
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

} // namespace engine
