/*
 * Draws a small picture on an SDL surface and returns it as PNG bytes, going through a temporary
 * file that is removed before the function returns.
 */
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/ImageDecoder.h"

namespace TestSupport {

// The PNG bytes of a square tile picture, as a cross-promotion package holds: a vertical
// blend from `top` to `bottom` (0xRRGGBB) with a white disc in the middle.
inline std::string TilePicture(std::uint32_t top = 0x2878C8, std::uint32_t bottom = 0x2878C8, int side = 8) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    auto channel = [](std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Runs from 0 in the top row to 1 in the bottom row; a picture one pixel high would
            // otherwise divide by zero.
            const float t = side > 1 ? static_cast<float>(y) / static_cast<float>(side - 1) : 0;
            auto mix = [&](int shift) {
                return static_cast<Uint8>(channel(top, shift) + (channel(bottom, shift) - channel(top, shift)) * t);
            };
            const float dx = x - side / 2.0f, dy = y - side / 2.0f;
            // The radius is a quarter of the side: for 16 the limit is 256 / 16 = 16, a radius of
            // 4. Smaller pictures, including the default of 8, get no disc.
            const bool disc = side >= 16 && dx * dx + dy * dy < side * side / 16.0f;
            const Uint32 pixel = disc ? SDL_MapRGBA(surface->format, 255, 255, 255, 255)
                                      : SDL_MapRGBA(surface->format, mix(16), mix(8), mix(0), 255);
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // the cast to pixels.
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = pixel;
        }
    }
    // The process id keeps test programs running side by side from sharing a file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("orvane-tile-" + std::to_string(::getpid()) + "-" + std::to_string(top) + ".png");
    Engine::Render::ImageDecoder::SavePng(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::string png(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);
    return png;
}

}  // namespace TestSupport
