// Imports a Bible into the game's Bible JSON:
// {"testaments":[{"name":...,"books":[{"name":...,"chapters":[{"verses":[...]}]}]}]}
// from a SWORD module, a Zefania XML file or a folder of per-book JSON files. The 66 books
// come in the Protestant order; other books are skipped. Verse text is plain: markup,
// Strong's numbers, notes and headings are dropped.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/bible-import/BibleSources.h"
#include "tools/common/Text.h"

#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

namespace {

// Goes to the error stream. main returns 2 after it, and 1 when input or output fails.
void Usage() {
    std::cerr << "usage: orvane-bible-import (--module NAME [--sword-path DIR] [--locale NAME] |\n"
                 "         --zefania FILE | --json-books DIR) --output FILE\n"
                 "         [--names FILE] [--testaments OLD,NEW] [--replace FROM=TO]...\n"
                 "       orvane-bible-import --list [--sword-path DIR]\n"
                 "  --locale      SWORD locale for book names (default: the module's language)\n"
                 "  --names       lines OSIS=Name that override book names (# starts a comment)\n"
                 "  --testaments  testament names (default: Old Testament,New Testament)\n"
                 "  --replace     writes TO for every FROM (a character the edition stores wrongly)\n";
}

using Orvane::Tools::BibleImport::Tidy;

// Every byte from 0x80 up counts as part of a word, so UTF-8 letters such as "é" pass without
// decoding. The cast matters because isalnum is undefined for negative values.
bool IsWordByte(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80;
}

// Some modules put two word elements side by side with no space between them
// ("animal</w><transChange>era</transChange>"); the plain text would glue the words.
// Inserts a space where a closing tag meets an opening tag between two letters.
std::string SeparateWordElements(const std::string& raw) {
    std::string out;
    out.reserve(raw.size() + 16);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        out += raw[i];
        if (raw[i] != '>' || i + 1 >= raw.size() || raw[i + 1] != '<' || i + 2 >= raw.size() || raw[i + 2] == '/') {
            continue;
        }
        // The tag just closed must be a closing tag preceded by a letter.
        std::size_t open = raw.rfind('<', i);
        if (open == std::string::npos || open + 1 >= raw.size() || raw[open + 1] != '/' || open == 0 ||
            !IsWordByte(raw[open - 1])) {
            continue;
        }
        // The text after the following opening tags must start with a letter.
        std::size_t j = i + 1;
        // Passes over several opening tags in a row. It stops at a closing tag, whose '<' is not a
        // word byte, so no space is added there.
        while (j < raw.size() && raw[j] == '<' && j + 1 < raw.size() && raw[j + 1] != '/') {
            std::size_t close = raw.find('>', j);
            if (close == std::string::npos) break;
            j = close + 1;
        }
        if (j < raw.size() && IsWordByte(raw[j])) out += ' ';
    }
    return out;
}

// Removes elements with their content (<title ...>...</title>), as the heading and note
// filters do for entries they render themselves.
std::string DropElements(std::string raw, const std::string& name) {
    for (std::size_t at = raw.find("<" + name); at != std::string::npos; at = raw.find("<" + name, at)) {
        // The character after the name tells "<note" from a longer name such as "<notes", which is
        // stepped over.
        char next = at + 1 + name.size() < raw.size() ? raw[at + 1 + name.size()] : '\0';
        if (next != ' ' && next != '>' && next != '/') {
            ++at;
            continue;
        }
        std::size_t tagEnd = raw.find('>', at);
        if (tagEnd == std::string::npos) break;
        std::size_t end = tagEnd + 1;
        // A self-closing element is only its tag. Otherwise the cut runs through the closing tag,
        // name.size() + 3 characters for "</", the name and ">", or to the end of the text when
        // there is none. The search then resumes at the same index, where the remaining text has
        // moved.
        if (raw[tagEnd - 1] != '/') {
            std::size_t close = raw.find("</" + name + ">", tagEnd);
            end = close == std::string::npos ? raw.size() : close + name.size() + 3;
        }
        raw.erase(at, end - at);
    }
    return raw;
}

// Drops what the plain filters leave of a word's second Strong's number ("<G3588>").
std::string DropStrongsLeftovers(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "<G3588>" becomes one space, so the words beside it stay apart, and ReadSword's Tidy
        // collapses any surplus. A '<' is copied unchanged unless G or H, digits and '>' follow it
        // directly.
        if (text[i] == '<' && i + 2 < text.size() && (text[i + 1] == 'G' || text[i + 1] == 'H') &&
            std::isdigit(static_cast<unsigned char>(text[i + 2]))) {
            std::size_t j = i + 2;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            if (j < text.size() && text[j] == '>') {
                out += ' ';
                i = j;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Many printed Bibles set the first word of a chapter in capitals ("EN el principio").
// Writes such a word as an ordinary capitalised word, unless the Bible writes it in
// capitals elsewhere too (a divine name such as "LORD").
void SoftenChapterCapitals(nlohmann::json& bible) {
    using Orvane::Tools::Text::Token;
    // One-letter words do not count, as "A" or "Y" looks the same capitalised or in capitals. The
    // comparison with the lower-case form rules out words that have no case.
    auto isCapitals = [](const Token& t) {
        return Orvane::Tools::Text::Length(t.word) >= 2 && t.word != t.lower &&
               Orvane::Tools::Text::CaseOf(t.word) == Orvane::Tools::Text::Case::Upper;
    };
    // The first pass counts spellings over the whole Bible and the second rewrites first verses by
    // those totals, so the two cannot be merged. capitalsElsewhere is keyed by the word as
    // written, the other two by its lower-case form.
    std::map<std::string, int> capitalsElsewhere, lowerSeen, capitalisedSeen;
    for (auto& testament : bible["testaments"]) {
        for (auto& book : testament["books"]) {
            for (auto& chapter : book["chapters"]) {
                auto& verses = chapter["verses"];
                for (std::size_t v = 0; v < verses.size(); ++v) {
                    auto tokens = Orvane::Tools::Text::Tokenize(verses[v].get<std::string>());
                    for (std::size_t i = 0; i < tokens.size(); ++i) {
                        const auto& t = tokens[i];
                        // A run of capitals is an inscription ("REY DE LOS JUDIOS"), not a name.
                        bool inRun = (i > 0 && isCapitals(tokens[i - 1])) ||
                                     (i + 1 < tokens.size() && isCapitals(tokens[i + 1]));
                        // First verses are left out of this count, because their capitals are the
                        // ones being judged.
                        if (v > 0 && isCapitals(t) && !inRun) ++capitalsElsewhere[t.word];
                        if (t.word == t.lower) ++lowerSeen[t.lower];
                        else if (Orvane::Tools::Text::CaseOf(t.word) == Orvane::Tools::Text::Case::Capitalized)
                            ++capitalisedSeen[t.lower];
                    }
                }
            }
        }
    }
    for (auto& testament : bible["testaments"]) {
        for (auto& book : testament["books"]) {
            for (auto& chapter : book["chapters"]) {
                auto& verses = chapter["verses"];
                if (verses.empty()) continue;
                std::string text = verses[0].get<std::string>();
                auto tokens = Orvane::Tools::Text::Tokenize(text);
                bool inCapitals = false;
                for (std::size_t i = 0; i < tokens.size(); ++i) {
                    // A copy, because tokens is reassigned further down and a reference into it
                    // would dangle.
                    const auto t = tokens[i];
                    // Words before the first run of capitals are passed over, so the run need not
                    // open the verse. "Y FUERON" is found at its second word, since "Y" is too
                    // short to count.
                    if (!isCapitals(t)) {
                        if (inCapitals) break;  // the run of capitals has ended ("DE SIETE años")
                        continue;
                    }
                    inCapitals = true;
                    // Kept only where the Bible mostly writes the word in capitals ("LORD").
                    int ordinary = lowerSeen[t.lower] + capitalisedSeen[t.lower];
                    // A word is softened when seen in capitals fewer than 3 times outside first
                    // verses, or when its ordinary spellings are more than 20 times as many. With
                    // 100 ordinary uses, 4 in capitals give 80 and the word is softened; 5 give
                    // 100 and it stays.
                    if (capitalsElsewhere[t.word] < 3 || capitalsElsewhere[t.word] * 20 < ordinary) {
                        // Capitalised where it starts a sentence, lower case after a word ("Y FUERON").
                        std::size_t before = t.begin;
                        // Looks back past spaces and quotation marks for the character that ends
                        // the preceding text. Bytes from 0x80 up are passed over as well, so
                        // typographic quotes in UTF-8 do not hide a full stop.
                        while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '"' ||
                                              static_cast<unsigned char>(text[before - 1]) >= 0x80)) {
                            --before;
                        }
                        // A word seen more often capitalised than in lower case keeps its capital
                        // even in mid-sentence, as a name needs.
                        bool starts = before == 0 || std::strchr(".!?:", text[before - 1]) != nullptr ||
                                      capitalisedSeen[t.lower] > lowerSeen[t.lower];
                        text.replace(t.begin, t.end - t.begin,
                                     starts ? Orvane::Tools::Text::Capitalize(t.lower) : t.lower);
                        verses[0] = text;
                        // The new spelling may take a different number of bytes, so the offsets of
                        // the later words must be computed again.
                        tokens = Orvane::Tools::Text::Tokenize(text);
                    } else {
                        // The first word kept in capitals ends the work on this verse; any
                        // capitals after it stay as they are.
                        break;
                    }
                }
            }
        }
    }
}

// Some modules give a psalm's title as plain text at the start of verse 1 ("Salmo de David.
// JEHOVÁ es mi pastor"), where other modules mark it as a heading; such Bibles set the first
// word of the psalm itself in capitals. Psalm 119 also opens each of its 22 stanzas with the
// name of a Hebrew letter ("NUN. Lámpara es"). Both are headings, not verse text.
std::string DropPsalmHeading(const std::string& text, int chapter, int verse) {
    using namespace Orvane::Tools;
    auto tokens = Text::Tokenize(text);
    auto isCapitals = [](const Text::Token& t) {
        return Text::Length(t.word) >= 2 && t.word != t.lower && Text::CaseOf(t.word) == Text::Case::Upper;
    };
    auto rest = [&](std::size_t from) {
        std::size_t start = from;
        while (start < text.size() && (text[start] == ' ' || text[start] == '.')) ++start;
        return Tidy(text.substr(start).c_str());
    };
    // Stanzas have 8 verses, so the remainder is 1 at verses 1, 9, 17 and so on up to 169, which
    // makes 22. With two words or fewer there is too little text to hold a letter name and a
    // verse.
    if (chapter == 119 && verse % 8 == 1 && tokens.size() > 2) {
        // The letter name, in capitals or capitalised, then the stanza's first word.
        const auto& letter = tokens[0];
        // The first word counts as a letter name if it has at most 7 letters and is in capitals or
        // directly followed by a full stop. "NUN. Lámpara es" becomes "Lámpara es".
        bool named = Text::Length(letter.word) <= 7 &&
                     (isCapitals(letter) || text.compare(letter.end, 1, ".") == 0);
        return named ? rest(letter.end) : text;
    }
    if (verse != 1) return text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Only the first word in capitals is judged. In "Salmo de David. JEHOVÁ es mi pastor" it
        // is word 3, a full stop stands before it, and the text from "JEHOVÁ" on is returned. This
        // needs the capitals intact, so SoftenChapterCapitals has to run later.
        if (!isCapitals(tokens[i])) continue;
        if (i < 2) return text;  // the psalm starts at once
        std::string between = text.substr(tokens[i - 1].end, tokens[i].begin - tokens[i - 1].end);
        // Without a stop or colon before it, the word in capitals is part of a running sentence,
        // and nothing is cut.
        if (between.find_first_of(".:") == std::string::npos) return text;
        std::size_t start = tokens[i - 1].end;
        while (start < tokens[i].begin && std::strchr(".:; ", text[start])) ++start;
        return Tidy(text.substr(start).c_str());
    }
    return text;
}

// A '#' cuts the line wherever it stands, blank lines are skipped but still counted for messages,
// and the first '=' splits the rest. A later line for the same key wins. Keys are not checked
// here: main looks up the 66 OSIS names, so any other key has no effect.
bool ReadNames(const std::string& path, std::map<std::string, std::string>& names) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read names file " << path << "\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::string tidy = Tidy(line.c_str());
        if (tidy.empty()) continue;
        auto eq = tidy.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 >= tidy.size()) {
            std::cerr << path << ":" << number << ": expected OSIS=Name\n";
            return false;
        }
        names[Tidy(tidy.substr(0, eq).c_str())] = Tidy(tidy.substr(eq + 1).c_str());
    }
    return true;
}

// Empty parts are kept, so "A,,B" gives three. main relies on this to refuse a list that is not
// exactly two names.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(Tidy(part.c_str()));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(Tidy(part.c_str()));
    return parts;
}

// Binary mode keeps the bytes as stored. An empty file gives empty text and true; the readers then
// refuse it with their own message.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

// Reads a SWORD module's 66 books; returns false after a message.
bool ReadSword(const std::string& moduleName, const std::string& swordPath, std::string locale, bool list,
               Orvane::Tools::BibleImport::ImportedBible& bible) {
    auto* filters = new sword::MarkupFilterMgr(sword::FMT_PLAIN);
    std::unique_ptr<sword::SWMgr> manager =
        swordPath.empty() ? std::make_unique<sword::SWMgr>(filters)
                          : std::make_unique<sword::SWMgr>(swordPath.c_str(), true, filters);
    for (const char* option : {"Strong's Numbers", "Morphological Tags", "Footnotes", "Cross-references",
                               "Headings", "Words of Christ in Red", "Lemmas", "Morpheme Segmentation",
                               "Hebrew Cantillation"}) {
        manager->setGlobalOption(option, "Off");
    }

    // Listing needs only the manager, so it returns before moduleName is looked at.
    if (list) {
        for (auto& [name, module] : manager->getModules()) {
            if (std::strcmp(module->getType(), "Biblical Texts") == 0) {
                std::cout << name.c_str() << "\t" << module->getLanguage() << "\t" << module->getDescription() << "\n";
            }
        }
        return true;
    }

    sword::SWModule* module = manager->getModule(moduleName.c_str());
    if (!module || std::strcmp(module->getType(), "Biblical Texts") != 0) {
        std::cerr << "no installed Bible module named " << moduleName << " (try --list)\n";
        return false;
    }
    // An empty locale becomes the module's language, and one that SWORD does not know becomes
    // "en". The message is held back for "en" itself, where nothing changes for the user.
    if (locale.empty()) locale = module->getLanguage();
    bool knownLocale = false;
    for (auto& name : sword::LocaleMgr::getSystemLocaleMgr()->getAvailableLocales()) {
        knownLocale = knownLocale || locale == name.c_str();
    }
    if (!knownLocale) {
        if (locale != "en") std::cerr << "no SWORD locale " << locale << "; book names stay English\n";
        locale = "en";
    }

    std::unique_ptr<sword::SWKey> keyOwner(module->createKey());
    auto* key = dynamic_cast<sword::VerseKey*>(keyOwner.get());
    if (!key) {
        std::cerr << "module " << moduleName << " has no verse keys\n";
        return false;
    }
    key->setLocale(locale.c_str());
    key->setIntros(false);
    // With normalisation on, SWORD would carry a position past the end of a chapter over into the
    // next one.
    key->setAutoNormalize(false);

    for (int testament = 1; testament <= key->getTestamentMax(); ++testament) {
        key->setTestament(static_cast<char>(testament));
        int bookMax = key->getBookMax();
        for (int bookNumber = 1; bookNumber <= bookMax; ++bookNumber) {
            // SWORD counts books within a testament, so the testament is set before the book
            // number.
            key->setTestament(static_cast<char>(testament));
            key->setBook(static_cast<char>(bookNumber));
            std::string osis = key->getOSISBookName();
            // Books outside the 66 (deuterocanonical books and additions) are skipped.
            int position = Orvane::Tools::BibleImport::BookOfOsis(osis);
            // The slot comes from the OSIS name and not from the module's own book order, so a
            // module that orders its books differently still fills the right slots.
            if (position < 0) continue;
            Orvane::Tools::BibleImport::Book book;
            book.name = Tidy(key->getBookName());
            // Tracks whether any verse has text. Without it, a book the module lacks would be
            // stored as chapters of empty verses and would count as present.
            bool anyText = false;
            int chapterMax = key->getChapterMax();
            for (int chapter = 1; chapter <= chapterMax; ++chapter) {
                key->setChapter(chapter);
                std::vector<std::string> verses;
                int verseMax = key->getVerseMax();
                for (int verse = 1; verse <= verseMax; ++verse) {
                    key->setVerse(verse);
                    // Must follow setVerse: getRawEntry and the stripText call without an argument
                    // both read the entry the module is placed on.
                    module->setKey(key);
                    std::string raw = module->getRawEntry();
                    std::string separated = SeparateWordElements(raw);
                    // Once spaces were added, the changed text and not the module's own entry goes
                    // through stripText, so titles and notes are removed by hand first. An
                    // unchanged entry takes the ordinary path.
                    if (separated != raw) separated = DropElements(DropElements(separated, "title"), "note");
                    std::string plain = separated == raw ? module->stripText() : module->stripText(separated.c_str());
                    std::string text = Tidy(DropStrongsLeftovers(plain).c_str());
                    if (osis == "Ps") text = DropPsalmHeading(text, chapter, verse);
                    anyText = anyText || !text.empty();
                    verses.push_back(std::move(text));
                }
                book.chapters.push_back(std::move(verses));
            }
            // A module without this book (for example a New Testament only) leaves it out.
            if (anyText) bible.books[static_cast<std::size_t>(position)] = std::move(book);
        }
    }
    return true;
}

}  // namespace

// Reads the options, fills one ImportedBible from the chosen source, applies the name overrides
// and repairs, and writes the JSON. Each failure returns at once, before the output file is
// replaced.
int main(int argc, char** argv) {
    namespace Import = Orvane::Tools::BibleImport;
    std::string moduleName, zefania, jsonBooks, output, locale, namesFile, swordPath;
    std::vector<std::string> testamentNames{"Old Testament", "New Testament"};
    std::vector<std::pair<std::string, std::string>> replacements;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like, and fails only when there is none. A
        // repeated option overwrites the earlier value, except --replace, which adds to a list.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string testaments, replace;
        bool ok = true;
        if (arg == "--module") ok = value(moduleName);
        else if (arg == "--zefania") ok = value(zefania);
        else if (arg == "--json-books") ok = value(jsonBooks);
        else if (arg == "--output") ok = value(output);
        else if (arg == "--locale") ok = value(locale);
        else if (arg == "--names") ok = value(namesFile);
        else if (arg == "--sword-path") ok = value(swordPath);
        else if (arg == "--list") list = true;
        else if (arg == "--testaments") {
            ok = value(testaments);
            if (ok) testamentNames = SplitComma(testaments);
            ok = ok && testamentNames.size() == 2 && !testamentNames[0].empty() && !testamentNames[1].empty();
        } else if (arg == "--replace") {
            ok = value(replace);
            // The first '=' splits, so "a=b=c" replaces "a" by "b=c". TO may be empty, which
            // deletes FROM; an empty FROM is refused.
            auto eq = replace.find('=');
            ok = ok && eq != std::string::npos && eq > 0;
            if (ok) replacements.emplace_back(replace.substr(0, eq), replace.substr(eq + 1));
        } else ok = false;
        if (!ok) {
            Usage();
            return 2;
        }
    }
    // Each comparison adds 0 or 1. An import needs exactly one source and an output, while --list
    // needs neither.
    int sources = !moduleName.empty() + !zefania.empty() + !jsonBooks.empty();
    if (!list && (sources != 1 || output.empty())) {
        Usage();
        return 2;
    }

    std::map<std::string, std::string> names;
    if (!namesFile.empty() && !ReadNames(namesFile, names)) return 1;

    Import::ImportedBible bible;
    std::string source = moduleName;
    if (list || !moduleName.empty()) {
        if (!ReadSword(moduleName, swordPath, locale, list, bible)) return 1;
        if (list) return 0;
    } else if (!zefania.empty()) {
        source = zefania;
        std::string text, error;
        if (!ReadFile(zefania, text)) {
            std::cerr << "cannot read " << zefania << "\n";
            return 1;
        }
        if (!Import::ReadZefania(text, bible, error)) {
            std::cerr << zefania << ": " << error << "\n";
            return 1;
        }
    } else {
        source = jsonBooks;
        std::error_code failure;
        std::vector<std::filesystem::path> files;
        // The error code makes a folder that cannot be opened end in the message below rather than
        // an exception.
        for (const auto& entry : std::filesystem::directory_iterator(jsonBooks, failure)) {
            // Book files are named by their code (GEN.json); others (meta.json) describe the edition.
            if (entry.path().extension() == ".json" && Import::BookOfCode(entry.path().stem().string()) >= 0)
                files.push_back(entry.path());
        }
        if (failure || files.empty()) {
            std::cerr << "no JSON books in " << jsonBooks << "\n";
            return 1;
        }
        // The directory's order is unspecified, but each file fills the slot named by the code
        // inside it, so the order matters only if two files carry the same code.
        for (const auto& file : files) {
            std::string text, error;
            if (!ReadFile(file, text) || !Import::ReadJsonBook(text, bible, error)) {
                // ReadJsonBook sets a message whenever it fails, so an empty one means that the
                // file could not be read.
                std::cerr << file.string() << ": " << (error.empty() ? "cannot read" : error) << "\n";
                return 1;
            }
        }
    }
    // Overrides go in before the replacements, so --replace also changes names taken from the
    // names file.
    for (int b = 0; b < 66; ++b) {
        if (auto it = names.find(Import::OsisName(b)); it != names.end()) bible.books[static_cast<std::size_t>(b)].name = it->second;
    }
    Import::DropAdditions(bible);
    // Marks go before the replacements, so what a replacement writes is not searched for marks.
    // Replacements run in command-line order, each on the result of the one before.
    Import::DropLeftoverMarks(bible);
    for (const auto& [from, to] : replacements) Import::Replace(bible, from, to);

    // These totals count slots, so a verse number the edition skips is included.
    long verseCount = 0, chapterCount = 0, bookCount = 0;
    for (const auto& book : bible.books) {
        if (book.chapters.empty()) continue;
        ++bookCount;
        chapterCount += static_cast<long>(book.chapters.size());
        for (const auto& chapter : book.chapters) verseCount += static_cast<long>(chapter.size());
    }
    if (bookCount == 0) {
        std::cerr << source << " gave no verse text\n";
        return 1;
    }
    nlohmann::json json = Import::ToJson(bible, testamentNames);
    // Needs the whole Bible in place, as it judges a word by how often each spelling occurs in all
    // the books.
    SoftenChapterCapitals(json);

    // The text goes to a temporary file and is renamed once complete, so a failed write leaves an
    // existing output file as it was. The inner block closes the stream before the rename.
    std::string tmp = output + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::cerr << "cannot write " << tmp << "\n";
            return 1;
        }
        // Compact output with UTF-8 left unescaped. Invalid bytes become the replacement
        // character; the default handler would throw.
        out << json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // Data may still sit in the buffer, so the flush must succeed before the file counts as
        // written.
        if (!out.flush()) {
            std::cerr << "cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), output.c_str()) != 0) {
        std::cerr << "cannot replace " << output << "\n";
        return 1;
    }
    std::cout << std::filesystem::path(source).filename().string() << ": " << bookCount << " books, " << chapterCount
              << " chapters, " << verseCount << " verses\n";
    return 0;
}
