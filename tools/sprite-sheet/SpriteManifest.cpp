/*
 * Turns the manifest's JSON text into checked SpriteEntry records. Parse handles entries one at a
 * time: a bad one adds a message to `errors` and is dropped, while the rest are still read.
 * Entries that pass have a positive size, a known kind, the path PathOf gives for their theme and
 * name, and a border exactly when they are sliced. Drawing code relies on these rules and does not
 * check them again.
 */
#include "tools/sprite-sheet/SpriteManifest.h"

#include <nlohmann/json.hpp>

namespace Tools::Sprites {
namespace {
// Needs an array of exactly `count` integers; a value written as 10.0 is refused. On failure `out`
// may be partly filled, so callers must discard it.
bool ReadInts(const nlohmann::json& value, int* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number_integer()) return false;
        out[i] = value[i].get<int>();
    }
    return true;
}

bool IsKnownKind(const std::string& kind) {
    return kind == "background" || kind == "decor" || kind == "sliced" || kind == "simple" || kind == "icon";
}
}  // namespace

std::string SpriteManifest::PathOf(std::string_view theme, std::string_view name) {
    return "Orvane/Sprites/" + std::string(theme) + "/" + std::string(name) + ".svg";
}

SpriteManifest SpriteManifest::Parse(std::string_view json, std::vector<std::string>& errors) {
    SpriteManifest manifest;
    // With exceptions turned off, invalid JSON comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        errors.push_back("manifest: not {\"sprites\": [...]}");
        return manifest;
    }
    std::size_t index = 0;
    for (const auto& item : doc["sprites"]) {
        // The index advances for rejected entries too, so the number in a message is the
        // zero-based position in the array.
        std::string where = "manifest entry " + std::to_string(index++);
        if (!item.is_object()) {
            errors.push_back(where + ": not an object");
            continue;
        }
        SpriteEntry e;
        // An empty string counts as missing, just like an absent key or a value of another type.
        auto text = [&](const char* key, std::string& out) {
            if (!item.contains(key) || !item[key].is_string()) return false;
            out = item[key].get<std::string>();
            return !out.empty();
        };
        if (!text("name", e.name) || !text("theme", e.theme) || !text("path", e.path) || !text("kind", e.kind)) {
            errors.push_back(where + ": needs name, theme, path and kind");
            continue;
        }
        where += " (" + e.theme + "/" + e.name + ")";
        // Optional: a missing or non-text value leaves it empty without an error.
        if (item.contains("use") && item["use"].is_string()) e.use = item["use"].get<std::string>();
        int size[2];
        if (!item.contains("size") || !ReadInts(item["size"], size, 2) || size[0] <= 0 || size[1] <= 0) {
            errors.push_back(where + ": size must be [w, h] in pixels");
            continue;
        }
        e.width = size[0];
        e.height = size[1];
        if (!IsKnownKind(e.kind)) {
            errors.push_back(where + ": unknown kind " + e.kind);
            continue;
        }
        if (e.path != PathOf(e.theme, e.name)) {
            errors.push_back(where + ": path must be " + PathOf(e.theme, e.name));
            continue;
        }
        bool hasBorder = item.contains("border");
        if (e.IsSliced() != hasBorder) {
            errors.push_back(where + ": sliced sprites and only they have a border");
            continue;
        }
        if (hasBorder) {
            int* b = e.border.data();
            // Opposite borders may meet but not overlap: with a width of 100, left 60 and right 40
            // pass, while 60 and 41 are refused. This keeps the middle part of a 9-slice from
            // having a negative size.
            if (!ReadInts(item["border"], b, 4) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 ||
                b[0] + b[2] > e.width || b[1] + b[3] > e.height) {
                errors.push_back(where + ": border must be [l, t, r, b] within the sprite (a side that fills its direction does not stretch)");
                continue;
            }
        }
        manifest.sprites.push_back(std::move(e));
    }
    return manifest;
}

}  // namespace Tools::Sprites
