#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace Engine::Render {

// Rasterised SVG images kept in a folder by the hash of their bytes and the size asked for, so a
// later run draws a screen's first frame without rasterising its drawings again. A file that is
// missing, torn or of another version is a miss; the store is only a shortcut and never fails a
// load.
class RasterStore {
public:
    // At most `limitBytes` of rasters stay in the folder: past it, the oldest kept go first.
    explicit RasterStore(std::string folder, std::uintmax_t limitBytes = 96u << 20) : folder(std::move(folder)), limit(limitBytes) {}

    // The raster kept for these bytes at this size (ARGB8888), empty on a miss.
    SurfacePtr Find(std::span<const std::byte> bytes, int width, int height) const;
    // Keeps a copy of `surface` as the raster of these bytes at this size; false (logged once per
    // store) when it cannot be written.
    bool Keep(std::span<const std::byte> bytes, int width, int height, SDL_Surface* surface);

    static std::uint64_t Hash(std::span<const std::byte> bytes);

private:
    std::string FileOf(std::uint64_t hash, int width, int height) const;
    // Removes the oldest rasters, never `keep`, until the folder holds at most three quarters of
    // the limit.
    void Prune(const std::string& keep);

    std::string folder;
    std::uintmax_t limit;
    std::uintmax_t held = 0;  // bytes in the folder, counted on the first Keep
    bool counted = false;
    bool reported = false;
};

}  // namespace Engine::Render
