#pragma once

#include <memory>

#include "engine/render/Math.h"
#include "engine/render/Texture.h"

namespace Engine::Render {

// Rasterised text: its texture and where the texture sits relative to the top left of the
// box the text was laid out in (text may reach outside its box).
struct TextImage {
    std::shared_ptr<Texture> texture;
    Rect bounds;
};

}  // namespace Engine::Render
