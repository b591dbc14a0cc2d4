/*
 * Turns configuration text into a PushConfig, or into an error text when its shape is wrong.
 * Members with a fixed type go through Read and ReadFloat, which throw on a mismatch; the single
 * catch in Parse turns that into the error, so a half-filled configuration is never returned.
 * Absent members keep the defaults of their structs. A bad package name or size costs only its own
 * entry, while a wrong type costs the whole text.
 */
#include "services/push/PushConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Orvane::PushUtil {

bool IsValidPackageName(std::string_view name) {
    // The empty test has to come first, because front() on an empty view is undefined.
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (char c : name) {
        // Explicit ranges instead of isalnum keep the answer independent of the locale and refuse
        // every non-ASCII byte.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

namespace {

// The member `key` of `object` when present; throws with a clear message when its type is wrong.
template <typename T>
void Read(const nlohmann::json& object, const char* key, T& value, bool (nlohmann::json::*isType)() const noexcept,
          const char* typeName) {
    auto it = object.find(key);
    // An explicit null counts as absent, so `value` keeps its default.
    if (it == object.end() || it->is_null()) return;
    // The type is tested before get<T>, which would otherwise convert quietly, for example 2.7 to
    // the int 2.
    if (!((*it).*isType)()) throw std::runtime_error(std::string(key) + " must be " + typeName);
    value = it->get<T>();
}

void ReadFloat(const nlohmann::json& object, const char* key, float& value) {
    Read(object, key, value, &nlohmann::json::is_number, "a number");
    // A number can fit a double yet not a float: 1e39 is valid JSON but turns into infinity here.
    if (!std::isfinite(value)) throw std::runtime_error(std::string(key) + " must be a finite number");
}

}  // namespace

std::optional<PushConfig> PushConfig::Parse(std::string_view text, std::string& error) {
    error.clear();
    // With exceptions switched off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    PushConfig config;
    try {
        Read(json, "minPushCount", config.minPushCount, &nlohmann::json::is_number_integer, "a whole number");
        Read(json, "PushMode_random", config.PushMode_random, &nlohmann::json::is_boolean, "true or false");
        Read(json, "PushMode_Install", config.PushMode_Install, &nlohmann::json::is_boolean, "true or false");
        if (auto it = json.find("PanelSetting"); it != json.end() && !it->is_null()) {
            if (!it->is_object()) throw std::runtime_error("PanelSetting must be an object");
            PanelSetting& panel = config.panelSetting;
            ReadFloat(*it, "PanelWidth", panel.PanelWidth);
            ReadFloat(*it, "PanelHeight", panel.PanelHeight);
            ReadFloat(*it, "ItemWidth", panel.ItemWidth);
            ReadFloat(*it, "ItemHeight", panel.ItemHeight);
            ReadFloat(*it, "SpacingWidth", panel.SpacingWidth);
            ReadFloat(*it, "SpaceHeight", panel.SpaceHeight);
        }
        auto list = json.find("PushList");
        if (list != json.end() && !list->is_null()) {
            if (!list->is_array()) throw std::runtime_error("PushList must be an array");
            for (const auto& entry : *list) {
                if (!entry.is_object()) throw std::runtime_error("PushList entries must be objects");
                PushItem item;
                Read(entry, "packageName", item.packageName, &nlohmann::json::is_string, "text");
                Read(entry, "PushMode_Install", item.PushMode_Install, &nlohmann::json::is_boolean, "true or false");
                if (!IsValidPackageName(item.packageName)) {
                    Engine::Log::Warning("PushConfig: package name '" + item.packageName.substr(0, 80) +
                                         "' left out: only letters, digits, '_' and '.' are allowed");
                    continue;
                }
                // Sizes are whole byte counts: 1234.0 is 1234, 1234.5 is no size at all.
                const auto size = entry.find("assetSize");
                // An absent or non-numeric size becomes -1, which the range test below refuses.
                const double bytes = size != entry.end() && size->is_number() ? size->get<double>() : -1;
                // The range is tested before the cast below, since casting a negative or huge
                // double to an unsigned integer is undefined. 2097152 bytes still pass, 2097153 do
                // not.
                if (!(bytes >= 0 && bytes <= static_cast<double>(MaxAssetBytes) && std::floor(bytes) == bytes)) {
                    Engine::Log::Warning("PushConfig: " + item.packageName + " left out: assetSize must be a whole number of bytes up to " +
                                         std::to_string(MaxAssetBytes));
                    continue;
                }
                item.assetSize = static_cast<std::uint64_t>(bytes);
                config.PushList.push_back(std::move(item));
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return config;
}

}  // namespace Orvane::PushUtil
