/*
 * Turns a list of English references into a JSON array of the same places in another edition. Each
 * reference is looked up in the English text, moved by the versification table, then checked
 * against the edition's own text before it is added. The first problem ends the run with a message
 * and no output, so a partial array never leaves here. Positions in BibleText count from 0 while
 * the table counts from 1, so numbers are shifted on the way in and back on the way out.
 */
#include "tools/level-builder/Quotes.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/common/Text.h"

namespace Orvane::Tools {

std::optional<std::string> QuotesFile(const std::string& list, const BibleText& english, const BibleText& edition,
                                      const Versification& table, const std::string& editionName, std::string& error) {
    // Books are paired by position alone further down, so both Bibles must hold the same number of
    // them for an English book index to be usable in the edition.
    if (edition.books.size() != english.books.size()) {
        error = "the " + editionName + " Bible has " + std::to_string(edition.books.size()) + " books, the English one " +
                std::to_string(english.books.size());
        return std::nullopt;
    }
    nlohmann::json quotes = nlohmann::json::array();
    std::istringstream lines(list);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Text::Trim(line);
        if (line.empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": " + line;
        auto verse = english.Find(line);
        if (!verse || english.Text(*verse)->empty()) {
            error = where + ": no such verse in the English Bible";
            return std::nullopt;
        }
        const auto& englishBook = english.books[static_cast<std::size_t>(verse->book)];
        const Versification::Place place =
            table.Map(englishBook.name, {verse->chapter + 1, verse->verse + 1});
        // With the rule "Psalms 46 = 46:2", English 46:11 is held as chapter 45, verse 10, goes to
        // Map as 46:11, comes back as 46:12 and is stored here as 45, 11.
        const BibleText::Verse there{verse->book, place.chapter - 1, place.verse - 1};
        const auto& book = edition.books[static_cast<std::size_t>(verse->book)];
        const std::string* text = edition.Text(there);
        const std::string landing = book.name + " " + std::to_string(place.chapter) + ":" + std::to_string(place.verse);
        if (!text || text->empty()) {
            error = where + ": lands on " + landing + " in the " + editionName + " Bible, " +
                    (text ? "an empty verse" : "a verse it does not have") + " (fix its versification table)";
            return std::nullopt;
        }
        // A place no rule names kept its numbers, so the edition has that chapter (it has the verse).
        const auto& englishChapter = englishBook.chapters[static_cast<std::size_t>(verse->chapter)];
        const auto& editionChapter = book.chapters[static_cast<std::size_t>(there.chapter)];
        // A covered chapter skips the count check, since its verses may land in another chapter
        // whose length says nothing about this one.
        if (!table.Covers(englishBook.name, verse->chapter + 1) && editionChapter.size() != englishChapter.size()) {
            error = where + ": the " + editionName + " Bible numbers " + book.name + " " + std::to_string(verse->chapter + 1) +
                    " otherwise (" + std::to_string(editionChapter.size()) + " verses, the English " +
                    std::to_string(englishChapter.size()) + "): give the chapter a rule in its versification table";
            return std::nullopt;
        }
        quotes.push_back({{"testament", book.testament}, {"book", book.index}, {"chapter", there.chapter}, {"verse", there.verse}});
    }
    // An empty list, or one of comments alone, ends here too.
    if (quotes.size() < 2) {
        error = "the home screen needs at least two quotes";
        return std::nullopt;
    }
    return quotes.dump(1) + "\n";
}

}  // namespace Orvane::Tools
