/*
 * Gathers Bible text from Zefania XML or per-book JSON into one table of books, chapters and
 * verses, repairs it in place and turns it into the output JSON. Both readers pick a book's slot
 * through the Books table, strip each verse with PlainVerse and store it through SetVerse, which
 * grows the lists on demand. DropAdditions, DropLeftoverMarks and Replace expect a filled table,
 * and ToJson comes last. A book's position from 0 to 65 is the key they share. The readers store
 * as they go, so a failed read can leave part of a book behind.
 */
#include "tools/bible-import/BibleSources.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tools/common/Text.h"

namespace Orvane::Tools::BibleImport {

namespace {

struct BookId {
    const char* osis;
    const char* code;
};

// The row order is data: the index is the book's slot in ImportedBible, a Zefania bnumber is that
// index plus one, and ToJson files the first 39 rows under the first testament. Moving a row would
// put text under the wrong book.
constexpr std::array<BookId, 66> Books{{
    {"Gen", "GEN"},   {"Exod", "EXO"},  {"Lev", "LEV"},    {"Num", "NUM"},   {"Deut", "DEU"},  {"Josh", "JOS"},
    {"Judg", "JDG"},  {"Ruth", "RUT"},  {"1Sam", "1SA"},   {"2Sam", "2SA"},  {"1Kgs", "1KI"},  {"2Kgs", "2KI"},
    {"1Chr", "1CH"},  {"2Chr", "2CH"},  {"Ezra", "EZR"},   {"Neh", "NEH"},   {"Esth", "EST"},  {"Job", "JOB"},
    {"Ps", "PSA"},    {"Prov", "PRO"},  {"Eccl", "ECC"},   {"Song", "SNG"},  {"Isa", "ISA"},   {"Jer", "JER"},
    {"Lam", "LAM"},   {"Ezek", "EZK"},  {"Dan", "DAN"},    {"Hos", "HOS"},   {"Joel", "JOL"},  {"Amos", "AMO"},
    {"Obad", "OBA"},  {"Jonah", "JON"}, {"Mic", "MIC"},    {"Nah", "NAM"},   {"Hab", "HAB"},   {"Zeph", "ZEP"},
    {"Hag", "HAG"},   {"Zech", "ZEC"},  {"Mal", "MAL"},    {"Matt", "MAT"},  {"Mark", "MRK"},  {"Luke", "LUK"},
    {"John", "JHN"},  {"Acts", "ACT"},  {"Rom", "ROM"},    {"1Cor", "1CO"},  {"2Cor", "2CO"},  {"Gal", "GAL"},
    {"Eph", "EPH"},   {"Phil", "PHP"},  {"Col", "COL"},    {"1Thess", "1TH"}, {"2Thess", "2TH"}, {"1Tim", "1TI"},
    {"2Tim", "2TI"},  {"Titus", "TIT"}, {"Phlm", "PHM"},   {"Heb", "HEB"},   {"Jas", "JAS"},   {"1Pet", "1PE"},
    {"2Pet", "2PE"},  {"1John", "1JN"}, {"2John", "2JN"},  {"3John", "3JN"}, {"Jude", "JUD"},  {"Rev", "REV"},
}};

// Decodes &amp; &lt; &gt; &quot; &apos; and numeric references; anything else stays as written.
std::string DecodeReferences(std::string_view text) {
    // One pass, with the output not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        std::size_t end = text.find(';', i);
        // The ';' may lie at most ten characters after the '&'. That fits "&#x10FFFF;", where the
        // distance is 9, and keeps a bare ampersand from pairing with a distant semicolon.
        if (end == std::string_view::npos || end - i > 10) {
            out += text[i];
            continue;
        }
        std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string digits(name.substr(hex ? 2 : 1));
            char* rest = nullptr;
            unsigned long c = std::strtoul(digits.c_str(), &rest, hex ? 16 : 10);
            // "&#x41;" gives digits "41" in base 16, so 65, the letter A. In "&#12a;" the parse
            // stops at the "a", and the text stays as written, as it does for zero and for values
            // past U+10FFFF.
            if (digits.empty() || *rest != '\0' || c == 0 || c >= 0x110000) {
                out += text[i];
                continue;
            }
            const char32_t point = static_cast<char32_t>(c);
            out += Text::Encode(std::u32string_view(&point, 1));
        } else {
            out += text[i];
            continue;
        }
        i = end;
    }
    return out;
}

// The value of attribute `name` in an opening tag, empty when absent.
std::string Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps "name" from matching the tail of "bname". Only values in double
    // quotes are found.
    std::string key = " " + std::string(name) + "=\"";
    std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    at += key.size();
    std::size_t end = tag.find('"', at);
    if (end == std::string_view::npos) return {};
    return DecodeReferences(tag.substr(at, end - at));
}

// Zero stands for every refusal: empty text, more than six digits, or a character that is not a
// digit. A plain "0" gives the same result. Six digits reach 999999 at most, so n cannot overflow.
int PositiveNumber(const std::string& text) {
    if (text.empty() || text.size() > 6) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::size_t LineOf(std::string_view text, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

}  // namespace

int BookOfOsis(std::string_view osis) {
    for (std::size_t i = 0; i < Books.size(); ++i) {
        if (osis == Books[i].osis) return static_cast<int>(i);
    }
    return -1;
}

int BookOfCode(std::string_view code) {
    for (std::size_t i = 0; i < Books.size(); ++i) {
        if (code == Books[i].code) return static_cast<int>(i);
    }
    return -1;
}

const std::string& OsisName(int book) {
    // The table holds char pointers but callers get a reference to a string, so the strings are
    // built once, on the first call, and kept.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& b : Books) all.emplace_back(b.osis);
        return all;
    }();
    return names.at(static_cast<std::size_t>(book));
}

std::string Tidy(std::string_view text) {
    std::string out;
    // White space is only noted, then written before the next kept character. Runs collapse that
    // way, a trailing space is not written, and a leading one is not even noted while out is
    // empty. "  a  , b " gives "a, b".
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        // The pilcrow some editions put at paragraph starts is not verse text.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB6) {
            ++i;
            space = !out.empty();
            continue;
        }
        // No space before closing punctuation.
        if (space && !std::strchr(",;:.!?)", static_cast<char>(c))) out += ' ';
        space = false;
        out += static_cast<char>(c);
    }
    return out;
}

// Text is copied, each tag leaves one space so that the words around it stay apart, and Tidy
// removes the surplus. References are decoded after the tags are gone, so "&lt;" cannot be taken
// for the start of a tag.
std::string PlainVerse(std::string_view markup) {
    std::string out;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] != '<') {
            out += markup[i++];
            continue;
        }
        std::size_t end = markup.find('>', i);
        if (end == std::string_view::npos) break;  // a broken tag: drop the rest of it
        std::string_view tag = markup.substr(i + 1, end - i - 1);
        std::size_t nameEnd = tag.find_first_of(" />");
        std::string name(tag.substr(0, nameEnd));
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        i = end + 1;
        bool selfClosing = !tag.empty() && tag.back() == '/';
        if (name == "note" && !selfClosing) {
            // A note goes with its content, up to its own closing tag.
            std::size_t close = i;
            // depth counts the open notes, so an inner note does not end the outer one early:
            // "<note>a<note>b</note>c</note>" goes 1, 2, 1, 0.
            for (int depth = 1; depth > 0;) {
                close = markup.find('<', close);
                if (close == std::string_view::npos) break;
                std::size_t nameStart = close + 1 + (close + 1 < markup.size() && markup[close + 1] == '/');
                std::size_t nameStop = markup.find_first_of(" />", nameStart);
                std::string inner(markup.substr(nameStart, nameStop == std::string_view::npos ? 0 : nameStop - nameStart));
                for (auto& c : inner) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                std::size_t innerEnd = markup.find('>', close);
                bool empty = innerEnd != std::string_view::npos && markup[innerEnd - 1] == '/';
                if (inner == "note" && !empty) depth += markup[close + 1] == '/' ? -1 : 1;
                if (depth > 0) ++close;
            }
            // With no closing tag, the rest of the verse counts as the note and is dropped.
            if (close == std::string_view::npos) break;
            std::size_t closeEnd = markup.find('>', close);
            i = closeEnd == std::string_view::npos ? markup.size() : closeEnd + 1;
        }
        out += ' ';
    }
    return Tidy(DecodeReferences(out));
}

// chapter and verse must be at least 1, since each becomes an index by subtracting one; both
// readers check this first. The lists only grow: setting verse 3 first in a new chapter leaves two
// empty slots before it.
void SetVerse(Book& book, int chapter, int verse, std::string text) {
    if (static_cast<int>(book.chapters.size()) < chapter) book.chapters.resize(static_cast<std::size_t>(chapter));
    auto& verses = book.chapters[static_cast<std::size_t>(chapter - 1)];
    if (static_cast<int>(verses.size()) < verse) verses.resize(static_cast<std::size_t>(verse));
    auto& slot = verses[static_cast<std::size_t>(verse - 1)];
    // An edition that repeats a verse number continues the verse.
    slot = slot.empty() ? std::move(text) : Tidy(slot + " " + text);
}

// One walk over the tags, with book and chapter as the state that later tags rely on. Closing tags
// and unknown elements are passed over, so a verse goes to the last CHAPTER seen, whatever the
// nesting.
bool ReadZefania(std::string_view xml, ImportedBible& bible, std::string& error) {
    int book = -1, chapter = 0;
    bool skipping = false, anyBook = false;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        std::size_t end = xml.find('>', at);
        if (end == std::string_view::npos) {
            error = "line " + std::to_string(LineOf(xml, at)) + ": unclosed tag";
            return false;
        }
        std::string_view tag = xml.substr(at, end - at + 1);
        auto place = [&] { return "line " + std::to_string(LineOf(xml, at)) + ": "; };
        if (tag.rfind("<BIBLEBOOK", 0) == 0 && (tag[10] == ' ' || tag[10] == '>')) {
            int number = PositiveNumber(Attribute(tag, "bnumber"));
            if (number == 0) {
                error = place() + "BIBLEBOOK without a bnumber";
                return false;
            }
            // While skipping, chapters and verses are still checked for numbers and closing tags,
            // but nothing is stored.
            skipping = number > 66;
            book = skipping ? -1 : number - 1;
            // Without this reset, a VERS ahead of the book's first CHAPTER would take the chapter
            // number of the previous book.
            chapter = 0;
            anyBook = true;
            if (!skipping) bible.books[static_cast<std::size_t>(book)].name = Tidy(Attribute(tag, "bname"));
        } else if (tag.rfind("<CHAPTER", 0) == 0 && (tag[8] == ' ' || tag[8] == '>')) {
            chapter = PositiveNumber(Attribute(tag, "cnumber"));
            if (chapter == 0 || (book < 0 && !skipping)) {
                error = place() + "CHAPTER without a cnumber or outside a book";
                return false;
            }
        } else if (tag.rfind("<VERS", 0) == 0 && (tag[5] == ' ' || tag[5] == '>')) {
            int verse = PositiveNumber(Attribute(tag, "vnumber"));
            if (verse == 0 || chapter == 0) {
                error = place() + "VERS without a vnumber or outside a chapter";
                return false;
            }
            std::size_t close = xml.find("</VERS>", end);
            if (close == std::string_view::npos) {
                error = place() + "VERS without </VERS>";
                return false;
            }
            if (!skipping) {
                SetVerse(bible.books[static_cast<std::size_t>(book)], chapter, verse,
                         PlainVerse(xml.substr(end + 1, close - end - 1)));
            }
            // "</VERS>" has 7 characters. Resuming after it keeps the tags inside the verse out of
            // this loop.
            at = close + 7;
            continue;
        }
        at = end + 1;
    }
    if (!anyBook) {
        error = "no BIBLEBOOK element";
        return false;
    }
    return true;
}

bool ReadJsonBook(std::string_view json, ImportedBible& bible, std::string& error) {
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (!doc.contains("code") || !doc["code"].is_string() || !doc.contains("chapters") ||
        !doc["chapters"].is_array()) {
        error = "expected \"code\" and \"chapters\"";
        return false;
    }
    int book = BookOfCode(doc["code"].get<std::string>());
    if (book < 0) return true;  // outside the 66 books
    auto& into = bible.books[static_cast<std::size_t>(book)];
    if (doc.contains("name") && doc["name"].is_string()) into.name = Tidy(doc["name"].get<std::string>());
    for (const auto& chapter : doc["chapters"]) {
        if (!chapter.is_object() || !chapter.contains("number") || !chapter["number"].is_number_unsigned() ||
            !chapter.contains("verses") || !chapter["verses"].is_array()) {
            error = doc["code"].get<std::string>() + ": a chapter without \"number\" or \"verses\"";
            return false;
        }
        int c = chapter["number"].get<int>();
        for (const auto& verse : chapter["verses"]) {
            // The type tests must come before get, which throws on a wrong type. The limits of 1
            // to 999 keep SetVerse's indexes from falling below zero and bound how far one number
            // can grow the lists.
            if (!verse.is_object() || !verse.contains("number") || !verse["number"].is_number_unsigned() ||
                !verse.contains("text") || !verse["text"].is_string() || verse["number"].get<int>() < 1 ||
                verse["number"].get<int>() > 999 || c < 1 || c > 999) {
                error = doc["code"].get<std::string>() + " " + std::to_string(c) +
                        ": a verse without a number from 1 to 999 or a text";
                return false;
            }
            SetVerse(into, c, verse["number"].get<int>(), PlainVerse(verse["text"].get<std::string>()));
        }
    }
    return true;
}

void DropAdditions(ImportedBible& bible) {
    // Only chapters at the end are cut: 14 chapters of Dan become 12. The size test matters
    // because resize would pad a shorter book with empty chapters.
    for (auto [osis, chapters] : {std::pair{"Ps", 150}, std::pair{"Dan", 12}, std::pair{"Esth", 10}}) {
        auto& book = bible.books[static_cast<std::size_t>(BookOfOsis(osis))];
        if (static_cast<int>(book.chapters.size()) > chapters) book.chapters.resize(static_cast<std::size_t>(chapters));
    }
}

std::string DropLeftoverMarks(std::string_view verse) {
    std::string text(verse);
    // "(7:26) ": where another numbering starts a verse, at the start or inside a joined verse.
    for (std::size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1)) {
        if (at > 0 && text[at - 1] != ' ') continue;
        // In "(7:26) And" the scan ends on the ')' at index 5, so 6 characters go and Tidy removes
        // the space left over. "(7)" has no colon and "(two)" no digits, so both stay.
        std::size_t i = at + 1, digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
        if (digits == 0 || i >= text.size() || text[i] != ':') continue;
        std::size_t colon = i++;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == colon + 1 || i >= text.size() || text[i] != ')') continue;
        text.erase(at, i + 1 - at);
    }
    // Format codes: a backslash, letters, an optional closing star ("\nd", "\nd*").
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        // A backslash without a letter after it is kept and stepped over. After an erase the
        // search resumes at the same index, where the following text now stands.
        if (end == at + 1) {
            ++at;
            continue;
        }
        if (end < text.size() && text[end] == '*') ++end;
        text.erase(at, end - at);
    }
    // A note run into the text: "word.noteThe note's words./note rest".
    for (std::size_t at = text.find("note"); at != std::string::npos; at = text.find("note", at + 1)) {
        // A marker is glued to text on both sides; "note" beside a space or at either end of the
        // verse is an ordinary word. "denoted" passes this test too, but stays when no "/note"
        // follows.
        if (at == 0 || text[at - 1] == ' ' || at + 4 >= text.size() || text[at + 4] == ' ') continue;
        std::size_t close = text.find("/note", at + 4);
        if (close == std::string::npos) break;
        text.replace(at, close + 5 - at, " ");
    }
    return Tidy(text);
}

// Each verse is handled alone, so a note must open and close within one verse. A verse left empty
// keeps its slot, and the numbers after it do not shift.
void DropLeftoverMarks(ImportedBible& bible) {
    for (auto& book : bible.books) {
        for (auto& chapter : book.chapters) {
            for (auto& verse : chapter) verse = DropLeftoverMarks(verse);
        }
    }
}

void Replace(ImportedBible& bible, const std::string& from, const std::string& to) {
    // An empty string is found at every position, so the loop below would not end.
    if (from.empty()) return;
    auto replaceIn = [&](std::string& text) {
        // The search goes on after the inserted text, so replacing "a" by "aa" does not match its
        // own output.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    for (auto& book : bible.books) {
        replaceIn(book.name);
        for (auto& chapter : book.chapters) {
            for (auto& verse : chapter) replaceIn(verse);
        }
    }
}

// testamentNames needs a name for each testament that has books, or at() throws. A testament
// without books is left out whole.
nlohmann::json ToJson(const ImportedBible& bible, const std::vector<std::string>& testamentNames) {
    nlohmann::json out;
    out["testaments"] = nlohmann::json::array();
    for (int testament = 0; testament < 2; ++testament) {
        nlohmann::json books = nlohmann::json::array();
        int first = testament == 0 ? 0 : OldTestamentBooks;
        int last = testament == 0 ? OldTestamentBooks : 66;
        for (int b = first; b < last; ++b) {
            const auto& book = bible.books[static_cast<std::size_t>(b)];
            if (book.chapters.empty()) continue;
            nlohmann::json chapters = nlohmann::json::array();
            // Empty chapters and empty verse slots are written too, because a reader of the JSON
            // can tell a number only from its position.
            for (const auto& verses : book.chapters) chapters.push_back({{"verses", verses}});
            books.push_back({{"name", book.name.empty() ? OsisName(b) : book.name}, {"chapters", std::move(chapters)}});
        }
        if (books.empty()) continue;
        out["testaments"].push_back({{"name", testamentNames.at(static_cast<std::size_t>(testament))},
                                     {"books", std::move(books)}});
    }
    return out;
}

}  // namespace Orvane::Tools::BibleImport
