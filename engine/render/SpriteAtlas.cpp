/*
 * Turns an atlas's JSON text and a loaded texture into a map of named sprites, then answers
 * lookups from that map. Parsing fails as a whole only without a texture or a "sprites" object;
 * after that a bad entry is dropped alone, so success can still leave the atlas empty. The stored
 * sprites share ownership of the one texture, so a copied sprite keeps it alive after the atlas is
 * gone.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Engine::Render {
namespace {
// On failure out may be partly overwritten, so the caller has to drop the entry. The finite check
// catches numbers such as 1e300, valid in JSON but too large for a float.
bool ReadNumbers(const nlohmann::json& value, float (&out)[4]) {
    if (!value.is_array() || value.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}
}  // namespace

bool SpriteAtlas::TryParse(std::string_view json, std::shared_ptr<Texture> texture, std::string_view name, SpriteAtlas& atlas) {
    atlas = SpriteAtlas();
    std::string prefix = "Sprite atlas " + std::string(name) + ": ";
    if (!texture) {
        Log::Warning(prefix + "no texture");
        return false;
    }
    // The false turns parse exceptions off; broken text comes back as a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Warning(prefix + "not an atlas description");
        return false;
    }
    const float texW = static_cast<float>(texture->Width()), texH = static_cast<float>(texture->Height());
    for (const auto& [key, entry] : doc["sprites"].items()) {
        float r[4], b[4] = {0, 0, 0, 0};
        if (!entry.is_object() || !entry.contains("rect") || !ReadNumbers(entry["rect"], r)) {
            Log::Warning(prefix + "sprite " + key + " has no rect [x, y, w, h]");
            continue;
        }
        // Touching the edge is allowed: in a texture 256 wide, x 192 with width 64 passes, width
        // 65 is skipped.
        if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > texW || r[1] + r[3] > texH) {
            Log::Warning(prefix + "sprite " + key + " lies outside the texture");
            continue;
        }
        if (entry.contains("border") && (!ReadNumbers(entry["border"], b) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 ||
                                         b[0] + b[2] > r[2] || b[1] + b[3] > r[3])) {
            Log::Warning(prefix + "sprite " + key + " has a bad border");
            continue;
        }
        Sprite sprite;
        sprite.texture = texture;
        sprite.rect = {r[0], r[1], r[2], r[3]};
        sprite.border = {b[0], b[1], b[2], b[3]};
        atlas.sprites[key] = std::move(sprite);
    }
    return true;
}

// A miss resets sprite, so no earlier value lingers in it.
bool SpriteAtlas::TryGetSprite(std::string_view spriteName, Sprite& sprite) const {
    auto it = sprites.find(spriteName);
    if (it == sprites.end()) {
        sprite = Sprite();
        return false;
    }
    sprite = it->second;
    return true;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, value] : sprites) names.push_back(key);
    return names;
}

}  // namespace Engine::Render
