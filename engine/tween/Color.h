#pragma once

namespace Engine::Tween {

// An RGBA colour with float channels, nominally in [0, 1]; tweens do not clamp
// (an overshooting ease may leave the range for a moment).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

}  // namespace Engine::Tween
