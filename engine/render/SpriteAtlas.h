#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine::Render {

// Named sprites cut from one texture. The atlas is described by a JSON sidecar next to
// the image:
//   {"sprites": {"gem": {"rect": [x, y, w, h], "border": [left, top, right, bottom]}, ...}}
// with rectangles in texture pixels from the top left; "border" is optional. A folder of
// separate images needs no atlas: each image is Sprite::FromTexture.
class SpriteAtlas {
public:
    // Parses the sidecar. Entries that are malformed or fall outside the texture are skipped
    // with a log line; false (atlas empty) when the text is not an atlas at all.
    static bool TryParse(std::string_view json, std::shared_ptr<Texture> texture, std::string_view name, SpriteAtlas& atlas);

    bool TryGetSprite(std::string_view spriteName, Sprite& sprite) const;
    std::vector<std::string> Names() const;
    std::size_t Count() const { return sprites.size(); }

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace Engine::Render
