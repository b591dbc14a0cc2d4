#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/level-builder/WordUse.h"

namespace Orvane::Tools {

// The hand-kept lists of one language that steer the question maker: words never blanked,
// names by kind (names are only swapped for names of the same kind), books from the best
// known to the least known, the well-known passages that open the collection, words never
// offered, and the openings that show a verse starts in the middle of a story.
struct WordLists {
    std::string language;                          // the folder's name: "English", "Spanish"
    std::set<std::string> stopwords;               // lower-cased
    std::set<std::string> neverOffered;            // lower-cased: never an answer or a wrong option
    // A verse whose first word after any lead words ("And", "Then") is a context word ("he",
    // "they", "said") needs the story before it, and is not used.
    std::set<std::string> leadWords;     // lower-cased
    std::set<std::string> contextWords;  // lower-cased
    std::map<std::string, std::string> nameKinds;  // name as written -> kind
    std::map<std::string, std::vector<std::string>> namesByKind;
    std::map<std::string, int> aliasGroup;  // name as written -> its group of names for one person or place
    std::vector<std::string> bookOrder;
    struct Passage {
        std::string reference;
        std::vector<std::string> words;  // the words to blank, when chosen by hand
        int line = 0;
    };
    std::vector<Passage> passages;
    // Usage.txt: groups of near-synonyms never offered for one another, and the phrases that
    // mark a word's use (WordUse).
    std::map<std::string, int> synonymGroup;  // lower-cased word -> its group
    WordUse::Markers usage;
    // LevelCount.txt: the most levels this language's lists fill well (the build's own level
    // count still caps it); none when the file is absent.
    std::optional<int> levelCount;

    // Reads Stopwords.txt, Names.txt, Aliases.txt, Books.txt, Passages.txt, NeverOffered.txt,
    // Openings.txt, Usage.txt and LevelCount.txt from a folder; a missing file gives an empty list. Returns nothing (and a message) on a malformed line.
    static std::optional<WordLists> Load(const std::string& folder, std::string& error);

    // Parsers for each file's text, shared with the tests.
    static bool ParseStopwords(const std::string& text, WordLists& into, std::string& error);
    static bool ParseNames(const std::string& text, WordLists& into, std::string& error);
    static bool ParseBooks(const std::string& text, WordLists& into, std::string& error);
    static bool ParsePassages(const std::string& text, WordLists& into, std::string& error);
    // One group a line: names of one person or place ("Paul Saul"), never offered for one another.
    static bool ParseAliases(const std::string& text, WordLists& into, std::string& error);
    bool SameBearer(const std::string& a, const std::string& b) const;
    static bool ParseNeverOffered(const std::string& text, WordLists& into, std::string& error);
    // "[lead]" and "[context]" sections of words.
    static bool ParseOpenings(const std::string& text, WordLists& into, std::string& error);

    // Sections [synonyms] (one group a line), [adjective-before], [noun-before], [verb-before],
    // [place-before], [person-before], [person-after], [mountain-before], [verb-after],
    // [determiners] and [agree-before] (one phrase a line). Syllables joined by "_" are one
    // word ("vui_mừng").
    static bool ParseUsage(const std::string& text, WordLists& into, std::string& error);
    bool Synonyms(const std::string& a, const std::string& b) const;
    // One whole number of levels from 1, comments (#) aside.
    static bool ParseLevelCount(const std::string& text, WordLists& into, std::string& error);

    // True when the verse starts in the middle of a story (see leadWords).
    bool StartsMidStory(const std::string& verse) const;
};

}  // namespace Orvane::Tools
