#pragma once

#include <memory>

#include "engine/render/Math.h"
#include "engine/render/Texture.h"

namespace Engine::Render {

// A region of a texture, with optional 9-slice borders in texture pixels. A sprite with no
// texture draws as a plain coloured rectangle.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;      // in texture pixels
    Insets border;  // in texture pixels, inside rect

    // The whole texture as one sprite.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, Insets border = {}) {
        Sprite s;
        if (texture) s.rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        s.texture = std::move(texture);
        s.border = border;
        return s;
    }
    bool HasTexture() const { return texture != nullptr; }
};

}  // namespace Engine::Render
