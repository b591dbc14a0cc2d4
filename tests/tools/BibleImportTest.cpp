/*
 * Feeds short Zefania XML and book JSON to the importer and checks the ImportedBible that comes
 * out. A book sits there at its index in a fixed order of 66, and its chapters and verses at their
 * number minus one, so a gap in the source leaves an empty place instead of shifting what follows.
 * The later tests start from text already read and check the clean-up: chapters beyond the usual
 * count, look-alike letters and marks of an edition's markup. Each test fills its own
 * ImportedBible, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "tools/bible-import/BibleSources.h"

using namespace Orvane::Tools::BibleImport;

namespace {

// Takes the chapter as a reader counts it, from 1. An unknown book gives -1, which the cast turns
// into a huge index, so at() throws and the test fails instead of reading past the array.
const std::vector<std::string>& Chapter(const ImportedBible& bible, const char* osis, int chapter) {
    return bible.books.at(static_cast<std::size_t>(BookOfOsis(osis))).chapters.at(static_cast<std::size_t>(chapter - 1));
}

}  // namespace

// A note goes with its content, and a nested or self-closing note must not end the outer one
// early. Other tags, such as STYLE, lose only the tag. Decimal and hexadecimal references are
// decoded, while an unknown named one stays as written. An unclosed tag drops the rest, and the
// space left before it is trimmed.
TEST(BibleImport, PlainVerseDropsNotesAndTagsAndDecodesReferences) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"Das dritte Wasser heißt Hiddekel <DIV><NOTE type=\"x-studynote\">Tigris</NOTE></DIV> und fließt",
         "Das dritte Wasser heißt Hiddekel und fließt"},
        {"a <note>outer <note>inner</note> <note n=\"1\"/> still note</note>b.", "a b."},
        {"<STYLE css=\"x\">Tom</STYLE> &amp; Jerry&#39;s &#x110;, &lt;ok&gt;", "Tom & Jerry's Đ, <ok>"},
        {"Gott , sprach :  Es \n werde", "Gott, sprach: Es werde"},
        {"unknown &nbsp; stays", "unknown &nbsp; stays"},
        {"a broken <tag", "a broken"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainVerse(c.markup), c.plain) << c.markup;
}

TEST(BibleImport, ReadsZefaniaInTheEditionsNumbering) {
    // Book 19 numbers a psalm otherwise, book 67 is outside the 66 books, verse 3 is merged.
    const char* xml = R"(<?xml version="1.0"?><XMLBIBLE><INFORMATION><title>T</title></INFORMATION>
      <BIBLEBOOK bnumber="1" bname="Genèse"><CHAPTER cnumber="1">
        <VERS vnumber="1">Au commencement.</VERS><VERS vnumber="2">La terre <NOTE>n</NOTE>était.</VERS>
        <VERS vnumber="4">Dieu vit.</VERS></CHAPTER></BIBLEBOOK>
      <BIBLEBOOK bnumber="19" bname="Psaumes"><CHAPTER cnumber="22"><VERS vnumber="1">Le berger.</VERS></CHAPTER></BIBLEBOOK>
      <BIBLEBOOK bnumber="67" bname="Tobit"><CHAPTER cnumber="1"><VERS vnumber="1">Skipped.</VERS></CHAPTER></BIBLEBOOK>
    </XMLBIBLE>)";
    ImportedBible bible;
    std::string error;
    ASSERT_TRUE(ReadZefania(xml, bible, error)) << error;
    EXPECT_EQ(bible.books[0].name, "Genèse");
    // The source has no verse 3, so its place holds an empty string and verse 4 stays at index 3.
    EXPECT_EQ(Chapter(bible, "Gen", 1), (std::vector<std::string>{"Au commencement.", "La terre était.", "", "Dieu vit."}));
    // Only chapter 22 was read; chapters 1 to 21 are there as empty places, so that 22 keeps index
    // 21.
    EXPECT_EQ(bible.books[18].chapters.size(), 22u);
    EXPECT_EQ(Chapter(bible, "Ps", 22), std::vector<std::string>{"Le berger."});
    EXPECT_TRUE(Chapter(bible, "Ps", 1).empty());

    auto json = ToJson(bible, {"AT", "NT"});
    ASSERT_EQ(json["testaments"].size(), 1u);  // no New Testament book
    EXPECT_EQ(json["testaments"][0]["name"], "AT");
    // Books without text are not written, so Psalms, at index 18 of the bible, is entry 1 here.
    EXPECT_EQ(json["testaments"][0]["books"].size(), 2u);
    EXPECT_EQ(json["testaments"][0]["books"][1]["name"], "Psaumes");

    struct Bad {
        const char* xml;
        const char* message;
    } bad[] = {
        {"<XMLBIBLE></XMLBIBLE>", "no BIBLEBOOK"},
        {"<BIBLEBOOK bname=\"x\">", "without a bnumber"},
        {"<BIBLEBOOK bnumber=\"1\"><VERS vnumber=\"1\">a</VERS>", "outside a chapter"},
        {"<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">\n<VERS vnumber=\"1\">a", "line 2: VERS without </VERS>"},
        {"<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"x\">", "without a cnumber"},
    };
    for (const auto& b : bad) {
        ImportedBible ignored;
        EXPECT_FALSE(ReadZefania(b.xml, ignored, error)) << b.xml;
        EXPECT_NE(error.find(b.message), std::string::npos) << b.xml << ": " << error;
    }
}

TEST(BibleImport, ReadsBookJsonAndSkipsOtherBooks) {
    ImportedBible bible;
    std::string error;
    ASSERT_TRUE(ReadJsonBook(R"({"id": 47, "code": "2CO", "name": "2 Coríntios", "chapters": [
        {"number": 13, "verses": [{"number": 13, "text": "A graça  do Senhor."}]}]})", bible, error)) << error;
    // A book outside the 66 is skipped and still counts as success; only malformed input returns
    // false.
    ASSERT_TRUE(ReadJsonBook(R"({"code": "TOB", "name": "Tobias", "chapters": []})", bible, error)) << error;
    const auto& book = bible.books[static_cast<std::size_t>(BookOfCode("2CO"))];
    EXPECT_EQ(book.name, "2 Coríntios");
    ASSERT_EQ(book.chapters.size(), 13u);
    ASSERT_EQ(book.chapters[12].size(), 13u);  // the edition joins 13:14 to 13:13
    EXPECT_EQ(book.chapters[12][12], "A graça do Senhor.");

    // In turn: no object at the top, no chapters, a chapter without verses, a verse numbered 0
    // (numbers start at 1), a verse without text, and text that is not JSON.
    for (const char* bad : {"[]", "{\"code\": \"GEN\"}", "{\"code\": \"GEN\", \"chapters\": [{\"number\": 1}]}",
                            "{\"code\": \"GEN\", \"chapters\": [{\"number\": 1, \"verses\": [{\"number\": 0, \"text\": \"a\"}]}]}",
                            "{\"code\": \"GEN\", \"chapters\": [{\"number\": 1, \"verses\": [{\"number\": 1}]}]}", "not json"}) {
        ImportedBible ignored;
        EXPECT_FALSE(ReadJsonBook(bad, ignored, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(BibleImport, DropsAdditionsAndMendsCharacters) {
    ImportedBible bible;
    // Setting a verse in chapter 151 grows the book to that chapter, which gives DropAdditions
    // something to cut back to 150. Daniel likewise goes from 14 chapters to 12.
    SetVerse(bible.books[static_cast<std::size_t>(BookOfOsis("Ps"))], 151, 1, "An addition.");
    SetVerse(bible.books[static_cast<std::size_t>(BookOfOsis("Dan"))], 14, 1, "Bel.");
    SetVerse(bible.books[static_cast<std::size_t>(BookOfOsis("Dan"))], 12, 1, "Ðức Chúa Trời.");
    bible.books[static_cast<std::size_t>(BookOfOsis("Dan"))].name = "Ðaniên";
    DropAdditions(bible);
    // The two letters look alike but are different characters, so keep them apart when editing
    // these strings. The replacement must reach book names as well as verses.
    Replace(bible, "Ð", "Đ");
    EXPECT_EQ(bible.books[static_cast<std::size_t>(BookOfOsis("Ps"))].chapters.size(), 150u);
    EXPECT_EQ(bible.books[static_cast<std::size_t>(BookOfOsis("Dan"))].chapters.size(), 12u);
    EXPECT_EQ(Chapter(bible, "Dan", 12)[0], "Đức Chúa Trời.");
    EXPECT_EQ(bible.books[static_cast<std::size_t>(BookOfOsis("Dan"))].name, "Đaniên");

    // The book table is the Protestant order under both kinds of name.
    EXPECT_EQ(BookOfOsis("Gen"), 0);
    EXPECT_EQ(BookOfOsis("Mal"), OldTestamentBooks - 1);
    // OldTestamentBooks is a count, so it is also the index of the first New Testament book;
    // Malachi is one below it.
    EXPECT_EQ(BookOfCode("MAT"), OldTestamentBooks);
    EXPECT_EQ(BookOfCode("REV"), 65);
    EXPECT_EQ(BookOfOsis("Bar"), -1);
    EXPECT_EQ(BookOfOsis("Sir"), -1);
}

// A bracketed number goes only if it has the form chapter:verse in digits and starts the verse or
// follows a space. A "note" goes with its text only where "/note" closes it, which keeps the
// Italian word "note". A backslash marker goes with its closing form, but a lone backslash stays.
TEST(BibleImport, DropsWhatAnEditionsMarkupLeavesInTheText) {
    struct Case {
        const char* verse;
        const char* clean;
    } cases[] = {
        {"but by my name \\nd JEHOVAH was I not known", "but by my name JEHOVAH was I not known"},
        {"the \\nd LORD\\nd*’s oath", "the LORD’s oath"},
        {"(7:26) L'Éternel dit à Moïse", "L'Éternel dit à Moïse"},
        {"(30:1) Môi-se nói", "Môi-se nói"},
        {"ta postérité! (20:43) David se leva", "ta postérité! David se leva"},
        {"a(7:26) glued stays", "a(7:26) glued stays"},
        {"(7) stays and (a:1) too", "(7) stays and (a:1) too"},
        {"и умри.noteЭтот стих по переводу 70-ти./note", "и умри."},
        {"и ХимаnoteСозвездия./note и тайники юга;", "и Хима и тайники юга;"},
        {"detti notevoli, sentenze note e altre", "detti notevoli, sentenze note e altre"},
        {"\\add added\\add* words, a lone \\ stays", "added words, a lone \\ stays"},
    };
    for (const auto& c : cases) EXPECT_EQ(DropLeftoverMarks(c.verse), c.clean) << c.verse;
}
