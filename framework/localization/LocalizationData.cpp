/*
 * Parses a language's text table from JSON and answers lookups of texts and sprites by key. Texts
 * come from TryParse, sprites are added separately by SetSprites, and the two maps do not affect
 * each other. A failed lookup also resets the caller's output.
 */
#include "framework/localization/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace GameFramework::Localization {

bool LocalizationData::TryParse(std::string_view json, LocalizationData& data, std::string_view source) {
    // Clearing first means both failure returns below leave no old texts or sprites behind.
    data = LocalizationData();
    // The last argument turns exceptions off; malformed input gives a discarded value, tested
    // next.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        Engine::Log::Error("Localization " + std::string(source) + " is not valid JSON");
        return false;
    }
    // The order matters: operator[] on a const document requires the key to exist.
    if (!document.is_object() || !document.contains("localization") || !document["localization"].is_object()) {
        Engine::Log::Error("Localization " + std::string(source) + " has no \"localization\" object");
        return false;
    }
    int skipped = 0;
    for (const auto& [key, value] : document["localization"].items()) {
        if (!value.is_string()) {
            ++skipped;
            continue;
        }
        data.textMap[key] = value.get<std::string>();
    }
    if (skipped > 0) {
        Engine::Log::Warning("Localization " + std::string(source) + ": " + std::to_string(skipped) +
                             " entries are not texts and were skipped");
    }
    return true;
}

void LocalizationData::SetSprites(const std::vector<Sprite>& sprites) {
    // try_emplace leaves an existing entry alone, including one added by an earlier call.
    for (const Sprite& sprite : sprites) spriteMap.try_emplace(sprite.name, sprite);
}

bool LocalizationData::TryGetText(const std::string& key, std::string& text) const {
    const auto it = textMap.find(key);
    if (it == textMap.end()) {
        text.clear();
        return false;
    }
    text = it->second;
    return true;
}

bool LocalizationData::TryGetSprite(const std::string& key, Sprite& sprite) const {
    const auto it = spriteMap.find(key);
    if (it == spriteMap.end()) {
        sprite = Sprite();
        return false;
    }
    sprite = it->second;
    return true;
}

std::string LocalizationData::StripAtlasSuffix(std::string_view name) {
    constexpr std::size_t suffixLength = 7;
    // A name of exactly 7 characters is kept whole, as cutting it would leave nothing; one of 10
    // keeps its first 3.
    if (name.size() <= suffixLength) return std::string(name);
    return std::string(name.substr(0, name.size() - suffixLength));
}

}  // namespace GameFramework::Localization
