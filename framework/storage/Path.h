#pragma once

#include <string>
#include <vector>

namespace GameFramework::Storage {

// The segments of a preference key, resource path or file path.
using PathArray = std::vector<std::string>;

// Builds preference keys, resource paths and file paths from segments.
class Path {
public:
    static PathArray GetPathArray(PathArray paths) { return paths; }
    // Segments joined with "_": Orvane, User, Player -> Orvane_User_Player.
    static std::string GetPrefKey(const PathArray& paths);
    // Segments joined with "/": Orvane, Configs, Config -> Orvane/Configs/Config.
    static std::string GetResourcePath(const PathArray& paths);
    // The directory and the segments combined with the directory separator.
    static std::string GetFilePath(const std::string& directory, const PathArray& paths);

private:
    static std::string Join(const PathArray& paths, char separator);
};

}  // namespace GameFramework::Storage
