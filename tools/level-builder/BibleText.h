#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orvane::Tools {

// A Bible as the content tools see it: books in reading order, each remembering its place
// (testament, book within testament) so that references and quotes can be written back.
struct BibleText {
    struct Book {
        std::string name;
        int testament = 0;
        int index = 0;  // within its testament
        std::vector<std::vector<std::string>> chapters;
    };
    std::vector<Book> books;

    struct Verse {
        int book = -1;  // position in books
        int chapter = -1;
        int verse = -1;
        bool operator==(const Verse&) const = default;
        bool operator<(const Verse& o) const {
            if (book != o.book) return book < o.book;
            if (chapter != o.chapter) return chapter < o.chapter;
            return verse < o.verse;
        }
    };

    // Reads the game's Bible JSON with the game's own reader; empty with a message in error on
    // bad input.
    static std::optional<BibleText> FromJson(std::string_view json, std::string& error);
    static std::optional<BibleText> Load(const std::string& path, std::string& error);

    const std::string* Text(const Verse& v) const;
    // "Book chapter:verse", counted from 1.
    std::string Reference(const Verse& v) const;
    // Reads "Book chapter:verse" (a single verse) back; the book name must match exactly.
    std::optional<Verse> Find(std::string_view reference) const;
    int BookByName(std::string_view name) const;
    // True when some verse holds the word exactly as written (case included).
    bool HasWord(const std::string& word) const;
    // How the Bible writes a word that it writes otherwise only in accents or case ("Fue" ->
    // "fué"); empty when the Bible writes it as given or never writes it at all.
    std::string SpellingOf(const std::string& word) const;

private:
    void IndexWords() const;
    mutable std::optional<std::unordered_set<std::string>> words;  // built on first use
    mutable std::unordered_map<std::string, std::string> plain;    // lower case without accents -> as written
};

}  // namespace Orvane::Tools
