/*
 * Reads and writes integer and string preferences in the engine's current store. The public
 * methods hand a matching free function to a shared template, which joins the segments into a key
 * and, when reading, calls the function only if that key exists. The store is fetched anew for
 * each access, so no reference to it is kept.
 */
#include "framework/storage/PlayerPrefs.h"

#include "engine/PreferenceStore.h"

namespace GameFramework::Storage {
namespace {
using Engine::PreferenceStore;

// The int is taken by const reference so that the function's address fits SetPrefFunc<int>.
void SetInt(const std::string& key, const int& value) { PreferenceStore::Current().SetInt(key, value); }
void SetString(const std::string& key, const std::string& value) { PreferenceStore::Current().SetString(key, value); }
int GetInt(const std::string& key, const int& defaultValue) { return PreferenceStore::Current().GetInt(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return PreferenceStore::Current().GetString(key, defaultValue);
}
}  // namespace

template <class T>
void PlayerPrefs::SetPref(const T& value, SetPrefFunc<T> setPref, const PathArray& paths) {
    setPref(Path::GetPrefKey(paths), value);
}

template <class T>
bool PlayerPrefs::TryGetPref(T& value, GetPrefFunc<T> getPref, const PathArray& paths) {
    std::string key = Path::GetPrefKey(paths);
    // Tells a stored 0 or empty string from a missing key, which the value alone could not.
    if (!PreferenceStore::Current().HasKey(key)) {
        value = T{};
        return false;
    }
    value = getPref(key, T{});
    return true;
}

void PlayerPrefs::SetPrefInt(int value, const PathArray& paths) { SetPref<int>(value, &SetInt, paths); }

void PlayerPrefs::SetPrefString(const std::string& value, const PathArray& paths) {
    SetPref<std::string>(value, &SetString, paths);
}

bool PlayerPrefs::TryGetPrefInt(int& value, const PathArray& paths) { return TryGetPref<int>(value, &GetInt, paths); }

bool PlayerPrefs::TryGetPrefString(std::string& value, const PathArray& paths) {
    return TryGetPref<std::string>(value, &GetString, paths);
}

}  // namespace GameFramework::Storage
