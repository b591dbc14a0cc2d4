#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane::Game {

// The memory of one content file: its text, which the questions' and options' texts view,
// and its questions and options, taken in a few large blocks rather than one allocation per
// object. Only the reader of that file writes to it (on one thread). Every pointer Make
// returns shares the arena's ownership, so text, blocks and objects go when the last question
// or option of the file does.
class ContentArena {
public:
    ContentArena(std::size_t expectedBytes, std::size_t expectedObjects, std::string text)
        : text(std::move(text)), resource(expectedBytes) {
        destructors.reserve(expectedObjects);
    }
    ContentArena(const ContentArena&) = delete;
    ContentArena& operator=(const ContentArena&) = delete;
    ~ContentArena() {
        for (auto it = destructors.rbegin(); it != destructors.rend(); ++it) it->second(it->first);
    }

    // The reader unescapes fields in place before the texts view them.
    std::string& Text() { return text; }

    // A T made in the arena's blocks.
    template <typename T, typename... Args>
    static std::shared_ptr<T> Make(const std::shared_ptr<ContentArena>& arena, Args&&... args) {
        void* memory = arena->resource.allocate(sizeof(T), alignof(T));
        T* object = ::new (memory) T(std::forward<Args>(args)...);
        if constexpr (!std::is_trivially_destructible_v<T>)
            arena->destructors.emplace_back(object, [](void* made) { static_cast<T*>(made)->~T(); });
        return std::shared_ptr<T>(arena, object);
    }

private:
    std::string text;
    std::pmr::monotonic_buffer_resource resource;
    // What Make made, destroyed last first.
    std::vector<std::pair<void*, void (*)(void*)>> destructors;
};

}  // namespace Orvane::Game
