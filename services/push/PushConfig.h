#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::PushUtil {

// Strip and tile sizes used in the server size mode, in canvas units.
struct PanelSetting {
    float PanelWidth = 0;
    float PanelHeight = 0;
    float ItemWidth = 0;
    float ItemHeight = 0;
    float SpacingWidth = 0;
    float SpaceHeight = 0;
};

// One advertised app.
struct PushItem {
    // The app's store identifier; also the name of its package file and its preference key.
    std::string packageName;
    // The package's size in bytes, which a cached file must have to be reused.
    std::uint64_t assetSize = 0;
    // Advertised even when installed.
    bool PushMode_Install = false;
};

// The remote configuration of the strip.
struct PushConfig {
    // Package bodies larger than this are refused (a tile picture is far smaller).
    static constexpr std::uint64_t MaxAssetBytes = 2 * 1024 * 1024;

    std::vector<PushItem> PushList;
    PanelSetting panelSetting;
    // The strip is shown only when more tiles than this are available.
    int minPushCount = 0;
    // Shuffle the tiles each time the strip is shown.
    bool PushMode_random = false;
    // Installed apps are still advertised.
    bool PushMode_Install = false;

    // Reads the configuration text. Empty, with the reason in `error`, when the text is not a
    // JSON object or a member has the wrong type. An entry whose package name is not a plain
    // file name (letters, digits, "_" and ".", not starting with ".") or whose size is not a
    // whole number of bytes up to MaxAssetBytes is left out with a log line.
    static std::optional<PushConfig> Parse(std::string_view text, std::string& error);
};

// Letters, digits, "_" and "." only, not starting with "." (so never "." or ".."), at most
// 200 characters: safe as a file name in the cache folder.
bool IsValidPackageName(std::string_view name);

}  // namespace Orvane::PushUtil
