/*
 * Builds the testament tree by hand and turns stored verse positions into views. The Add calls
 * record offsets, not pointers, because the text buffer may reallocate as it grows. Finish
 * resolves them, so it has to run again after any later AddVerse.
 */
#include "core/bible/BibleCollection.h"

namespace Orvane::Bible {

BibleCollection::BibleCollection()
    : source(std::make_unique<std::string>()), text(std::make_unique<std::string>()) {}

void BibleCollection::AddTestament(std::string name) {
    testaments.emplace_back();
    testaments.back().name = std::move(name);
}

void BibleCollection::AddBook(std::string name) {
    if (testaments.empty()) AddTestament({});
    auto& books = testaments.back().books;
    books.emplace_back();
    books.back().name = std::move(name);
}

void BibleCollection::AddChapter() {
    if (testaments.empty() || testaments.back().books.empty()) AddBook({});
    auto& chapters = testaments.back().books.back().chapters;
    chapters.emplace_back();
    // Verses of all chapters share one table, so a chapter added after 31 verses starts at index
    // 31.
    chapters.back().firstVerse = static_cast<std::uint32_t>(verseSpans.size());
}

Chapter& BibleCollection::LastChapter() {
    if (testaments.empty() || testaments.back().books.empty() || testaments.back().books.back().chapters.empty())
        AddChapter();
    return testaments.back().books.back().chapters.back();
}

void BibleCollection::AddVerse(std::string_view verse) {
    Chapter& chapter = LastChapter();
    verseSpans.push_back({static_cast<std::uint32_t>(text->size()), static_cast<std::uint32_t>(verse.size()), 1});
    text->append(verse);
    ++chapter.verseCount;
}

void BibleCollection::Finish() {
    // The table is filled completely before any chapter takes a span of it, since the spans point
    // into its storage and growth would leave them dangling.
    verseViews.clear();
    verseViews.reserve(verseSpans.size());
    for (const VerseSpan& span : verseSpans)
        verseViews.emplace_back((span.inText ? *text : *source).data() + span.offset, span.length);
    for (auto& testament : testaments)
        for (auto& book : testament.books)
            for (auto& chapter : book.chapters)
                chapter.verses = std::span<const std::string_view>(verseViews.data() + chapter.firstVerse, chapter.verseCount);
}

}  // namespace Orvane::Bible
