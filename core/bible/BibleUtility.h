#pragma once

#include <string>
#include <string_view>

#include "core/bible/BibleCollection.h"
#include "core/bible/BibleSource.h"

namespace Orvane::Bible {

// Conversions between reference texts ("John 3:16", "John 3:16-18", "John 3:16-4:2"),
// passages and verse texts. Every operation returns false for bad data and then leaves its
// out-value empty.
class BibleUtility {
public:
    // Reference text -> passage.
    static bool TryParseSource(std::string_view text, const BibleCollection& collection, BibleSource& source);
    // One point, chapter and verse counted from 1 -> zero-based indices.
    static bool TryGetSource(std::string_view bookText, std::string_view chapterText, std::string_view verseText,
                             const BibleCollection& collection, BibleSource::Source& source);
    // Passage within one chapter -> its verses joined with blank lines.
    static bool TryGetVerse(const BibleSource& source, const BibleCollection& collection, std::string& verse);
    // Passage within one chapter -> reference text.
    static bool TryParseSource(const BibleSource& source, const BibleCollection& collection, std::string& text);

    // Element index of list, or false (and null) outside [0, count).
    template <typename List>
    static bool TryGetValue(const List& list, int index, const typename List::value_type*& value) {
        value = nullptr;
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
        value = &list[static_cast<std::size_t>(index)];
        return true;
    }
};

}  // namespace Orvane::Bible
