#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Resources.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/storage/Path.h"

namespace GameFramework::Storage {

// A packaged text file; its bytes are the text's bytes.
struct TextAsset {
    std::string name;  // the last path segment
    std::string text;

    std::span<const unsigned char> Bytes() const {
        return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
    }
};

// How an asset type is read from the engine's packaged resources; one specialisation per
// asset type: static bool TryLoad(const std::string& path, T& asset).
template <class T>
struct ResourceLoader;

template <>
struct ResourceLoader<TextAsset> {
    static bool TryLoad(const std::string& path, TextAsset& asset);
};

// A screen template (JSON); a damaged one is logged and counts as missing.
template <>
struct ResourceLoader<Engine::UI::ScreenTemplate> {
    static bool TryLoad(const std::string& path, Engine::UI::ScreenTemplate& screen);
};

// The handle of an asset load that the caller waits on (a routine can co_await it). Text
// assets load on a worker thread and complete on the main thread; other asset types are
// read at once.
template <class T>
class ResourceRequest {
public:
    // A load that is already done.
    explicit ResourceRequest(std::optional<T> asset) : asset(std::move(asset)), converted(true) {}
    // A load that takes its asset from an engine text load.
    ResourceRequest(Engine::ResourceRequest<std::string> text, std::string name)
        : text(std::move(text)), name(std::move(name)) {}

    bool IsDone() const { return converted || text.IsDone(); }
    bool keepWaiting() const { return !IsDone(); }
    // The loaded asset; null while loading and when there was none.
    const T* Asset() const {
        if (!converted) {
            if (!text.IsDone()) return nullptr;
            if constexpr (std::is_same_v<T, TextAsset>) {
                // The loaded text moves in: one copy of it, none made on the main thread.
                if (auto loaded = text.TakeResult()) asset = TextAsset{name, std::move(*loaded)};
            }
            converted = true;
        }
        return asset ? &*asset : nullptr;
    }
    // Moves the loaded asset out (for a reader that adopts its bytes); Asset() is null after.
    std::optional<T> TakeAsset() {
        Asset();
        return std::exchange(asset, std::nullopt);
    }

private:
    mutable Engine::ResourceRequest<std::string> text;  // its text moves into asset
    std::string name;
    mutable std::optional<T> asset;
    mutable bool converted = false;
};

// The framework's view of the engine's packaged resources, addressed by path segments.
class Resources {
public:
    static constexpr char ResourceSeparator = '/';

    // True when an asset exists at the path; otherwise false and an empty result.
    template <class T>
    static bool TryLoadResource(T& resource, const PathArray& paths) {
        if (ResourceLoader<T>::TryLoad(Path::GetResourcePath(paths), resource)) return true;
        resource = T{};
        return false;
    }

    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadResourceAsync(const PathArray& paths) {
        if constexpr (std::is_same_v<T, TextAsset>) {
            return std::make_shared<ResourceRequest<T>>(Engine::Resources::LoadTextAsync(Path::GetResourcePath(paths)),
                                                        paths.empty() ? std::string() : paths.back());
        }
        T asset{};
        if (!ResourceLoader<T>::TryLoad(Path::GetResourcePath(paths), asset))
            return std::make_shared<ResourceRequest<T>>(std::nullopt);
        return std::make_shared<ResourceRequest<T>>(std::move(asset));
    }
};

}  // namespace GameFramework::Storage
