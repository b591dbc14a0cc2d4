#pragma once

#include <iterator>
#include <limits>
#include <type_traits>

#include "engine/Random.h"

namespace GameFramework {

class MathUtility {
public:
    // a + b, stopping at the ends of int instead of overflowing (stored counts can be anything).
    static constexpr int SaturatingAdd(int a, int b) {
        int sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }

    // a × b, stopping at the ends of int instead of overflowing.
    static constexpr int SaturatingMultiply(int a, int b) {
        int product = 0;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }

    // `values` is a sequence of (value, weight) pairs; returns a value at random with a chance
    // proportional to its weight. Pairs of weight 0 are never chosen; when no pair is chosen
    // (all weights 0, or none) the default value comes back.
    template <typename Pairs>
    static auto GetRandomValueWithWeight(const Pairs& values) {
        return GetRandomValueWithWeight(values, Engine::Random::Value());
    }

    // The same with the uniform draw r in [0, 1] given.
    template <typename Pairs>
    static auto GetRandomValueWithWeight(const Pairs& values, float r) {
        using Value = std::remove_cvref_t<decltype(std::begin(values)->first)>;
        float total = 0;
        for (const auto& pair : values) total += pair.second;
        float target = total * r;
        float sum = 0;
        for (const auto& pair : values) {
            if (pair.second == 0) continue;
            sum += pair.second;
            if (target <= sum) return Value(pair.first);
        }
        return Value{};
    }
};

}  // namespace GameFramework
