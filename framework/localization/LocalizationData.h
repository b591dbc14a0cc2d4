#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework::Localization {

// A picture from a language's atlas, by name, with its natural size in pixels and the resource
// name a UI image loads it by ("Path/Atlas.png#name").
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::string resource;
};

// The texts and pictures of one language.
class LocalizationData {
public:
    // Reads a table text: {"localization": {key: text, ...}}. A text that is not such a
    // table gives false (one log line naming `source`) and leaves `data` empty; entries
    // whose value is not a string are skipped with one log line.
    static bool TryParse(std::string_view json, LocalizationData& data, std::string_view source = "table");

    // Adds each sprite under its name; the first sprite of a name stays.
    void SetSprites(const std::vector<Sprite>& sprites);
    void SetText(std::string key, std::string text) { textMap[std::move(key)] = std::move(text); }

    bool TryGetText(const std::string& key, std::string& text) const;
    bool TryGetSprite(const std::string& key, Sprite& sprite) const;

    const std::map<std::string, std::string>& TextMap() const { return textMap; }
    const std::map<std::string, Sprite>& SpriteMap() const { return spriteMap; }

    // The name an atlas gives a sprite it hands out carries a 7-character suffix; this is
    // the name without it (names too short to carry one are kept).
    static std::string StripAtlasSuffix(std::string_view name);

private:
    std::map<std::string, std::string> textMap;
    std::map<std::string, Sprite> spriteMap;
};

}  // namespace GameFramework::Localization
