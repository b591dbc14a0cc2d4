/*
 * Saves and loads whole files as byte strings and reports failure through the return value. Both
 * methods build the path with Path::GetFilePath and open the file in binary mode, so the bytes
 * come back unchanged.
 */
#include "framework/storage/File.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace GameFramework::Storage {
namespace fs = std::filesystem;

bool File::SaveFile(const std::string& contents, const std::string& directory, const PathArray& paths) {
    fs::path path(Path::GetFilePath(directory, paths));
    std::error_code ec;
    // An error here is not reported separately: without the directory, opening the file fails and
    // is logged below.
    if (path.has_parent_path() && !fs::exists(path.parent_path(), ec)) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing writes out the remaining buffer, so the stream can only be judged afterwards.
    out.close();
    if (!out) {
        Engine::Log::Error("File " + path.string() + " cannot be written");
        return false;
    }
    return true;
}

bool File::TryLoadFile(std::string& contents, const std::string& directory, const PathArray& paths) {
    contents.clear();
    fs::path path(Path::GetFilePath(directory, paths));
    std::error_code ec;
    // A directory at this path counts as no file.
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    contents = std::move(text).str();
    return true;
}

}  // namespace GameFramework::Storage
