#include "engine/render/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace Engine::Render {
namespace {
// Largest side we rasterise or accept; keeps a damaged header from asking for gigabytes.
constexpr int MaxSide = 8192;

void Reject(std::string_view name, std::string_view why) {
    Log::Warning("Image rejected: " + std::string(name) + ": " + std::string(why));
}
}  // namespace

SurfacePtr ImageDecoder::Decode(std::span<const std::byte> bytes, std::string_view name, int svgWidth, int svgHeight) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Reject(name, "no data");
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Reject(name, SDL_GetError());
        return {};
    }
    SDL_Surface* loaded = nullptr;
    if (IMG_isSVG(rw)) {
        int w = std::clamp(svgWidth, 0, MaxSide), h = std::clamp(svgHeight, 0, MaxSide);
        loaded = (w > 0 || h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    } else {
        loaded = IMG_Load_RW(rw, 0);
    }
    SDL_RWclose(rw);
    if (!loaded) {
        Reject(name, IMG_GetError());
        return {};
    }
    SurfacePtr surface(loaded);
    if (surface->w <= 0 || surface->h <= 0 || surface->w > MaxSide || surface->h > MaxSide) {
        Reject(name, "size " + std::to_string(surface->w) + "x" + std::to_string(surface->h));
        return {};
    }
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            Reject(name, SDL_GetError());
            return {};
        }
        surface = std::move(converted);
    }
    return surface;
}

bool ImageDecoder::SavePng(SDL_Surface* surface, const char* path) {
    if (!surface || IMG_SavePNG(surface, path) != 0) {
        Log::Error(std::string("Could not write PNG ") + path + ": " + (surface ? IMG_GetError() : "no image"));
        return false;
    }
    return true;
}

}  // namespace Engine::Render
