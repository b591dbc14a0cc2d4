/*
 * Keeps rasterised text as textures so that repeated text is laid out and uploaded once. A lookup
 * packs text, settings and box size into a byte key and builds the entry on a miss. EndFrame
 * advances the counter that idle ages are measured by, so it belongs once at the end of each
 * frame; it and Clear may erase entries, so don't hold a returned reference past them.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/TextRasterizer.h"

namespace Engine::Render {
namespace {
// Copies raw bytes, so T must be trivially copyable and without padding, or equal values could
// give different keys.
template <typename T>
void Put(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void PutColor(std::string& key, const Color& c) {
    Put(key, c.r);
    Put(key, c.g);
    Put(key, c.b);
    Put(key, c.a);
}
}  // namespace

// The idle limit is at least 1 because EndFrame counts up first: text used in the frame just ended
// already has age 1.
TextCache::TextCache(Renderer& renderer, FontLibrary& fonts, int maxIdleFrames, std::size_t maxEntries)
    : renderer(renderer), fonts(fonts), maxIdleFrames(std::max(1, maxIdleFrames)), maxEntries(std::max<std::size_t>(1, maxEntries)) {}

// A setting that changes the picture must be added here, or text would get an image made for other
// settings. The text goes last, after fixed-size fields, so it needs no separator or length.
std::string TextCache::Key(std::string_view text, const TextSettings& s, Vector2 box) {
    std::string key;
    key.reserve(text.size() + 96);
    Put(key, box.x);
    Put(key, box.y);
    Put(key, s.fontSize);
    PutColor(key, s.color);
    Put(key, static_cast<int>(s.horizontal));
    Put(key, static_cast<int>(s.vertical));
    Put(key, s.wrap);
    Put(key, s.lineSpacing);
    Put(key, s.richText);
    Put(key, s.bestFit);
    Put(key, s.bestFitMinSize);
    Put(key, s.bestFitMaxSize);
    Put(key, s.outlineWidth);
    PutColor(key, s.outlineColor);
    Put(key, s.shadow);
    Put(key, s.shadowOffset.x);
    Put(key, s.shadowOffset.y);
    PutColor(key, s.shadowColor);
    key.append(text);
    return key;
}

const CachedText& TextCache::Get(std::string_view text, const TextSettings& settings, Vector2 box) {
    std::string key = Key(text, settings, box);
    auto it = entries.find(key);
    if (it == entries.end()) {
        TextLayout layout = TextLayout::Build(fonts, text, settings, box);
        RasterizedText raster = TextRasterizer::Render(fonts, layout, settings);
        ++rasterizations;
        Entry entry;
        entry.text.fontSize = layout.FontSize();
        entry.text.lineCount = layout.LineCount();
        entry.text.size = layout.Size();
        entry.text.image.bounds = raster.bounds;
        // Without a surface the entry is still stored, so the same text isn't rasterised again.
        if (raster.surface) entry.text.image.texture = renderer.CreateTexture(raster.surface.get(), "text");
        it = entries.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame;
    it->second.stamp = ++uses;
    return it->second.text;
}

// Tint, transform and position stay out of the key, so fading or moving text reuses its texture.
const CachedText& TextCache::Draw(std::string_view text, const TextSettings& settings, const Rect& box, Color tint,
                                  const Affine2D& transform) {
    const CachedText& cached = Get(text, settings, box.Size());
    renderer.DrawText(cached.image, box.Position(), tint, transform);
    return cached;
}

void TextCache::EndFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        // With a limit of 2, an entry last used at frame 10 survives 11 and 12 and goes at 13.
        if (frame - it->second.lastUsed > static_cast<std::uint64_t>(maxIdleFrames)) it = entries.erase(it);
        else ++it;
    }
    if (entries.size() <= maxEntries) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
    for (const auto& [key, entry] : entries) byAge.emplace_back(entry.stamp, &key);
    std::sort(byAge.begin(), byAge.end());
    // Copies the keys with the lowest stamps first, since byAge points into the entries being
    // erased. With 10 entries and a limit of 8, the two least recently used go.
    std::vector<std::string> doomed;
    for (std::size_t i = 0; i < entries.size() - maxEntries; ++i) doomed.push_back(*byAge[i].second);
    for (const auto& key : doomed) entries.erase(key);
}

void TextCache::Clear() { entries.clear(); }

}  // namespace Engine::Render
