/*
 * Turns reference texts into passages of zero-based indices, and passages back into reference
 * texts or verse texts. Parsing works backwards from the end of the text, because the digits,
 * colons and hyphens there follow a fixed pattern while a book name may hold spaces and digits of
 * its own. What is left in front is trimmed and looked up by exact name. Numbers count from 1 in
 * texts and from 0 in passages. Parsing accepts a passage that spans chapters, but the two
 * conversions from a passage need both ends in one chapter.
 */
#include "core/bible/BibleUtility.h"

#include <cstdint>

#include "core/content/Utility.h"

namespace Orvane::Bible {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Start of the run of digits that ends at end.
std::size_t DigitsStart(std::string_view text, std::size_t end) {
    while (end > 0 && IsDigit(text[end - 1])) --end;
    // With no digit before end this is end itself, which callers take as an empty run.
    return end;
}

// A run of one or more digits ending at end, preceded by the character before; start is
// the run's first digit.
bool DigitsAfter(std::string_view text, std::size_t end, char before, std::size_t& start) {
    start = DigitsStart(text, end);
    // start is set even when the answer is false. Testing start > 0 first keeps the read of the
    // preceding character inside text.
    return start < end && start > 0 && text[start - 1] == before;
}

// Length of the white space character that ends (or begins) text, or 0.
std::size_t TrailingSpace(std::string_view text) {
    if (text.empty()) return 0;
    const unsigned char last = static_cast<unsigned char>(text.back());
    if (last == ' ' || (last >= '\t' && last <= '\r')) return 1;
    const auto endsWith = [&](std::string_view tail) { return text.ends_with(tail); };
    if (endsWith("\xC2\x85") || endsWith("\xC2\xA0")) return 2;
    if (endsWith("\xE1\x9A\x80") || endsWith("\xE2\x80\xA8") || endsWith("\xE2\x80\xA9") ||
        endsWith("\xE2\x80\xAF") || endsWith("\xE2\x81\x9F") || endsWith("\xE3\x80\x80"))
        return 3;
    if (text.size() >= 3 && text[text.size() - 3] == '\xE2' && text[text.size() - 2] == '\x80') {
        const unsigned char c = static_cast<unsigned char>(text.back());
        if (c >= 0x80 && c <= 0x8A) return 3;  // U+2000 to U+200A
    }
    return 0;
}

std::size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (first == ' ' || (first >= '\t' && first <= '\r')) return 1;
    // A prefix counts when the space found at its end fills it completely. The two bytes "a " end
    // in a space of length 1, not 2, so a letter followed by a space is not cut off.
    for (std::size_t length : {2u, 3u}) {
        if (text.size() >= length && TrailingSpace(text.substr(0, length)) == length) return length;
    }
    return 0;
}

// Trims the white space the platform's Trim removes, Unicode spaces included.
std::string_view Trim(std::string_view text) {
    while (std::size_t n = LeadingSpace(text)) text.remove_prefix(n);
    while (std::size_t n = TrailingSpace(text)) text.remove_suffix(n);
    // Still a view into the caller's buffer. Text made of white space alone ends up empty, where
    // both helpers return 0 and the loops stop.
    return text;
}

bool SameChapter(const BibleSource& source) {
    const auto& [first, last] = source.sources;
    return first.testament == last.testament && first.book == last.book && first.chapter == last.chapter;
}

// Each level is looked up through the pointer found by the one before, so the first bad index ends
// the search. When the testament index is bad, *book is never written: callers must test the
// result before they use it.
const Chapter* FindChapter(const BibleSource::Source& point, const BibleCollection& collection, const Book** book) {
    const Testament* testament;
    const Chapter* chapter;
    if (!BibleUtility::TryGetValue(collection.Testaments(), point.testament, testament) ||
        !BibleUtility::TryGetValue(testament->Books(), point.book, *book) ||
        !BibleUtility::TryGetValue((*book)->Chapters(), point.chapter, chapter))
        return nullptr;
    return chapter;
}

}  // namespace

bool BibleUtility::TryParseSource(std::string_view text, const BibleCollection& collection, BibleSource& source) {
    // Covers every early return below. The empty passage is all zeros, which are also the indices
    // of the very first verse, so the return value alone tells failure from success.
    source = BibleSource();
    // "$" also matches before one final line feed.
    const std::string_view core = text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
    const std::size_t end = core.size();

    std::size_t matchStart;
    std::string_view firstChapter, firstVerse, lastChapter, lastVerse;
    std::size_t verseStart, chapterStart;
    if (!text.empty() && DigitsAfter(core, end, ':', verseStart) &&
        DigitsStart(core, verseStart - 1) < verseStart - 1) {
        // Ends with chapter:verse.
        chapterStart = DigitsStart(core, verseStart - 1);
        lastChapter = core.substr(chapterStart, verseStart - 1 - chapterStart);
        lastVerse = core.substr(verseStart);
        // For "John 3:16-4:2" the steps so far gave verse 2 and chapter 4. The hyphen before the 4
        // asks for another pair, found by the same backward walk: verse 16, then chapter 3. A
        // hyphen without such a pair, as in "John-3:16", fails instead of counting as part of the
        // name.
        if (chapterStart > 0 && core[chapterStart - 1] == '-') {
            // chapter:verse-chapter:verse, which may span chapters.
            std::size_t secondStart, firstStart;
            if (!DigitsAfter(core, chapterStart - 1, ':', secondStart)) return false;
            firstStart = DigitsStart(core, secondStart - 1);
            if (firstStart == secondStart - 1) return false;
            firstChapter = core.substr(firstStart, secondStart - 1 - firstStart);
            firstVerse = core.substr(secondStart, chapterStart - 1 - secondStart);
            matchStart = firstStart;
        } else {
            firstChapter = lastChapter;
            firstVerse = lastVerse;
            matchStart = chapterStart;
        }
    } else if (DigitsAfter(core, end, '-', verseStart)) {
        // chapter:verse-verse within one chapter.
        lastVerse = core.substr(verseStart);
        // In "John 3:16-18" the 18 follows a hyphen, so it is the last verse; 16 and 3 are then
        // read to its left, and chapter 3 serves both ends.
        std::size_t firstVerseStart;
        if (!DigitsAfter(core, verseStart - 1, ':', firstVerseStart)) return false;
        chapterStart = DigitsStart(core, firstVerseStart - 1);
        if (chapterStart == firstVerseStart - 1) return false;
        firstChapter = lastChapter = core.substr(chapterStart, firstVerseStart - 1 - chapterStart);
        firstVerse = core.substr(firstVerseStart, verseStart - 1 - firstVerseStart);
        matchStart = chapterStart;
    } else {
        return false;
    }

    const std::string_view book = Trim(core.substr(0, matchStart));
    BibleSource::Source first, last;
    if (!TryGetSource(book, firstChapter, firstVerse, collection, first) ||
        !TryGetSource(book, lastChapter, lastVerse, collection, last))
        return false;
    source = BibleSource(first, last);
    return true;
}

bool BibleUtility::TryGetSource(std::string_view bookText, std::string_view chapterText, std::string_view verseText,
                                const BibleCollection& collection, BibleSource::Source& source) {
    source = BibleSource::Source();
    int chapterNumber, verseNumber;
    if (!Game::Utility::TryParseInt(chapterText, chapterNumber) || !Game::Utility::TryParseInt(verseText, verseNumber))
        return false;
    // Widened before the subtraction, so that the smallest int cannot overflow. A written 0
    // becomes -1 and fails the range check below.
    const std::int64_t chapter = static_cast<std::int64_t>(chapterNumber) - 1;
    const std::int64_t verse = static_cast<std::int64_t>(verseNumber) - 1;
    const auto& testaments = collection.Testaments();
    for (std::size_t t = 0; t < testaments.size(); ++t) {
        const auto& books = testaments[t].Books();
        for (std::size_t b = 0; b < books.size(); ++b) {
            // The comparison is byte for byte, case included. The first book with the name
            // decides: if it lacks the chapter or verse, no later book is tried.
            if (books[b].Name() != bookText) continue;
            const auto& chapters = books[b].Chapters();
            if (chapter < 0 || chapter >= static_cast<std::int64_t>(chapters.size())) return false;
            if (verse < 0 || verse >= static_cast<std::int64_t>(chapters[chapter].Verses().size())) return false;
            source = {static_cast<std::int32_t>(t), static_cast<std::int32_t>(b), static_cast<std::int32_t>(chapter),
                      static_cast<std::int32_t>(verse)};
            return true;
        }
    }
    return false;
}

bool BibleUtility::TryGetVerse(const BibleSource& source, const BibleCollection& collection, std::string& verse) {
    verse.clear();
    if (!SameChapter(source)) return false;
    const Book* book;
    const Chapter* chapter = FindChapter(source.sources[0], collection, &book);
    if (!chapter) return false;
    // Built apart from verse, so that an index missing halfway through the passage leaves the
    // caller with an empty text rather than the first few verses.
    std::string text;
    for (std::int64_t i = source.sources[0].verse; i <= source.sources[1].verse; ++i) {
        const std::string_view* line;
        if (!TryGetValue(chapter->Verses(), static_cast<int>(i), line)) return false;
        if (i > source.sources[0].verse) text += "\n\n";
        text += *line;
    }
    verse = std::move(text);
    return true;
}

// The reverse of parsing: chapter 2 with verses 15 to 17 of John gives "John 3:16-18", and equal
// ends give "John 3:16". Both ends are looked up just to prove that they exist; the verse pointer
// itself is not used.
bool BibleUtility::TryParseSource(const BibleSource& source, const BibleCollection& collection, std::string& text) {
    text.clear();
    if (!SameChapter(source)) return false;
    const Book* book;
    const Chapter* chapter = FindChapter(source.sources[0], collection, &book);
    const std::string_view* verse;
    if (!chapter || !TryGetValue(chapter->Verses(), source.sources[0].verse, verse) ||
        !TryGetValue(chapter->Verses(), source.sources[1].verse, verse))
        return false;
    const auto& [first, last] = source.sources;
    text = book->Name() + " " + std::to_string(first.chapter + 1) + ":" + std::to_string(first.verse + 1);
    if (first.verse != last.verse) text += "-" + std::to_string(last.verse + 1);
    return true;
}

}  // namespace Orvane::Bible
