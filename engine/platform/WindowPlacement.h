#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the window was and how big, kept in the data directory between runs as
// {"x": 10, "y": 20, "width": 540, "height": 960, "fullscreen": false}.
struct WindowPlacement {
    static constexpr int MinSize = 180;
    static constexpr int MaxSize = 16384;

    std::optional<int> x;  // both or neither
    std::optional<int> y;
    int width = 540;
    int height = 960;
    bool fullscreen = false;

    // False (placement untouched) with a message naming the bad member.
    static bool TryParse(std::string_view json, WindowPlacement& placement, std::string& error);
    std::string ToJson() const;

    // The file, or the defaults (with a warning when the file is there but unreadable).
    static WindowPlacement Load(const std::string& path);
    // Writes through a temporary file so a crash never leaves half a file; false (logged) on failure.
    bool Save(const std::string& path) const;
};

// Pixels of the window the portrait UI draws into: as much of it as keeps the shape between
// 9:16 and 9:21 (width to height), centred; the rest shows as bars.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};
Viewport PortraitViewport(int windowWidth, int windowHeight);

}  // namespace Engine
