#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Orvane::Bible {

// A passage from its first to its last verse, both included, in reading order.
class BibleSource {
public:
    // One verse: zero-based indices into the collection's lists.
    struct Source {
        std::int32_t testament = 0;
        std::int32_t book = 0;
        std::int32_t chapter = 0;
        std::int32_t verse = 0;

        bool operator==(const Source&) const = default;
        bool Equals(const Source& other) const { return *this == other; }
        std::size_t GetHashCode() const;
    };

    BibleSource() = default;
    BibleSource(const Source& first, const Source& last) : sources{first, last} {}

    // [0] the first verse, [1] the last.
    std::array<Source, 2> sources{};

    bool operator==(const BibleSource&) const = default;
};

inline std::size_t BibleSource::Source::GetHashCode() const {
    std::size_t hash = 17;
    for (std::int32_t field : {testament, book, chapter, verse})
        hash = hash * 31 + std::hash<std::int32_t>{}(field);
    return hash;
}

}  // namespace Orvane::Bible

template <>
struct std::hash<Orvane::Bible::BibleSource::Source> {
    std::size_t operator()(const Orvane::Bible::BibleSource::Source& source) const { return source.GetHashCode(); }
};
