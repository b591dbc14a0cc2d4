#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace Engine::Render {

// Text laid out and rasterised once, drawn many times.
struct CachedText {
    TextImage image;
    int fontSize = 0;   // the size used (best fit's choice)
    int lineCount = 0;
    Vector2 size;       // widest line by total height
};

// Rasterised texts keyed by everything that changes their pixels: the text, its settings and
// its box. Entries not asked for during maxIdleFrames frames are dropped at EndFrame, and the
// least recently used go first beyond maxEntries. Colour animation is cheaper as a tint at
// draw time than as a setting.
class TextCache {
public:
    TextCache(Renderer& renderer, FontLibrary& fonts, int maxIdleFrames = 120, std::size_t maxEntries = 1024);

    // The entry stays valid until the next EndFrame or Clear.
    const CachedText& Get(std::string_view text, const TextSettings& settings, Vector2 box);
    // Get and draw, with the box's top left at boxOrigin.
    const CachedText& Draw(std::string_view text, const TextSettings& settings, const Rect& box, Color tint = Color::White(),
                           const Affine2D& transform = {});

    void EndFrame();
    void Clear();
    std::size_t Count() const { return entries.size(); }
    // Rasterisations since construction (cache misses).
    std::uint64_t Rasterizations() const { return rasterizations; }

private:
    struct Entry {
        CachedText text;
        std::uint64_t lastUsed = 0;  // frame
        std::uint64_t stamp = 0;     // order of use, across frames
    };
    static std::string Key(std::string_view text, const TextSettings& settings, Vector2 box);

    Renderer& renderer;
    FontLibrary& fonts;
    int maxIdleFrames;
    std::size_t maxEntries;
    std::uint64_t frame = 0;
    std::uint64_t rasterizations = 0;
    std::uint64_t uses = 0;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace Engine::Render
