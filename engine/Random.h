#pragma once

#include <cstdint>

namespace Engine {

// The one random source of the game. Every draw goes through it so that tests and
// headless runs can seed it. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform integer in [0, n) for shuffles; 0 when n <= 0.
    static int Next(int n) { return Range(0, n); }
    // Raw 64-bit draw.
    static std::uint64_t NextU64();
};

}  // namespace Engine
