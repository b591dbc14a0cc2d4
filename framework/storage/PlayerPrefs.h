#pragma once

#include <string>

#include "framework/storage/Path.h"

namespace GameFramework::Storage {

// The framework's view of the engine's preference store, keyed by path segments.
class PlayerPrefs {
public:
    static constexpr char PrefSeparator = '_';

    static void SetPrefInt(int value, const PathArray& paths);
    static void SetPrefString(const std::string& value, const PathArray& paths);
    // False (and 0 or an empty string) when the store has no such key.
    static bool TryGetPrefInt(int& value, const PathArray& paths);
    static bool TryGetPrefString(std::string& value, const PathArray& paths);

private:
    template <class T>
    using SetPrefFunc = void (*)(const std::string& key, const T& value);
    template <class T>
    using GetPrefFunc = T (*)(const std::string& key, const T& defalutValue);

    template <class T>
    static void SetPref(const T& value, SetPrefFunc<T> setPref, const PathArray& paths);
    template <class T>
    static bool TryGetPref(T& value, GetPrefFunc<T> getPref, const PathArray& paths);
};

}  // namespace GameFramework::Storage
