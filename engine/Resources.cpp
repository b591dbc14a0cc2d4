/*
 * Turns a slash-joined resource path into file content: the path is checked, looked up under each
 * root in turn, and the match is read whole into memory. The byte and async loads are built on
 * LoadText, so a path resolves the same way in all of them. The root list is shared between
 * threads and touched only under its mutex.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/MainThread.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {
std::mutex rootsMutex;
std::vector<std::string> roots;

std::optional<std::string> ReadFile(const std::string& file) {
    // One exact-size buffer: no growth slack stays with the text.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The stream was opened at its end, so the position is the file size; a negative value means
    // it could not be told.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}
}  // namespace

void Resources::AddRoot(std::string directory) {
    std::lock_guard lock(rootsMutex);
    roots.push_back(std::move(directory));
}

void Resources::ClearRoots() {
    std::lock_guard lock(rootsMutex);
    roots.clear();
}

std::vector<std::string> Resources::Roots() {
    std::lock_guard lock(rootsMutex);
    // The copy is made under the lock, so Find can walk it while another thread adds or clears
    // roots.
    return roots;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be noticed: for "a/" start reaches 2, the size, and the empty
    // last segment is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::Find(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    fs::path relative{std::string(path)};
    for (const auto& root : Roots()) {
        fs::path exact = fs::path(root) / relative;
        std::error_code ec;
        if (fs::is_regular_file(exact, ec)) return exact.string();
        fs::path dir = exact.parent_path();
        // Fallback for a path without its extension: the whole last name is compared with each
        // file's stem, so "a/b" finds a/b.txt and "a/b.c" finds a/b.c.txt. If several files match,
        // the unspecified directory order decides.
        std::string stem = exact.filename().string();
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.is_regular_file(ec) && entry.path().stem().string() == stem) return entry.path().string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

ResourceRequest<std::string> Resources::LoadTextAsync(std::string path) {
    return ResourceRequest<std::string>(Task<std::optional<std::string>>::Run([path = std::move(path)] { return LoadText(path); }));
}

ResourceRequest<std::vector<unsigned char>> Resources::LoadBytesAsync(std::string path) {
    return ResourceRequest<std::vector<unsigned char>>(
        Task<std::optional<std::vector<unsigned char>>>::Run([path = std::move(path)] { return LoadBytes(path); }));
}

Event<>& Resources::OnUnloadUnused() {
    static Event<> event;
    return event;
}

AsyncOperation Resources::UnloadUnusedAssets() {
    AsyncOperation operation;
    MainThread::Post([operation]() mutable {
        // Subscribers run first, so the operation completes only after Raise has returned.
        OnUnloadUnused().Raise();
        operation.Complete();
    });
    return operation;
}

}  // namespace Engine
