/*
 * Keeps one process-wide data directory. Path() picks and creates a default when none is stored,
 * so an earlier Set with a non-empty path keeps the environment from being consulted.
 */
#include "engine/DataDirectory.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace Engine {
namespace {
std::string& Current() {
    static std::string dir;
    return dir;
}

std::string DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvane";
    return "orvane-data";
}
}  // namespace

const std::string& DataDirectory::Path() {
    auto& dir = Current();
    // `dir` refers to the string that Set assigns, so the return below sees the new path.
    if (dir.empty()) Set(DefaultDirectory());
    return dir;
}

void DataDirectory::Set(std::string directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // A failure is only logged; the path is stored regardless.
    if (ec) Log::Error("Data directory " + directory + " cannot be created: " + ec.message());
    Current() = std::move(directory);
}

}  // namespace Engine
