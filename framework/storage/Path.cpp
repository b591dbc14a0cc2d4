/*
 * Turns lists of path segments into one string, joined by a fixed separator for preference keys
 * and resource paths, and by std::filesystem for file paths.
 */
#include "framework/storage/Path.h"

#include <filesystem>

#include "framework/storage/PlayerPrefs.h"
#include "framework/storage/Resources.h"

namespace GameFramework::Storage {

std::string Path::Join(const PathArray& paths, char separator) {
    std::string joined;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i > 0) joined += separator;
        joined += paths[i];
    }
    return joined;
}

std::string Path::GetPrefKey(const PathArray& paths) { return Join(paths, PlayerPrefs::PrefSeparator); }

std::string Path::GetResourcePath(const PathArray& paths) { return Join(paths, Resources::ResourceSeparator); }

std::string Path::GetFilePath(const std::string& directory, const PathArray& paths) {
    std::filesystem::path path(directory);
    // An absolute segment replaces everything before it, the directory included, since that is how
    // /= works.
    for (const auto& segment : paths) path /= segment;
    return path.string();
}

}  // namespace GameFramework::Storage
