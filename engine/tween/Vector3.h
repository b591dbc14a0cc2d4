/*
 * Three floats with component-by-component operators, on which the interpolation at the end is
 * built; equality is exact, with no tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace Engine::Tween {

// A 3D value the tweens can drive (positions, scales, rotations in degrees).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Unclamped: t = 1.5 between (0, 0, 0) and (10, 0, 0) gives (15, 0, 0).
constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

}  // namespace Engine::Tween
