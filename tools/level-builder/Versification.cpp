/*
 * Reads an edition's numbering rules and moves English places by them. Parse turns text into rules
 * and refuses any two that claim the same English verse, which lets Map rely on a single matching
 * rule. Covers answers for a whole chapter, not for one verse. Check is a separate step that holds
 * the parsed rules against both Bibles, because Parse sees the text alone.
 */
#include "tools/level-builder/Versification.h"

#include <regex>
#include <sstream>

#include "tools/common/Text.h"

namespace Orvane::Tools {

// The number groups take at most three digits, so std::stoi cannot overflow on them. The book name
// may itself hold digits and spaces, as in "1 Samuel 3 = 3:2".
std::optional<Versification> Versification::Parse(const std::string& text, std::string& error) {
    // Book C[:V[-W]] = C':V'
    static const std::regex rule(R"(^(.+?) (\d{1,3})(?::(\d{1,3})(?:-(\d{1,3}))?)? = (\d{1,3}):(\d{1,3})$)");
    Versification table;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Text::Trim(line);
        if (line.empty()) continue;
        std::smatch match;
        if (!std::regex_match(line, match, rule)) {
            error = "line " + std::to_string(number) + ": \"" + line +
                    "\" is not \"Book chapter = chapter:verse\" or \"Book chapter:verse[-verse] = chapter:verse\"";
            return std::nullopt;
        }
        Rule r;
        r.book = match[1];
        r.chapter = std::stoi(match[2]);
        // Without a verse the defaults stay, 1 and 0, which mean the whole chapter; with a single
        // verse the run starts and ends on it.
        if (match[3].matched) r.firstVerse = r.lastVerse = std::stoi(match[3]);
        if (match[4].matched) r.lastVerse = std::stoi(match[4]);
        r.toChapter = std::stoi(match[5]);
        r.toVerse = std::stoi(match[6]);
        r.line = number;
        // The pattern lets 0 through, and Check later subtracts 1 from chapters to index with
        // them, so zeros must stop here.
        if (r.chapter < 1 || r.firstVerse < 1 || r.toChapter < 1 || r.toVerse < 1 || (r.lastVerse && r.lastVerse < r.firstVerse)) {
            error = "line " + std::to_string(number) + ": \"" + line + "\": chapters and verses count from 1, in order";
            return std::nullopt;
        }
        for (const auto& other : table.rules) {
            // A lastVerse of 0 is an open end, so that side of the comparison always holds. Runs
            // 28-32 and 32-35 of one chapter overlap, as 32 <= 32 and 28 <= 35; 28-31 and 32-35 do
            // not.
            const bool overlaps = other.book == r.book && other.chapter == r.chapter &&
                                  (other.lastVerse == 0 || r.firstVerse <= other.lastVerse) &&
                                  (r.lastVerse == 0 || other.firstVerse <= r.lastVerse);
            if (overlaps) {
                error = "line " + std::to_string(number) + ": \"" + line + "\" names verses that line " +
                        std::to_string(other.line) + " already moves";
                return std::nullopt;
            }
        }
        table.rules.push_back(std::move(r));
    }
    return table;
}

// The order of the rules does not matter, since Parse let no two of them hold the same verse. The
// pointer leads into the rules vector.
const Versification::Rule* Versification::Find(const std::string& book, Place english) const {
    for (const auto& r : rules)
        if (r.book == book && r.chapter == english.chapter && english.verse >= r.firstVerse &&
            (r.lastVerse == 0 || english.verse <= r.lastVerse))
            return &r;
    return nullptr;
}

Versification::Place Versification::Map(const std::string& book, Place english) const {
    const Rule* r = Find(book, english);
    if (!r) return english;
    // The offset within the run is kept: with "Joel 2:28-32 = 3:1", verse 2:30 becomes 3:1 plus 2,
    // which is 3:3.
    return {r->toChapter, r->toVerse + (english.verse - r->firstVerse)};
}

bool Versification::Covers(const std::string& book, int chapter) const {
    for (const auto& r : rules)
        if (r.book == book && r.chapter == chapter) return true;
    return false;
}

// Gathers the problems of all rules instead of stopping at the first, with at most one for each
// rule.
std::vector<std::string> Versification::Check(const BibleText& english, const BibleText& edition) const {
    std::vector<std::string> problems;
    for (const auto& r : rules) {
        const std::string where = "line " + std::to_string(r.line) + ": ";
        const int book = english.BookByName(r.book);
        if (book < 0 || book >= static_cast<int>(edition.books.size())) {
            problems.push_back(where + "the English Bible has no book \"" + r.book + "\"");
            continue;
        }
        const auto& chapters = english.books[static_cast<std::size_t>(book)].chapters;
        if (r.chapter > static_cast<int>(chapters.size())) {
            problems.push_back(where + "the English " + r.book + " has no chapter " + std::to_string(r.chapter));
            continue;
        }
        const int englishVerses = static_cast<int>(chapters[static_cast<std::size_t>(r.chapter - 1)].size());
        const int last = r.lastVerse ? r.lastVerse : englishVerses;
        if (last > englishVerses) {
            problems.push_back(where + "the English " + r.book + " " + std::to_string(r.chapter) + " has " +
                               std::to_string(englishVerses) + " verses, not " + std::to_string(last));
            continue;
        }
        const auto& target = edition.books[static_cast<std::size_t>(book)].chapters;
        const int landsAt = r.toVerse + (last - r.firstVerse);
        // The chapter test comes first because it guards the index after it. Testing the last
        // verse is enough, as the run is unbroken within one chapter: Joel 2:28-32 from 3:1 needs
        // 3:5 to exist.
        if (r.toChapter > static_cast<int>(target.size()) ||
            landsAt > static_cast<int>(target[static_cast<std::size_t>(r.toChapter - 1)].size()))
            problems.push_back(where + r.book + " " + std::to_string(r.chapter) + ":" + std::to_string(last) + " would be " +
                               std::to_string(r.toChapter) + ":" + std::to_string(landsAt) +
                               ", a verse this edition does not have");
    }
    return problems;
}

}  // namespace Orvane::Tools
