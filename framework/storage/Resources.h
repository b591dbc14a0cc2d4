#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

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

// The handle of an asset load that the caller waits on. Loads finish at once for now:
// the asset is read when the request is made.
template <class T>
class ResourceRequest {
public:
    explicit ResourceRequest(std::optional<T> asset) : asset(std::move(asset)) {}

    bool IsDone() const { return true; }
    bool KeepWaiting() const { return !IsDone(); }
    // The loaded asset, or null when there was none.
    const T* Asset() const { return asset ? &*asset : nullptr; }

private:
    std::optional<T> asset;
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
        T asset{};
        if (!ResourceLoader<T>::TryLoad(Path::GetResourcePath(paths), asset))
            return std::make_shared<ResourceRequest<T>>(std::nullopt);
        return std::make_shared<ResourceRequest<T>>(std::move(asset));
    }
};

}  // namespace GameFramework::Storage
