#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Packaged resources, addressed by "/"-joined paths. A path may omit the file's extension
// ("Orvane/Configs/Config" finds Orvane/Configs/Config.txt). Roots are searched in the order
// they were added. Loads are thread-safe.
class Resources {
public:
    static void AddRoot(std::string directory);
    static void ClearRoots();
    static std::vector<std::string> Roots();

    // The file a path names, or empty.
    static std::optional<std::string> Find(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view path);

    // A path that climbs out of the roots ("..", absolute, empty segments) is refused.
    static bool IsSafePath(std::string_view path);
};

}  // namespace Engine
