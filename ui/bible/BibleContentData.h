#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bible/BibleCollection.h"
#include "core/bible/BibleSource.h"

namespace Orvane::UI::BibleContent {

// One verse as the reader shows it.
struct VerseItemData {
    int verseIndex = 0;
    std::string verse;         // "{book} {chapter}:{verse}", counted from 1
    std::string_view content;  // the verse's text, owned by the collection
    bool isHighlight = false;
};

// One chapter: its verses and where its page was left (1 top, 0 bottom).
struct PageData {
    float position = 1;
    std::vector<VerseItemData> verseItemDatas;
    // Each verse's row height at the row width `heightsWidth`: estimated from its length until
    // the page that shows it measures it (`measured`).
    std::vector<float> heights;
    std::vector<bool> measured;
    float heightsWidth = -1;
};

// The reader's pages: one per chapter of the whole Bible in reading order, the passage marked
// from its first verse through its last. A page's verses are made the first time it is asked
// for, so opening the reader costs one walk over the chapters, not over every verse.
class BibleContentData {
public:
    using Source = Bible::BibleSource::Source;

    // Pages of `collection` (none without one) with `passage` marked.
    void GenerateDatas(const Bible::BibleCollection* collection, const std::optional<Bible::BibleSource>& passage);

    int PageCount() const { return static_cast<int>(sourceMap.size()); }
    // Wraps a page index: below 0 the last page, past the end the first.
    int GetViewIndex(int index) const;
    // The page of a verse; page 0 when the verse is not in the Bible.
    int GetViewIndex(const Source& target) const;
    // The first verse of a page; all zeros outside the pages.
    Source GetSource(int index) const;
    // The page (wrapped), made on first use; null without pages.
    PageData* GetPage(int index);
    const Bible::BibleCollection* Collection() const { return collection; }
    const std::string& BookName(const Source& source) const;
    int ChapterCount(const Source& source) const;

private:
    // Reading order of a verse, for comparing with the passage's ends.
    static bool Before(const Source& a, const Source& b);

    const Bible::BibleCollection* collection = nullptr;
    std::optional<Bible::BibleSource> passage;
    std::vector<Source> sourceMap;
    // testament -> book -> page of the book's first chapter
    std::map<int, std::map<int, int>> bookPages;
    std::map<int, PageData> pages;
};

}  // namespace Orvane::UI::BibleContent
