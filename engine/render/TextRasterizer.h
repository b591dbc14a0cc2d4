#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace Engine::Render {

// Laid-out text drawn into one RGBA surface, with shadow and outline under the glyphs.
struct RasterizedText {
    SurfacePtr surface;  // empty when nothing is visible
    Rect bounds;         // relative to the layout box's top left
};

class TextRasterizer {
public:
    static RasterizedText Render(FontLibrary& fonts, const TextLayout& layout, const TextSettings& settings);
};

}  // namespace Engine::Render
