#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Sprites {

// One themed sprite of resources/Orvane/Sprites/Manifest.json.
struct SpriteEntry {
    std::string name;
    std::string theme;
    std::string path;  // resource path, "Orvane/Sprites/<theme>/<name>.svg"
    std::string kind;  // background, decor, sliced, simple, icon
    int width = 0;
    int height = 0;
    std::array<int, 4> border{};  // left, top, right, bottom (sliced sprites)
    std::string use;

    bool IsSliced() const { return kind == "sliced"; }
};

struct SpriteManifest {
    std::vector<SpriteEntry> sprites;

    // Reads the manifest text; every malformed entry is named in `errors` and left out.
    static SpriteManifest Parse(std::string_view json, std::vector<std::string>& errors);
    // The resource path a sprite of a theme must have.
    static std::string PathOf(std::string_view theme, std::string_view name);
};

}  // namespace Tools::Sprites
