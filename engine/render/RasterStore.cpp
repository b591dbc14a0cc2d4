/*
 * Keeps finished ARGB8888 pixels on disk, one file per pair of source bytes and requested size,
 * and reads them back. Find and Keep both build the file name from Hash and the asked size, so a
 * lookup lands on the file an earlier write made. The header repeats the hash, byte count and
 * asked size, and Find treats a disagreement as a miss. Keep writes under a temporary name,
 * renames, then updates the running total `held`, which Prune recounts from the folder and brings
 * down once it passes the limit.
 */
#include "engine/render/RasterStore.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/render/ImageDecoder.h"

namespace Engine::Render {
namespace {
constexpr char Magic[8] = {'O', 'R', 'V', 'R', 'A', 'S', 'T', '1'};

// What a kept raster starts with; its ARGB8888 rows follow, width * 4 bytes each.
struct Header {
    char magic[8];
    std::uint64_t hash;
    std::uint64_t byteCount;  // of the drawing's bytes
    // The size asked for and the size of the stored pixels are kept apart, since the surface given
    // to Keep may differ from the request.
    std::int32_t askedWidth, askedHeight;
    std::int32_t width, height;
};
// Written and read as raw memory, so the layout is the file format: 3 * 8 + 4 * 4 = 40 bytes, no
// padding.
static_assert(sizeof(Header) == 40);
}  // namespace

std::uint64_t RasterStore::Hash(std::span<const std::byte> bytes) {
    // FNV-1a over 8-byte words, then over the tail.
    std::uint64_t h = 0xCBF29CE484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * 0x100000001B3ull;
        // Multiplying carries changes only towards the high bits; the shift brings them back down.
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i) h = (h ^ static_cast<std::uint64_t>(bytes[i])) * 0x100000001B3ull;
    return h ^ bytes.size();
}

std::string RasterStore::FileOf(std::uint64_t hash, int width, int height) const {
    char name[64];
    // Hash 0x2a asked for at 64x32 gives "000000000000002a-64x32.raster". Even two 11-character
    // ints fit the buffer.
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(hash), width, height);
    return folder + "/" + name;
}

SurfacePtr RasterStore::Find(std::span<const std::byte> bytes, int width, int height) const {
    const std::uint64_t hash = Hash(bytes);
    std::ifstream file(FileOf(hash, width, height), std::ios::binary);
    if (!file) return {};
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    // Checked before the surface is made, so a damaged header cannot ask for an enormous
    // allocation.
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.hash != hash || header.byteCount != bytes.size() ||
        header.askedWidth != width || header.askedHeight != height || header.width <= 0 || header.height <= 0 ||
        header.width > ImageDecoder::MaxSide || header.height > ImageDecoder::MaxSide)
        return {};
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return {};
    const std::streamsize row = static_cast<std::streamsize>(header.width) * 4;
    // Read row by row because the surface's pitch may be larger than width * 4. A short read is a
    // miss.
    for (int y = 0; y < header.height; ++y)
        if (!file.read(static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, row)) return {};
    if (file.peek() != std::char_traits<char>::eof()) return {};  // longer than its header says
    return surface;
}

void RasterStore::Prune(const std::string& keep) {
    struct Kept {
        std::filesystem::file_time_type time;
        std::uintmax_t size;
        std::filesystem::path path;
    };
    std::vector<Kept> kept;
    std::error_code error;
    held = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".raster") continue;
        std::error_code e;
        Kept k{entry.last_write_time(e), entry.file_size(e), entry.path()};
        if (e) continue;
        held += k.size;
        kept.push_back(std::move(k));
    }
    counted = true;
    if (held <= limit) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
    for (const Kept& k : kept) {
        // Stopping below the limit leaves room for further writes before the next scan: a limit of
        // 96 MiB is pruned to 72 MiB.
        if (held <= limit / 4 * 3) break;
        if (k.path == keep) continue;
        if (std::filesystem::remove(k.path, error)) held -= k.size;
    }
}

bool RasterStore::Keep(std::span<const std::byte> bytes, int width, int height, SDL_Surface* surface) {
    // A null surface or a failed conversion leaves `argb` empty and ends in the same failure path
    // as a write error.
    SurfacePtr argb(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::uint64_t hash = Hash(bytes);
    const std::string path = FileOf(hash, width, height);
    const std::string partial = path + ".part";
    bool written = false;
    if (argb) {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        Header header{};
        std::memcpy(header.magic, Magic, sizeof Magic);
        header.hash = hash;
        header.byteCount = bytes.size();
        header.askedWidth = width;
        header.askedHeight = height;
        header.width = argb->w;
        header.height = argb->h;
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < argb->h; ++y)
            file.write(static_cast<const char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch, static_cast<std::streamsize>(argb->w) * 4);
        // Closing flushes the buffer, so the stream state tested next also covers errors of the
        // last write.
        file.close();
        // Renamed into place whole, so a reader never sees half a raster.
        written = file && (std::filesystem::rename(partial, path, error), !error);
    }
    if (written) {
        // The first count already includes the file just renamed. Later writes add their own size:
        // 100x50 pixels add 40 + 100 * 50 * 4 = 20040 bytes.
        if (!counted) Prune(path);
        else held += sizeof(Header) + static_cast<std::uintmax_t>(argb->w) * argb->h * 4;
        if (held > limit) Prune(path);
    }
    if (!written) {
        std::filesystem::remove(partial, error);
        if (!reported) Log::Warning("Rasters are not kept in " + folder + ": it cannot be written");
        reported = true;
    }
    return written;
}

}  // namespace Engine::Render
