#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RasterStore.h"
#include "engine/render/Renderer.h"

namespace Engine::Render {

// Decoded textures by key (usually the resource path). Bytes come from the caller, fetched
// only on a miss. A key whose bytes are missing or could not be decoded stays empty at every
// size (logged once) until it is removed.
class TextureCache {
public:
    using Fetch = std::function<std::optional<std::vector<unsigned char>>()>;

    explicit TextureCache(Renderer& renderer) : renderer(renderer) {}

    // SVG rasters are looked up in and kept in `store` from now on; null keeps none.
    void UseStore(std::shared_ptr<RasterStore> rasters) { store = std::move(rasters); }

    // SVG images are rasterised at svgWidth x svgHeight (0: their own size); each size is its
    // own entry.
    std::shared_ptr<Texture> GetOrLoad(std::string_view key, const Fetch& fetch, int svgWidth = 0, int svgHeight = 0);
    std::shared_ptr<Texture> GetOrLoad(std::string_view key, std::span<const std::byte> bytes, int svgWidth = 0, int svgHeight = 0);
    // The cached texture, or empty when not loaded (or not loadable).
    std::shared_ptr<Texture> Find(std::string_view key, int svgWidth = 0, int svgHeight = 0) const;

    void Remove(std::string_view key, int svgWidth = 0, int svgHeight = 0);
    void Clear();
    std::size_t Count() const { return textures.size(); }

private:
    static std::string Key(std::string_view key, int svgWidth, int svgHeight);
    std::shared_ptr<Texture> Make(std::string_view key, std::span<const std::byte> bytes, int svgWidth, int svgHeight);

    Renderer& renderer;
    std::shared_ptr<RasterStore> store;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::unordered_set<std::string> unreadable;  // keys that failed, at whatever size
};

}  // namespace Engine::Render
