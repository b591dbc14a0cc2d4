#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::PushUtil {

// The strip's files in the data directory: the configuration text ("PushConfig") and one file
// per package in the folder "PushAsset", named by its (already checked) package name. Every
// write goes to a temporary file first and is renamed over the old one, so a crash or a full
// disk never leaves half a file. Blocking: run off the main thread.
class PushCache {
public:
    explicit PushCache(std::string dataDirectory);

    const std::string& ConfigPath() const { return configPath; }
    const std::string& AssetDirectory() const { return assetDirectory; }
    // The package file's path; empty for a name that is not a plain file name.
    std::string AssetPath(std::string_view packageName) const;

    std::optional<std::string> ReadConfig() const;
    bool WriteConfig(const std::string& text) const;
    // Creates the package folder when missing; the size of each package file in it.
    std::map<std::string, std::uint64_t> ListAssets() const;
    bool WriteAsset(std::string_view packageName, const std::string& body) const;
    // The package's bytes when the file exists and holds at most `maxBytes`.
    std::optional<std::string> ReadAsset(std::string_view packageName, std::uint64_t maxBytes) const;

private:
    static bool WriteReplacing(const std::string& path, const std::string& bytes);

    std::string configPath;
    std::string assetDirectory;
};

}  // namespace Orvane::PushUtil
