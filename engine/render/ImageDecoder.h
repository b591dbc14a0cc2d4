#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine::Render {

// Decodes PNG and SVG bytes into a 32-bit RGBA surface. SVG is rasterised at the given size (0
// for either side keeps the drawing's own size, or its aspect when the other side is given);
// the size is ignored for bitmaps. The size an image declares in its header is read first: an
// image declaring more than MaxSide pixels on a side is refused before anything is decoded.
class ImageDecoder {
public:
    static constexpr int MaxSide = 8192;

    // Empty, with one log line naming `name`, when the bytes are not a readable PNG or SVG or
    // the image (or the size asked for) is beyond MaxSide.
    static SurfacePtr Decode(std::span<const std::byte> bytes, std::string_view name, int svgWidth = 0, int svgHeight = 0);
    static SurfacePtr Decode(std::span<const unsigned char> bytes, std::string_view name, int svgWidth = 0, int svgHeight = 0) {
        return Decode(std::as_bytes(bytes), name, svgWidth, svgHeight);
    }
    // The size a PNG or SVG declares, without decoding it: a PNG's header; an SVG's root width
    // and height (in CSS pixels), either taken from its viewBox when missing. False (with the
    // reason) when the bytes are neither or declare no usable size.
    static bool TryReadDeclaredSize(std::span<const std::byte> bytes, int& width, int& height, std::string& error);
    // Whether the bytes start as a PNG does (anything else is read as SVG).
    static bool IsPng(std::span<const std::byte> bytes);
    // Writes a surface as PNG; false (and a log line) on failure.
    static bool SavePng(SDL_Surface* surface, const char* path);
};

}  // namespace Engine::Render
