#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace Orvane::Game {

// The memory of one content file's questions and options, taken in a few large blocks rather
// than one allocation per object. Only the reader of that file allocates from it (on one
// thread); every object made with a ContentAllocator holds the arena, so the blocks go when
// the last question or option of the file does.
class ContentArena {
public:
    explicit ContentArena(std::size_t expectedBytes) : resource(expectedBytes) {}

    void* Allocate(std::size_t bytes, std::size_t alignment) { return resource.allocate(bytes, alignment); }

private:
    std::pmr::monotonic_buffer_resource resource;
};

template <typename T>
class ContentAllocator {
public:
    using value_type = T;

    explicit ContentAllocator(std::shared_ptr<ContentArena> arena) : arena(std::move(arena)) {}
    template <typename U>
    ContentAllocator(const ContentAllocator<U>& other) : arena(other.arena) {}

    T* allocate(std::size_t n) { return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T))); }
    // Freed with the arena.
    void deallocate(T*, std::size_t) {}

    template <typename U>
    bool operator==(const ContentAllocator<U>& other) const { return arena == other.arena; }

private:
    template <typename U>
    friend class ContentAllocator;
    std::shared_ptr<ContentArena> arena;
};

}  // namespace Orvane::Game
