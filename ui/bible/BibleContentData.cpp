/*
 * Turns a Bible collection into a flat run of pages, one per chapter, and builds a page's verses
 * on demand. GenerateDatas must come first: it fills the page-to-chapter list and the table of
 * each book's first page, which the lookups in both directions rely on. Built pages stay cached
 * until the next GenerateDatas. The collection is held by pointer and the verse texts are views
 * into it, so it must outlive this object's use of them.
 */
#include "ui/bible/BibleContentData.h"

#include <tuple>

namespace Orvane::UI::BibleContent {

// Compares testament first, then book, chapter and verse, so chapter 2 verse 30 comes before
// chapter 3 verse 0 of the same book.
bool BibleContentData::Before(const Source& a, const Source& b) {
    return std::tie(a.testament, a.book, a.chapter, a.verse) < std::tie(b.testament, b.book, b.chapter, b.verse);
}

void BibleContentData::GenerateDatas(const Bible::BibleCollection* bible, const std::optional<Bible::BibleSource>& marked) {
    collection = bible;
    passage = marked;
    // Cached pages carry the old passage's highlights and the old collection's texts, so they go
    // together with the index tables.
    sourceMap.clear();
    bookPages.clear();
    pages.clear();
    if (!collection) return;
    const auto& testaments = collection->Testaments();
    for (int t = 0; t < static_cast<int>(testaments.size()); ++t) {
        const auto& books = testaments[t].Books();
        for (int b = 0; b < static_cast<int>(books.size()); ++b) {
            // Taken before the book's chapters are added, so it is the page of its first chapter:
            // after a first book of 50 chapters, the second starts at page 50.
            bookPages[t][b] = PageCount();
            for (int c = 0; c < static_cast<int>(books[b].Chapters().size()); ++c) sourceMap.push_back({t, b, c, 0});
        }
    }
}

// This is no modulo: with 5 pages, both -1 and -3 give 4, and both 5 and 9 give 0.
int BibleContentData::GetViewIndex(int index) const {
    const int count = PageCount();
    if (index < 0) return count > 0 ? count - 1 : 0;
    if (index >= count) return 0;
    return index;
}

int BibleContentData::GetViewIndex(const Source& target) const {
    auto testament = bookPages.find(target.testament);
    if (testament == bookPages.end()) return 0;
    auto book = testament->second.find(target.book);
    if (book == testament->second.end()) return 0;
    // The collection is not null here, because bookPages has entries only when GenerateDatas was
    // given one.
    const auto& chapters = collection->Testaments()[target.testament].Books()[target.book].Chapters();
    if (target.chapter < 0 || target.chapter >= static_cast<int>(chapters.size())) return 0;
    const auto verses = chapters[target.chapter].Verses();
    if (target.verse < 0 || target.verse >= static_cast<int>(verses.size())) return 0;
    return GetViewIndex(book->second + target.chapter);
}

BibleContentData::Source BibleContentData::GetSource(int index) const {
    if (index < 0 || index >= PageCount()) return {};
    return sourceMap[index];
}

const std::string& BibleContentData::BookName(const Source& source) const {
    static const std::string none;
    if (!collection || source.testament < 0 || source.testament >= static_cast<int>(collection->Testaments().size())) return none;
    const auto& books = collection->Testaments()[source.testament].Books();
    if (source.book < 0 || source.book >= static_cast<int>(books.size())) return none;
    return books[source.book].Name();
}

int BibleContentData::ChapterCount(const Source& source) const {
    if (!collection || source.testament < 0 || source.testament >= static_cast<int>(collection->Testaments().size())) return 0;
    const auto& books = collection->Testaments()[source.testament].Books();
    if (source.book < 0 || source.book >= static_cast<int>(books.size())) return 0;
    return static_cast<int>(books[source.book].Chapters().size());
}

// The pointer stays valid while further pages are built, since map entries do not move, but
// GenerateDatas ends its life.
PageData* BibleContentData::GetPage(int index) {
    if (PageCount() == 0) return nullptr;
    index = GetViewIndex(index);
    auto found = pages.find(index);
    if (found != pages.end()) return &found->second;
    PageData& page = pages[index];
    Source point = sourceMap[index];
    const std::string& name = BookName(point);
    const auto verses = collection->Testaments()[point.testament].Books()[point.book].Chapters()[point.chapter].Verses();
    page.verseItemDatas.reserve(verses.size());
    const std::string prefix = name + " " + std::to_string(point.chapter + 1) + ":";
    for (int v = 0; v < static_cast<int>(verses.size()); ++v) {
        point.verse = v;
        VerseItemData data;
        data.verseIndex = v;
        data.verse = prefix + std::to_string(v + 1);
        data.content = verses[v];
        // Both ends are included: a passage from verse index 15 to 17 of one chapter marks 15, 16
        // and 17, shown as verses 16 to 18. When it runs over several chapters, those in between
        // are marked whole.
        if (passage) {
            const Source& first = passage->sources[0];
            const Source& last = passage->sources[1];
            // A passage whose end comes before its start marks its start alone.
            data.isHighlight = point == first || (!Before(point, first) && !Before(last, point));
        }
        page.verseItemDatas.push_back(std::move(data));
    }
    return &page;
}

}  // namespace Orvane::UI::BibleContent
