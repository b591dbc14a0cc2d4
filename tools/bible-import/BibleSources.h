#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Tools::BibleImport {

// A Bible as the importer gathers it: the 66 books in the Protestant order, each with the
// verse texts of its chapters as the edition numbers them (verse n at index n - 1; a verse
// number the edition skips stays as an empty slot). A book the source lacks has no chapters.
struct Book {
    std::string name;
    std::vector<std::vector<std::string>> chapters;
};
struct ImportedBible {
    std::vector<Book> books = std::vector<Book>(66);
};

constexpr int OldTestamentBooks = 39;

// Position (0..65) of a book by its OSIS name ("Gen") or its three-letter code ("GEN"),
// -1 for a book outside the 66 (deuterocanonical books and additions).
int BookOfOsis(std::string_view osis);
int BookOfCode(std::string_view code);
const std::string& OsisName(int book);

// Collapses runs of white space into one space, trims both ends and drops pilcrows.
std::string Tidy(std::string_view text);

// Plain verse text from a verse's markup: notes dropped with their content, other tags
// dropped, character references decoded, white space tidied.
std::string PlainVerse(std::string_view markup);

// Sets verse `verse` (1-based) of chapter `chapter` (1-based) of a book, growing the book.
void SetVerse(Book& book, int chapter, int verse, std::string text);

// Readers of the published formats; false with a message naming the place on bad input.
// Zefania XML: BIBLEBOOK bnumber (1..66 the Protestant order; others skipped) and bname,
// CHAPTER cnumber, VERS vnumber.
bool ReadZefania(std::string_view xml, ImportedBible& bible, std::string& error);
// One book as JSON: {"code":"GEN","name":...,"chapters":[{"number":1,"verses":[{"number":1,"text":...}]}]}.
bool ReadJsonBook(std::string_view json, ImportedBible& bible, std::string& error);

// Drops chapters some editions add past the 66 books' own (Psalm 151, Daniel 13-14 with
// Susanna and Bel, Esther 11-16).
void DropAdditions(ImportedBible& bible);

// Drops what an edition's own markup leaves in verse text: format codes ("\\nd LORD"), a
// verse's number in another numbering at its start ("(7:26) "), and a note written inline
// between "note" and "/note".
std::string DropLeftoverMarks(std::string_view verse);
void DropLeftoverMarks(ImportedBible& bible);

// Replaces every `from` by `to` in book names and verse text (a character the edition stores wrongly).
void Replace(ImportedBible& bible, const std::string& from, const std::string& to);

// The game's Bible form; books without chapters are left out.
nlohmann::json ToJson(const ImportedBible& bible, const std::vector<std::string>& testamentNames);

}  // namespace Orvane::Tools::BibleImport
