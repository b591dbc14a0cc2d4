#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Orvane::Tools {

// The hand-kept lists of one language that steer the question maker: words never blanked,
// names by kind (names are only swapped for names of the same kind), books from the best
// known to the least known, and the well-known passages that open the collection.
struct WordLists {
    std::set<std::string> stopwords;               // lower-cased
    std::map<std::string, std::string> nameKinds;  // name as written -> kind
    std::map<std::string, std::vector<std::string>> namesByKind;
    std::vector<std::string> bookOrder;
    struct Passage {
        std::string reference;
        std::vector<std::string> words;  // the words to blank, when chosen by hand
        int line = 0;
    };
    std::vector<Passage> passages;

    // Reads Stopwords.txt, Names.txt, Books.txt and Passages.txt from a folder; a missing
    // file gives an empty list. Returns nothing (and a message) on a malformed line.
    static std::optional<WordLists> Load(const std::string& folder, std::string& error);

    // Parsers for each file's text, shared with the tests.
    static bool ParseStopwords(const std::string& text, WordLists& into, std::string& error);
    static bool ParseNames(const std::string& text, WordLists& into, std::string& error);
    static bool ParseBooks(const std::string& text, WordLists& into, std::string& error);
    static bool ParsePassages(const std::string& text, WordLists& into, std::string& error);
};

}  // namespace Orvane::Tools
