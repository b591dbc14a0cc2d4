#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"

namespace RenderTest {

struct Rgba {
    int r, g, b, a;
};

inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Whether a pixel is within tolerance of an RGB colour.
inline bool Near(Rgba p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Pixels in [x0,x1)x[y0,y1) that differ from the background colour.
inline int CountNot(SDL_Surface* s, int x0, int y0, int x1, int y1, int r, int g, int b) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(PixelAt(s, x, y), r, g, b, 2)) ++n;
    return n;
}

// A solid RGBA surface, optionally with a function choosing each pixel.
template <typename F>
Engine::Render::SurfacePtr MakeSurface(int w, int h, F colourAt) {
    Engine::Render::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = colourAt(x, y);
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    return s;
}

// Collects log lines for the life of the object.
struct LogCapture {
    std::vector<std::string> lines;
    Engine::Log::Sink previous;
    LogCapture() {
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { Engine::Log::SetSink(previous); }
    bool Has(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// One font library for the whole test program: fontconfig start-up is the slow part.
inline Engine::Render::FontLibrary& Fonts() {
    static Engine::Render::FontLibrary fonts;
    return fonts;
}

inline std::filesystem::path TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("orvane-render-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace RenderTest
