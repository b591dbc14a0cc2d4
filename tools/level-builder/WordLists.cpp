/*
 * Loads the text files that steer question making for one language, and answers small lookups on
 * them. Load reads each file from the language's folder and hands its text to that file's parser,
 * which fills its own fields of one shared WordLists. The parsers go through Lines, so comments,
 * blank lines and line numbers are treated alike in all of them. A parser that fails leaves its
 * fields partly filled, and Load then drops the whole object. SameBearer, Synonyms and
 * StartsMidStory read what the parsers stored.
 */
#include "tools/level-builder/WordLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/common/Text.h"

namespace Orvane::Tools {

namespace {

// Lines of a list file without comments (#) and surrounding white space, with line numbers.
std::vector<std::pair<int, std::string>> Lines(const std::string& text) {
    // Skipped lines are counted too, so the numbers in messages match the file. No returned line
    // is empty, which is why callers may use line.front() without a test.
    std::vector<std::pair<int, std::string>> lines;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        line = Text::Trim(line);
        if (!line.empty()) lines.emplace_back(number, line);
    }
    return lines;
}

// Gives at least one part, even for an empty line, and keeps empty parts: "Ruth 1:16 | people |"
// yields "Ruth 1:16", "people" and "". ParsePassages relies on both, reading parts[0] at once and
// rejecting the empty word.
std::vector<std::string> SplitBar(const std::string& line) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : line) {
        if (c == '|') {
            parts.push_back(Text::Trim(part));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(Text::Trim(part));
    return parts;
}

// False means the file could not be opened; an empty file gives true and an empty text.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

// Line breaks carry no meaning here: any number of words may share a line. They are stored in
// lower case, so lookups must be lower-cased as well.
bool WordLists::ParseStopwords(const std::string& text, WordLists& into, std::string& error) {
    for (auto& [number, line] : Lines(text)) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) into.stopwords.insert(Text::Lower(word));
    }
    return true;
}

// Words on one line get the same group number. Unlike the stopwords they keep their case, so
// SameBearer must be asked with names as the file writes them.
bool WordLists::ParseAliases(const std::string& text, WordLists& into, std::string& error) {
    int group = 0;
    for (auto& [number, line] : Lines(text)) {
        std::istringstream words(line);
        std::string word;
        ++group;
        while (words >> word) into.aliasGroup[word] = group;
    }
    return true;
}

// A name in no group matches nothing, not even itself, so a caller that cares about equal names
// must compare them separately.
bool WordLists::SameBearer(const std::string& a, const std::string& b) const {
    auto x = aliasGroup.find(a), y = aliasGroup.find(b);
    return x != aliasGroup.end() && y != aliasGroup.end() && x->second == y->second;
}

bool WordLists::ParseNeverOffered(const std::string& text, WordLists& into, std::string& error) {
    for (auto& [number, line] : Lines(text)) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) into.neverOffered.insert(Text::Lower(word));
    }
    return true;
}

bool WordLists::ParseOpenings(const std::string& text, WordLists& into, std::string& error) {
    // Points at the set the current heading chose; it stays null until the first heading, which is
    // how a word placed too early is noticed.
    std::set<std::string>* section = nullptr;
    for (auto& [number, line] : Lines(text)) {
        if (line == "[lead]") section = &into.leadWords;
        else if (line == "[context]") section = &into.contextWords;
        else if (line.front() == '[') {
            error = "Openings.txt:" + std::to_string(number) + ": expected [lead] or [context]";
            return false;
        } else if (!section) {
            error = "Openings.txt:" + std::to_string(number) + ": a word before [lead] or [context]";
            return false;
        } else {
            std::istringstream words(line);
            std::string word;
            while (words >> word) section->insert(Text::Lower(word));
        }
    }
    return true;
}

bool WordLists::ParseUsage(const std::string& text, WordLists& into, std::string& error) {
    const std::map<std::string, std::vector<std::vector<std::string>>*> sections{
        {"[adjective-before]", &into.usage.adjectiveBefore}, {"[noun-before]", &into.usage.nounBefore},
        {"[verb-before]", &into.usage.verbBefore},
        {"[place-before]", &into.usage.placeBefore},         {"[person-before]", &into.usage.personBefore},
        {"[person-after]", &into.usage.personAfter},         {"[mountain-before]", &into.usage.mountainBefore}, {"[verb-after]", &into.usage.verbAfter},
        {"[determiners]", &into.usage.determiners}, {"[agree-before]", &into.usage.agreeBefore},
        {"[synonyms]", nullptr}};
    // Needed beside the pointer, because phrases is null both before any heading and inside
    // [synonyms].
    bool inSection = false;
    std::vector<std::vector<std::string>>* phrases = nullptr;
    int group = 0;
    for (auto& [number, line] : Lines(text)) {
        if (line.front() == '[') {
            auto it = sections.find(line);
            if (it == sections.end()) {
                error = "Usage.txt:" + std::to_string(number) + ": unknown section " + line;
                return false;
            }
            inSection = true;
            phrases = it->second;
            continue;
        }
        if (!inSection) {
            error = "Usage.txt:" + std::to_string(number) + ": a line before the first [section]";
            return false;
        }
        std::istringstream words(line);
        std::vector<std::string> phrase;
        std::string word;
        // Syllables joined by "_" make one word of several syllables (Vietnamese "vui_mừng").
        while (words >> word) {
            // The stream splits on white space, so the underscore holds the syllables together
            // until the split is done; only then does it become a space.
            std::replace(word.begin(), word.end(), '_', ' ');
            phrase.push_back(Text::Lower(word));
        }
        if (phrases) {
            phrases->push_back(std::move(phrase));
        } else {
            ++group;
            for (const auto& w : phrase) {
                // A word in two groups would silently leave the first: merge the two lines.
                if (auto [at, added] = into.synonymGroup.emplace(w, group); !added && at->second != group) {
                    error = "Usage.txt:" + std::to_string(number) + ": \"" + w +
                            "\" is already in an earlier synonym group (join the two lines)";
                    return false;
                }
            }
        }
    }
    return true;
}

bool WordLists::Synonyms(const std::string& a, const std::string& b) const {
    auto x = synonymGroup.find(a), y = synonymGroup.find(b);
    return x != synonymGroup.end() && y != synonymGroup.end() && x->second == y->second;
}

// Skips the lead words at the start and tests only the first word after them. If "and" is a lead
// word and "he" a context word, "And he went" gives true, while "And David, he went" stops at
// "david" and gives false unless that is a context word.
bool WordLists::StartsMidStory(const std::string& verse) const {
    auto tokens = Text::Tokenize(verse);
    std::size_t i = 0;
    while (i < tokens.size() && leadWords.count(tokens[i].lower)) ++i;
    // A verse made up of lead words alone, or without words, runs off the end and counts as false.
    return i < tokens.size() && contextWords.count(tokens[i].lower);
}

bool WordLists::ParseNames(const std::string& text, WordLists& into, std::string& error) {
    std::string kind;
    for (auto& [number, line] : Lines(text)) {
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) {
                error = "Names.txt:" + std::to_string(number) + ": expected [kind]";
                return false;
            }
            kind = Text::Trim(line.substr(1, line.size() - 2));
            continue;
        }
        if (kind.empty()) {
            error = "Names.txt:" + std::to_string(number) + ": a name before any [kind]";
            return false;
        }
        // The name must come out of the tokenizer as one token equal to the whole line, so that it
        // can be matched against the tokens of a verse.
        if (Text::Tokenize(line).size() != 1 || Text::Tokenize(line)[0].word != line) {
            error = "Names.txt:" + std::to_string(number) + ": a name is one word: " + line;
            return false;
        }
        // The first kind given to a name wins. A repeat is skipped in both containers, so
        // namesByKind holds each name once and agrees with nameKinds.
        if (into.nameKinds.emplace(line, kind).second) into.namesByKind[kind].push_back(line);
    }
    return true;
}

bool WordLists::ParseBooks(const std::string& text, WordLists& into, std::string& error) {
    for (auto& [number, line] : Lines(text)) into.bookOrder.push_back(line);
    return true;
}

// Words after the reference are optional, two at most. Neither they nor the reference are looked
// up in a Bible here; the line number is kept with the passage for later use.
bool WordLists::ParsePassages(const std::string& text, WordLists& into, std::string& error) {
    for (auto& [number, line] : Lines(text)) {
        auto parts = SplitBar(line);
        Passage passage;
        passage.reference = parts[0];
        passage.line = number;
        passage.words.assign(parts.begin() + 1, parts.end());
        if (passage.reference.empty() || passage.words.size() > 2) {
            error = "Passages.txt:" + std::to_string(number) + ": expected Reference [| word [| word]]";
            return false;
        }
        for (auto& word : passage.words) {
            if (word.empty()) {
                error = "Passages.txt:" + std::to_string(number) + ": empty word";
                return false;
            }
        }
        into.passages.push_back(std::move(passage));
    }
    return true;
}

bool WordLists::ParseLevelCount(const std::string& text, WordLists& into, std::string& error) {
    const auto lines = Lines(text);
    const std::string value = lines.size() == 1 ? lines.front().second : std::string();
    // Six digits at most keep std::stoi within an int, and the digit test keeps it from throwing.
    // It also turns away signs, so "-5" and "+5" fail, while "0" passes here and is refused by the
    // test below.
    const bool digits = !value.empty() && value.size() <= 6 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(value) < 1) {
        error = "LevelCount.txt: write one whole number of levels from 1 (e.g. 1000), not \"" +
                (lines.empty() ? std::string() : lines.front().second) + (lines.size() > 1 ? "\" and more lines" : "\"");
        return false;
    }
    into.levelCount = std::stoi(value);
    return true;
}

std::optional<WordLists> WordLists::Load(const std::string& folder, std::string& error) {
    WordLists lists;
    std::filesystem::path dir(folder);
    // A folder given with a closing slash has an empty filename, so the name is taken from its
    // parent path: "lists/german" and "lists/german/" both give "german".
    lists.language = (dir.filename().empty() ? dir.parent_path() : dir).filename().string();
    struct File {
        const char* name;
        bool (*parse)(const std::string&, WordLists&, std::string&);
    };
    for (File file : {File{"Stopwords.txt", ParseStopwords}, File{"Names.txt", ParseNames}, File{"Aliases.txt", ParseAliases},
                      File{"Books.txt", ParseBooks}, File{"Passages.txt", ParsePassages},
                      File{"NeverOffered.txt", ParseNeverOffered}, File{"Openings.txt", ParseOpenings},
                      File{"Usage.txt", ParseUsage}, File{"LevelCount.txt", ParseLevelCount}}) {
        std::string text;
        // Each file is optional, and a missing one leaves its fields at their defaults. A file
        // that is there but empty is still parsed, which LevelCount.txt does not accept.
        if (!ReadFile(dir / file.name, text)) continue;
        if (!file.parse(text, lists, error)) {
            // Parser messages begin with the file's name, so joining them to the folder gives a
            // full path, such as "lists/german/Names.txt:12: expected [kind]". A new parser has to
            // begin its messages the same way.
            error = (dir / error).string();
            return std::nullopt;
        }
    }
    return lists;
}

}  // namespace Orvane::Tools
