#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/Task.h"

namespace Engine {

// An asynchronous load: done on the main thread, with the content (empty when the resource is
// missing or unreadable). A routine can co_await it.
template <typename T>
class ResourceRequest {
public:
    ResourceRequest() = default;
    explicit ResourceRequest(Task<std::optional<T>> task) : task(std::move(task)) {}
    bool IsDone() const { return task.IsDone(); }
    bool keepWaiting() const { return task.keepWaiting(); }
    const std::optional<T>& Result() const {
        static const std::optional<T> none;
        const auto& value = task.Result();
        return value ? *value : none;
    }
    // Moves the content out, so its one copy changes hands; Result() is empty after.
    std::optional<T> TakeResult() {
        auto value = task.TakeResult();
        return value ? std::move(*value) : std::nullopt;
    }
    // Runs on the main thread when done (at once if it is).
    void OnDone(std::function<void()> action) { task.OnDone(std::move(action)); }

private:
    Task<std::optional<T>> task;
};

// Packaged resources, addressed by "/"-joined paths. A path may omit the file's extension
// ("Orvane/Configs/Config" finds Orvane/Configs/Config.txt). Roots are searched in the order
// they were added. Loads are thread-safe.
class Resources {
public:
    static void AddRoot(std::string directory);
    static void ClearRoots();
    static std::vector<std::string> Roots();

    // The file a path names, or empty.
    static std::optional<std::string> Find(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view path);

    // Load on a worker thread; the result arrives through the main-thread queue.
    static ResourceRequest<std::string> LoadTextAsync(std::string path);
    static ResourceRequest<std::vector<unsigned char>> LoadBytesAsync(std::string path);

    // Asks every cache of loaded assets to drop what nothing uses; done in the next frame.
    static AsyncOperation UnloadUnusedAssets();
    // Caches of loaded assets subscribe here.
    static Event<>& OnUnloadUnused();

    // A path that climbs out of the roots ("..", absolute, empty segments) is refused.
    static bool IsSafePath(std::string_view path);
};

}  // namespace Engine
