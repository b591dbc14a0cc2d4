/*
 * Flattens parsed Bible JSON into one list of books and answers lookups by position, by written
 * reference and by word. Positions count from zero inside, while written references count from
 * one; Find and Reference convert between the two. The word lookups share two tables that are
 * filled from the verses at the first such question and not rebuilt later, so the books must be
 * complete before then.
 */
#include "tools/level-builder/BibleText.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/bible/BibleReader.h"
#include "tools/common/Text.h"

namespace Orvane::Tools {

std::optional<BibleText> BibleText::FromJson(std::string_view json, std::string& error) {
    auto collection = Bible::BibleReader::Parse(std::string(json), &error);
    if (!collection) {
        // A caller gets a message even when the parser left none.
        if (error.empty()) error = "no Bible text";
        return std::nullopt;
    }
    BibleText bible;
    const auto& testaments = collection->Testaments();
    for (std::size_t t = 0; t < testaments.size(); ++t) {
        const auto& books = testaments[t].Books();
        for (std::size_t b = 0; b < books.size(); ++b) {
            Book book;
            book.name = books[b].Name();
            // Both numbers restart where the list does not: the first book of the second testament
            // has testament 1 and index 0, whatever its position in books.
            book.testament = static_cast<int>(t);
            book.index = static_cast<int>(b);
            for (const auto& chapter : books[b].Chapters()) {
                book.chapters.emplace_back(chapter.Verses().begin(), chapter.Verses().end());
            }
            bible.books.push_back(std::move(book));
        }
    }
    return bible;
}

std::optional<BibleText> BibleText::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return FromJson(buffer.str(), error);
}

// Gives null for a position outside the text, the default -1 included. The pointer leads into
// books, so it lasts only while they stay unchanged.
const std::string* BibleText::Text(const Verse& v) const {
    if (v.book < 0 || v.book >= static_cast<int>(books.size())) return nullptr;
    const auto& chapters = books[v.book].chapters;
    if (v.chapter < 0 || v.chapter >= static_cast<int>(chapters.size())) return nullptr;
    const auto& verses = chapters[v.chapter];
    if (v.verse < 0 || v.verse >= static_cast<int>(verses.size())) return nullptr;
    return &verses[v.verse];
}

// Indexes books unchecked, so the verse must come from Find or have passed Text. Chapter 2 and
// verse 15 are written "3:16".
std::string BibleText::Reference(const Verse& v) const {
    return books[v.book].name + " " + std::to_string(v.chapter + 1) + ":" + std::to_string(v.verse + 1);
}

namespace {

// Makes the key under which spellings are compared: "Fue" and "fué" both become "fue". Letters
// outside the list, such as ñ, keep their difference.
std::string Plain(const std::string& word) {
    std::u32string letters = Text::Decode(Text::Lower(word));
    for (auto& c : letters) {
        switch (c) {
            case U'á': case U'à': case U'â': c = U'a'; break;
            case U'é': case U'è': case U'ê': c = U'e'; break;
            case U'í': case U'ì': case U'î': c = U'i'; break;
            case U'ó': case U'ò': case U'ô': c = U'o'; break;
            case U'ú': case U'ù': case U'û': case U'ü': c = U'u'; break;
            case U'ё': c = U'е'; break;  // the Synodal text writes е for ё
            default: break;
        }
    }
    return Text::Encode(letters);
}

}  // namespace

void BibleText::IndexWords() const {
    if (words) return;
    words.emplace();
    for (const auto& book : books)
        for (const auto& chapter : book.chapters)
            for (const auto& verse : chapter)
                for (auto& token : Text::Tokenize(verse)) {
                    // The first spelling met in reading order stays, since emplace leaves an
                    // existing key alone. This has to come before the next line, which moves the
                    // word away.
                    plain.emplace(Plain(token.word), token.word);
                    words->insert(std::move(token.word));
                }
}

bool BibleText::HasWord(const std::string& word) const {
    IndexWords();
    return words->count(word) > 0;
}

std::string BibleText::SpellingOf(const std::string& word) const {
    IndexWords();
    // The lower-case form counts too, so a common word capitalized at the start of a sentence is
    // not taken for another spelling.
    if (words->count(word) || words->count(Text::Lower(word))) return {};
    auto it = plain.find(Plain(word));
    return it == plain.end() ? std::string{} : it->second;
}

int BibleText::BookByName(std::string_view name) const {
    for (std::size_t i = 0; i < books.size(); ++i) {
        if (books[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<BibleText::Verse> BibleText::Find(std::string_view reference) const {
    std::string ref = Text::Trim(reference);
    // The last space divides name from numbers, which keeps a name like "1 Samuel" whole.
    auto space = ref.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    std::string numbers = ref.substr(space + 1);
    auto colon = numbers.find(':');
    if (colon == std::string::npos) return std::nullopt;
    int chapter = 0, verse = 0;
    auto c = std::from_chars(numbers.data(), numbers.data() + colon, chapter);
    auto v = std::from_chars(numbers.data() + colon + 1, numbers.data() + numbers.size(), verse);
    // Both numbers must fill their side of the colon, so a range such as "3:16-18" is refused
    // here.
    if (c.ec != std::errc() || c.ptr != numbers.data() + colon || v.ec != std::errc() ||
        v.ptr != numbers.data() + numbers.size()) {
        return std::nullopt;
    }
    Verse out{BookByName(Text::Trim(ref.substr(0, space))), chapter - 1, verse - 1};
    // An unknown book arrives as -1, and so does a written chapter or verse 0; the range checks in
    // Text turn them all away.
    if (!Text(out)) return std::nullopt;
    return out;
}

}  // namespace Orvane::Tools
