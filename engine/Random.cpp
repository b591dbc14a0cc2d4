/*
 * All draws come from one lazily created 64-bit Mersenne Twister, so a call to Seed fixes the
 * sequence that the later integer and float draws take from it.
 */
#include "engine/Random.h"

#include <random>

namespace Engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

std::uint64_t Random::NextU64() { return Generator()(); }

float Random::Value() {
    // 24 bits give every float in [0, 1] on an even grid, 1 included.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both of its bounds, so Range(0, 3) is set up as 0 to 2.
    std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
