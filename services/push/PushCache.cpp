/*
 * Stores the promotion configuration and one file per package under the data directory. Both kinds
 * of write go through WriteReplacing, which fills a temporary file beside the target and renames
 * it over, so a failed write keeps the earlier content. Package names become file names only
 * through AssetPath, whose empty result makes reads and writes give up.
 */
#include "services/push/PushCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "services/push/PushConfig.h"

namespace Orvane::PushUtil {
namespace fs = std::filesystem;

PushCache::PushCache(std::string dataDirectory)
    : configPath(dataDirectory + "/PushConfig"), assetDirectory(dataDirectory + "/PushAsset") {}

std::string PushCache::AssetPath(std::string_view packageName) const {
    if (!IsValidPackageName(packageName)) return {};
    return assetDirectory + "/" + std::string(packageName);
}

bool PushCache::WriteReplacing(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".download";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the check, since a full disk may show only when buffered bytes reach the
        // file. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            Engine::Log::Error("File Write error: cannot write " + temporary);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        Engine::Log::Error("File Write error: cannot replace " + path);
        return false;
    }
    return true;
}

// No value means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> PushCache::ReadConfig() const {
    std::ifstream in(configPath, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates no folder, so the data directory must already exist.
bool PushCache::WriteConfig(const std::string& text) const { return WriteReplacing(configPath, text); }

std::map<std::string, std::uint64_t> PushCache::ListAssets() const {
    std::map<std::string, std::uint64_t> sizes;
    std::error_code error;
    // A missing folder is created and reported as empty.
    if (!fs::is_directory(assetDirectory, error)) {
        Engine::Log::Info("Create Directory");
        fs::create_directories(assetDirectory, error);
        if (error) Engine::Log::Error("PushManager: cannot create " + assetDirectory + ": " + error.message());
        return sizes;
    }
    // Package files lie directly in the folder; nothing below it is a package.
    for (const auto& entry : fs::directory_iterator(assetDirectory, error)) {
        std::error_code sizeError;
        if (!entry.is_regular_file(sizeError)) continue;
        const std::uint64_t size = entry.file_size(sizeError);
        // A file whose size cannot be read, for example because it has just been removed, is left
        // out instead of ending the listing.
        if (!sizeError) sizes[entry.path().filename().string()] = size;
    }
    return sizes;
}

bool PushCache::WriteAsset(std::string_view packageName, const std::string& body) const {
    const std::string path = AssetPath(packageName);
    if (path.empty()) return false;
    std::error_code error;
    // The folder may not exist yet if ListAssets has not run. A failure here surfaces as a failed
    // write.
    fs::create_directories(assetDirectory, error);
    return WriteReplacing(path, body);
}

std::optional<std::string> PushCache::ReadAsset(std::string_view packageName, std::uint64_t maxBytes) const {
    const std::string path = AssetPath(packageName);
    if (path.empty()) return std::nullopt;
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    // Checked before reading, so an oversized file is never loaded; one of exactly maxBytes is
    // accepted.
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Orvane::PushUtil
