/*
 * Turns image bytes into textures and remembers the outcome, failures included. A lookup tries the
 * sized key in textures, then the bare key in unreadable, and only then obtains a texture through
 * Make, which goes by way of the optional raster store and the decoder to the renderer. Either
 * container can end a lookup early, so a change to one has to consider the other.
 */
#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/render/ImageDecoder.h"

namespace Engine::Render {

std::string TextureCache::Key(std::string_view key, int svgWidth, int svgHeight) {
    std::string k(key);
    // One positive side is enough for a separate entry: "logo" at 64 by 0 becomes "logo@64x0",
    // while 0 by 0 stays "logo".
    if (svgWidth > 0 || svgHeight > 0) k += "@" + std::to_string(svgWidth) + "x" + std::to_string(svgHeight);
    return k;
}

std::shared_ptr<Texture> TextureCache::GetOrLoad(std::string_view key, const Fetch& fetch, int svgWidth, int svgHeight) {
    std::string k = Key(key, svgWidth, svgHeight);
    if (auto it = textures.find(k); it != textures.end()) return it->second;
    // Tested without the size, so a failure at one size spares the fetch and decode at the others.
    if (unreadable.contains(std::string(key))) return nullptr;
    std::optional<std::vector<unsigned char>> bytes = fetch ? fetch() : std::nullopt;
    if (!bytes) Log::Warning("Image not found: " + std::string(key));
    auto texture = bytes ? Make(key, std::as_bytes(std::span(*bytes)), svgWidth, svgHeight) : nullptr;
    if (!texture) unreadable.emplace(key);
    // A null texture is stored as well, so Count() includes failed entries.
    textures.emplace(std::move(k), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::GetOrLoad(std::string_view key, std::span<const std::byte> bytes, int svgWidth, int svgHeight) {
    std::string k = Key(key, svgWidth, svgHeight);
    if (auto it = textures.find(k); it != textures.end()) return it->second;
    if (unreadable.contains(std::string(key))) return nullptr;
    auto texture = Make(key, bytes, svgWidth, svgHeight);
    if (!texture) unreadable.emplace(key);
    textures.emplace(std::move(k), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::Make(std::string_view key, std::span<const std::byte> bytes, int svgWidth, int svgHeight) {
    // PNG data bypasses the store both ways; other data is kept as soon as it is decoded.
    const bool kept = store && !ImageDecoder::IsPng(bytes);
    SurfacePtr surface = kept ? store->Find(bytes, svgWidth, svgHeight) : nullptr;
    if (!surface) {
        surface = ImageDecoder::Decode(bytes, key, svgWidth, svgHeight);
        if (surface && kept) store->Keep(bytes, svgWidth, svgHeight, surface.get());
    }
    return surface ? renderer.CreateTexture(surface.get(), key) : nullptr;
}

std::shared_ptr<Texture> TextureCache::Find(std::string_view key, int svgWidth, int svgHeight) const {
    auto it = textures.find(Key(key, svgWidth, svgHeight));
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::Remove(std::string_view key, int svgWidth, int svgHeight) {
    textures.erase(Key(key, svgWidth, svgHeight));
    unreadable.erase(std::string(key));
}

void TextureCache::Clear() {
    textures.clear();
    unreadable.clear();
}

}  // namespace Engine::Render
