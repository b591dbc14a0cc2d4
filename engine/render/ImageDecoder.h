#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine::Render {

// Decodes image bytes (PNG, SVG and the other formats SDL_image reads) into a 32-bit RGBA
// surface. SVG is rasterised at the given size (0 for either side keeps the drawing's own
// size, or its aspect when the other side is given); the size is ignored for bitmaps.
class ImageDecoder {
public:
    // Empty, with a log line naming `name`, when the bytes are not a readable image.
    static SurfacePtr Decode(std::span<const std::byte> bytes, std::string_view name, int svgWidth = 0, int svgHeight = 0);
    static SurfacePtr Decode(std::span<const unsigned char> bytes, std::string_view name, int svgWidth = 0, int svgHeight = 0) {
        return Decode(std::as_bytes(bytes), name, svgWidth, svgHeight);
    }
    // Writes a surface as PNG; false (and a log line) on failure.
    static bool SavePng(SDL_Surface* surface, const char* path);
};

}  // namespace Engine::Render
