/*
 * Gives vectors bounds-checked reads, plain swaps and an in-place shuffle. The reference overloads
 * forward to the pointer ones, so the null and range test sits in a single CheckIndex. Both
 * shuffles run the same loop and differ just in where the random numbers come from.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace FrameworkTools {

// Index checks, safe reads, swaps and shuffles of lists. A missing list is a null pointer.
class ListExtension {
public:
    template <class T>
    static bool CheckIndex(const std::vector<T>* list, int index) {
        return list != nullptr && index >= 0 && static_cast<std::size_t>(index) < list->size();
    }
    template <class T>
    static bool CheckIndex(const std::vector<T>& list, int index) { return CheckIndex(&list, index); }

    // A failed check overwrites the caller's value with a default T, so an earlier value does not
    // survive a miss.
    template <class T>
    static bool TryGetValue(const std::vector<T>* list, int index, T& value) {
        if (!CheckIndex(list, index)) {
            value = T{};
            return false;
        }
        value = (*list)[static_cast<std::size_t>(index)];
        return true;
    }
    template <class T>
    static bool TryGetValue(const std::vector<T>& list, int index, T& value) { return TryGetValue(&list, index, value); }

    // Both indexes must already be valid, since nothing is checked here.
    template <class T>
    static void Swap(std::vector<T>& list, int index1, int index2) {
        if (index1 == index2) return;
        using std::swap;
        swap(list[static_cast<std::size_t>(index1)], list[static_cast<std::size_t>(index2)]);
    }

    // Fisher-Yates from the end; `random.Next(n)` gives 0 <= k < n.
    template <class T, class RandomSource>
    static void Shuffle(std::vector<T>& list, RandomSource& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = random.Next(n);
            // The draw comes before n shrinks, so an element may stay in place. Three items draw
            // Next(3) for slot 2, then Next(2) for slot 1.
            --n;
            Swap(list, n, k);
        }
    }

    // Shuffle with the engine's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        struct EngineRandom {
            int Next(int n) { return Engine::Random::Next(n); }
        } random;
        Shuffle(list, random);
    }
};

}  // namespace FrameworkTools
