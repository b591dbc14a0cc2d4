#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Bible {

class BibleCollection;
class BibleReaderParser;

// A chapter's verses; verse n of the chapter is element n - 1.
class Chapter {
public:
    std::span<const std::string_view> Verses() const { return verses; }

private:
    friend class BibleCollection;
    friend class BibleReader;
    friend class BibleReaderParser;
    std::span<const std::string_view> verses;
    std::uint32_t firstVerse = 0;  // index into the collection's verse table
    std::uint32_t verseCount = 0;
};

class Book {
public:
    // The name references use, e.g. "1 John".
    const std::string& Name() const { return name; }
    const std::vector<Chapter>& Chapters() const { return chapters; }

private:
    friend class BibleCollection;
    friend class BibleReader;
    friend class BibleReaderParser;
    std::string name;
    std::vector<Chapter> chapters;
};

class Testament {
public:
    const std::string& Name() const { return name; }
    const std::vector<Book>& Books() const { return books; }

private:
    friend class BibleCollection;
    friend class BibleReader;
    friend class BibleReaderParser;
    std::string name;
    std::vector<Book> books;
};

// The Bible text of one language. Verses are views: into the JSON text the collection was read
// from (kept whole, so reading copies no verse) or, for verses that needed unescaping and for
// verses added by hand, into one extra buffer. A collection can be moved but not copied.
class BibleCollection {
public:
    BibleCollection();
    BibleCollection(BibleCollection&&) noexcept = default;
    BibleCollection& operator=(BibleCollection&&) noexcept = default;
    BibleCollection(const BibleCollection&) = delete;
    BibleCollection& operator=(const BibleCollection&) = delete;

    const std::vector<Testament>& Testaments() const { return testaments; }
    std::size_t VerseCount() const { return verseViews.size(); }

    // Building in reading order, each call adding to the last item of the level above
    // (creating it when missing); Finish() makes the verses visible.
    void AddTestament(std::string name);
    void AddBook(std::string name);
    void AddChapter();
    void AddVerse(std::string_view text);
    void Finish();

private:
    friend class BibleReader;
    friend class BibleReaderParser;

    // Where a verse lives: offset and length in source, or in text when inText is set.
    struct VerseSpan {
        std::uint32_t offset;
        std::uint32_t length : 31;
        std::uint32_t inText : 1;
    };

    Chapter& LastChapter();

    std::vector<Testament> testaments;
    // Held through pointers so that moving the collection never moves the characters.
    std::unique_ptr<std::string> source;
    std::unique_ptr<std::string> text;
    std::vector<VerseSpan> verseSpans;
    std::vector<std::string_view> verseViews;
};

}  // namespace Orvane::Bible
