/*
 * Exercises the reading of Bible JSON into a collection, and the lookup of references such as
 * "John 3:16" in it. Most lookups run against one small sample whose verse texts spell out their
 * own position, so a wrong index shows up in the failure message. References are written counting
 * from one, while the parsed sources hold indices counting from zero. The reader tests also cover
 * malformed input, where the parse must fail with a message that is both returned and logged.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/ContentTestSupport.h"
#include "core/bible/BibleReader.h"
#include "core/bible/BibleUtility.h"

using namespace Orvane::Bible;
using Source = BibleSource::Source;

namespace {

// Builds a JSON array of numbered verses: Verses("J1", 2) gives ["J1:1", "J1:2"], and a count of
// zero gives []. The prefix goes in unescaped, so it must not contain quotes or backslashes.
std::string Verses(const std::string& prefix, int count) {
    std::string list = "[";
    for (int v = 1; v <= count; ++v) list += (v > 1 ? ", \"" : "\"") + prefix + ":" + std::to_string(v) + "\"";
    return list + "]";
}

// Old: Genesis (1 chapter of 2 verses). New: John (3 chapters of 2, 3 and 18 verses), 1 John (3 chapters of 20).
std::string SampleJson() {
    // New and John carry their name after their children, while the others put it first. The
    // reader thus has to accept a name that arrives once the books or chapters have already been
    // read.
    return R"({"testaments": [
      {"name": "Old", "books": [{"name": "Genesis", "chapters": [{"verses": ["In the beginning", "And the earth"]}]}]},
      {"books": [
        {"chapters": [{"verses": )" + Verses("J1", 2) + R"(}, {"verses": )" + Verses("J2", 3) +
           R"(}, {"verses": )" + Verses("J3", 18) + R"(}], "name": "John"},
        {"name": "1 John", "chapters": [{"verses": )" + Verses("1J1", 20) + R"(}, {"verses": )" + Verses("1J2", 20) +
           R"(}, {"verses": )" + Verses("1J3", 20) + R"(}]}
      ], "name": "New"}
    ]})";
}

// Parsed on first use and shared read-only from then on. The result is dereferenced unchecked, so
// the sample JSON must stay valid; changing its shape also changes the indices and counts expected
// by the tests below.
const BibleCollection& Sample() {
    static const auto bible = BibleReader::Parse(SampleJson());
    return *bible;
}

}  // namespace

TEST(BibleReader, ReadsTheModelInAnyMemberOrder) {
    const auto& bible = Sample();
    ASSERT_EQ(bible.Testaments().size(), 2u);
    EXPECT_EQ(bible.Testaments()[1].Name(), "New");
    const auto& john = bible.Testaments()[1].Books()[0];
    EXPECT_EQ(john.Name(), "John");
    ASSERT_EQ(john.Chapters().size(), 3u);
    EXPECT_EQ(john.Chapters()[2].Verses().size(), 18u);
    EXPECT_EQ(john.Chapters()[2].Verses()[15], "J3:16");
    EXPECT_EQ(bible.Testaments()[0].Books()[0].Chapters()[0].Verses()[1], "And the earth");
    // Genesis has 2 verses, John 2 + 3 + 18 = 23 and 1 John 3 * 20 = 60, which makes 85.
    EXPECT_EQ(bible.VerseCount(), 2u + 2 + 3 + 18 + 60);
}

TEST(BibleReader, DecodesEscapesAndSkipsWhatItDoesNotKnow) {
    // Starts with a UTF-8 byte order mark, which must be skipped. The unknown "version" member
    // mixes nesting, numbers and literals, and its string holds an escaped quote and a closing
    // bracket, so skipping has to follow string rules and not just count brackets.
    const std::string json = "\xEF\xBB\xBF" R"( {"version": {"deep": [[[{"a": [1, -2.5e+3, true, false, null, "x\"]"]}]]]},
        "testaments": [{"name": null, "books": [{"name": "B\u00e9", "extra": {}, "chapters": [
          {"verses": ["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20ac\ud83d\ude00", "\ud800x", null, ""], "notes": []},
          {"verses": null}, {}]}]}], "tail": 0} )";
    std::string error;
    const auto bible = BibleReader::Parse(json, &error);
    ASSERT_TRUE(bible) << error;
    const auto& book = bible->Testaments()[0].Books()[0];
    EXPECT_EQ(bible->Testaments()[0].Name(), "");
    EXPECT_EQ(book.Name(), "B\xC3\xA9");
    // A chapter whose verses are null and a chapter with no members at all still count, which
    // keeps the numbers of later chapters from shifting.
    ASSERT_EQ(book.Chapters().size(), 3u);
    const auto verses = book.Chapters()[0].Verses();
    // The null verse stays in the list as an empty text, so the verses after it keep their
    // numbers.
    ASSERT_EQ(verses.size(), 5u);
    EXPECT_EQ(verses[0], "a\"b\\c/d\b\f\n\r\t");
    EXPECT_EQ(verses[1], "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(verses[2], "\xEF\xBF\xBDx");  // a lone surrogate becomes U+FFFD
    EXPECT_EQ(verses[3], "");
    EXPECT_TRUE(book.Chapters()[1].Verses().empty());
    EXPECT_TRUE(book.Chapters()[2].Verses().empty());
}

TEST(BibleReader, EmptyFileGivesNoCollection) {
    OrvaneTest::LogCapture log;
    EXPECT_FALSE(BibleReader::Parse(""));
    EXPECT_TRUE(log.Contains("empty"));
}

TEST(BibleReader, MalformedDocumentsFailWithThePosition) {
    // Both strings nest 100000 arrays inside an unknown member. A skipper that recursed once per
    // level could exhaust the stack, so depth must cost no call frames. The unclosed one has to
    // fail cleanly, while the balanced one has to parse, which also shows that "testaments" may be
    // absent.
    const std::string deepOpen = "{\"x\": " + std::string(100000, '[');
    const std::string deepBalanced = "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The message is a part of the expected error text, not the whole. Some describe where reading
    // stopped instead of the mistake itself: in 01 the number ends after the 0, so the 1 is
    // reported as a missing comma or brace. Positions count from one: in the invalid UTF-8 case
    // the quote opening the name is column 26, a and b are 27 and 28, and the bad byte is 29.
    struct Case {
        const char* name;
        std::string json;
        const char* message;
    } cases[] = {
        {"only space", "  \n ", "no JSON value"},
        {"array at the top", "[]", "expected an object"},
        {"truncated", R"({"testaments": [{"name": "Old")", "unexpected end of data"},
        {"testaments not an array", R"({"testaments": {}})", "expected an array of testament objects"},
        {"verse a number", R"({"testaments": [{"books": [{"chapters": [{"verses": [1]}]}]}]})", "expected a verse text"},
        {"book name a number", R"({"testaments": [{"books": [{"name": 5}]}]})", "expected a string for the book name"},
        {"null testament", R"({"testaments": [null]})", "expected a testament object"},
        {"duplicate member", R"({"testaments": [{"books": [], "books": []}]})", "duplicate member \"books\""},
        {"text after the end", R"({"testaments": []} x)", "text after the end"},
        {"raw line break in a string", "{\"testaments\": [{\"name\": \"a\nb\"}]}", "control character"},
        {"bad escape", R"({"testaments": [{"name": "\q"}]})", "bad escape"},
        {"bad unicode escape", R"({"testaments": [{"name": "\u12G4"}]})", "bad \\u escape"},
        {"unterminated string", R"({"testaments": [{"name": "abc)", "unterminated string"},
        {"missing colon", R"({"testaments" []})", "expected ':'"},
        {"missing comma", R"({"testaments": [] "x": 1})", "expected ',' or '}'"},
        {"bad number in skipped value", R"({"x": 01})", "expected ',' or '}'"},
        {"bad literal", R"({"x": nul})", "unexpected character"},
        {"bad skipped array", R"({"x": [1 2]})", "expected ',' or a closing bracket"},
        {"invalid UTF-8", "{\"testaments\": [{\"name\": \"ab\xC3\"}]}", "invalid UTF-8 at line 1, column 29"},
        {"overlong UTF-8 in a skipped string", "{\"x\": \"\xC0\xAF\"}", "invalid UTF-8"},
        {"surrogate UTF-8 in a verse", "{\"testaments\": [{\"books\": [{\"chapters\": [{\"verses\": [\"\xED\xA0\x80\"]}]}]}]}", "invalid UTF-8"},
        {"UTF-8 outside strings", "{\"x\": \xC3\xA9}", "unexpected character"},
        {"unclosed deep nesting", deepOpen, "unexpected end of data"},
    };
    for (const auto& c : cases) {
        OrvaneTest::LogCapture log;
        std::string error;
        EXPECT_FALSE(BibleReader::Parse(c.json, &error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        // The log must contain the same text that the caller receives, position included.
        EXPECT_TRUE(log.Contains(error)) << c.name;
    }
    std::string error;
    EXPECT_TRUE(BibleReader::Parse(deepBalanced, &error)) << error;
    OrvaneTest::LogCapture log;
    // The faulty value sits on the third line after four spaces, the brace, the quoted name, a
    // colon and a space: 4 + 1 + 6 + 1 + 1 = 13 characters, so the 1 is in column 14.
    BibleReader::Parse("{\n  \"testaments\": [\n    {\"name\": 1}]}", &error);
    EXPECT_NE(error.find("line 3, column 14"), std::string::npos) << error;
}

// Each Add call attaches to the latest parent added, so the order of calls alone shapes the tree,
// and Finish comes after the last of them, before anything is read. The reads go through the
// moved-to collection, so its chapters must still find their own verses after the move.
TEST(BibleCollection, BuiltByHandAndMovedKeepsItsVerses) {
    BibleCollection bible;
    bible.AddTestament("T");
    bible.AddBook("B");
    bible.AddChapter();
    bible.AddVerse("v1");
    bible.AddVerse("v2");
    bible.AddChapter();
    bible.AddVerse("w1");
    bible.Finish();
    BibleCollection moved = std::move(bible);
    const auto& chapters = moved.Testaments()[0].Books()[0].Chapters();
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].Verses()[1], "v2");
    EXPECT_EQ(chapters[1].Verses()[0], "w1");
}

// A Source lists testament, book, chapter and verse from zero, so "John 3:16" is {1, 0, 2, 15}.
// Space before the book, including U+00A0 and U+3000, is ignored, and so is one final line break,
// but a trailing space or a second break is refused. Names must match in case and inner spacing.
// Both ends of a range must exist, so 3:16-19 fails with 18 verses in the chapter, yet a range
// running backwards is accepted.
TEST(BibleUtility, TryParseSource) {
    const Source none{};
    struct Case {
        const char* text;
        bool ok;
        Source first, last;
    } cases[] = {
        {"John 3:16", true, {1, 0, 2, 15}, {1, 0, 2, 15}},
        {"1 John 3:16", true, {1, 1, 2, 15}, {1, 1, 2, 15}},
        {"John 3:16-18", true, {1, 0, 2, 15}, {1, 0, 2, 17}},
        {"John 2:3-3:2", true, {1, 0, 1, 2}, {1, 0, 2, 1}},
        {"John 3:18-16", true, {1, 0, 2, 17}, {1, 0, 2, 15}},
        {"Genesis 1:1", true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"  John 3:16", true, {1, 0, 2, 15}, {1, 0, 2, 15}},
        {"\xC2\xA0John\xE3\x80\x80 3:16", true, {1, 0, 2, 15}, {1, 0, 2, 15}},
        {"John 3:16\n", true, {1, 0, 2, 15}, {1, 0, 2, 15}},
        {"John3:16", true, {1, 0, 2, 15}, {1, 0, 2, 15}},
        {"john 3:16", false, none, none},
        {"1John 3:16", false, none, none},
        {"1  John 3:16", false, none, none},
        {"John 3:16 ", false, none, none},
        {"John 3:16\n\n", false, none, none},
        {"John 0:1", false, none, none},
        {"John 3:0", false, none, none},
        {"John 4:1", false, none, none},
        {"John 3:19", false, none, none},
        {"John 3:16-19", false, none, none},
        {"John 3:16-4:1", false, none, none},
        {"John 99999999999:1", false, none, none},
        {"John 3-4:5", false, none, none},
        {"John 3:16-", false, none, none},
        {"John 16-18", false, none, none},
        {"John", false, none, none},
        {"", false, none, none},
        {"Mark 1:1", false, none, none},
    };
    for (const auto& c : cases) {
        // Filled with indices that differ from the expected ones, so the checks below prove that a
        // failed parse overwrites both ends instead of leaving the old values.
        BibleSource source({1, 1, 1, 1}, {1, 1, 1, 1});
        EXPECT_EQ(BibleUtility::TryParseSource(c.text, Sample(), source), c.ok) << c.text;
        EXPECT_EQ(source.sources[0], c.first) << c.text;
        EXPECT_EQ(source.sources[1], c.last) << c.text;
    }
}

TEST(BibleUtility, VerseTextAndReferenceText) {
    struct Case {
        const char* reference;
        bool verseOk;
        const char* verse;
        bool textOk;
        const char* text;
    } cases[] = {
        {"John 3:16", true, "J3:16", true, "John 3:16"},
        {"John 3:16-18", true, "J3:16\n\nJ3:17\n\nJ3:18", true, "John 3:16-18"},
        {"John 3:18-16", true, "", true, "John 3:18-16"},
        {"John 2:3-3:2", false, "", false, ""},
        {"1 John 1:20", true, "1J1:20", true, "1 John 1:20"},
    };
    // Parsing accepts all of these references, but the conversions are stricter. A range within
    // one chapter gives its verses joined by blank lines, a backwards one succeeds with empty
    // verse text, and one that crosses chapters fails. The "stale" start values show that failure
    // clears the output.
    for (const auto& c : cases) {
        BibleSource source;
        ASSERT_TRUE(BibleUtility::TryParseSource(c.reference, Sample(), source)) << c.reference;
        std::string verse = "stale", text = "stale";
        EXPECT_EQ(BibleUtility::TryGetVerse(source, Sample(), verse), c.verseOk) << c.reference;
        EXPECT_EQ(verse, c.verse) << c.reference;
        EXPECT_EQ(BibleUtility::TryParseSource(source, Sample(), text), c.textOk) << c.reference;
        EXPECT_EQ(text, c.text) << c.reference;
    }
    // Indices that point nowhere.
    for (const BibleSource& source : {BibleSource({2, 0, 0, 0}, {2, 0, 0, 0}), BibleSource({1, 0, 2, 17}, {1, 0, 2, 18}),
                                      BibleSource({1, 0, 2, -1}, {1, 0, 2, 0}), BibleSource({0, 1, 0, 0}, {0, 1, 0, 0})}) {
        // In turn: testament 2 of two, an end verse at index 18 where the last is 17, a start
        // verse of -1, and book 1 in a testament that has one. One bad end is enough to refuse the
        // whole source.
        std::string verse, text;
        EXPECT_FALSE(BibleUtility::TryGetVerse(source, Sample(), verse));
        EXPECT_FALSE(BibleUtility::TryParseSource(source, Sample(), text));
    }
}

TEST(BibleUtility, TryGetSourceAndTryGetValue) {
    Source point;
    // The number texts may carry a leading space or a plus sign, and each is lowered by one to
    // become an index.
    EXPECT_TRUE(BibleUtility::TryGetSource("John", " 3", "+16", Sample(), point));
    EXPECT_EQ(point, (Source{1, 0, 2, 15}));
    EXPECT_FALSE(BibleUtility::TryGetSource("John", "three", "16", Sample(), point));
    EXPECT_EQ(point, Source{});
    // The smallest 32-bit integer cannot be lowered by one without overflow, so it must be refused
    // before it is turned into an index.
    EXPECT_FALSE(BibleUtility::TryGetSource("John", "-2147483648", "1", Sample(), point));

    const std::vector<int> list{5, 6};
    // Left unset because TryGetValue writes it either way: the address of the element inside the
    // list on success, null on failure. The pointer is good for only as long as the list is.
    const int* value;
    EXPECT_TRUE(BibleUtility::TryGetValue(list, 1, value));
    EXPECT_EQ(*value, 6);
    for (int index : {-1, 2}) {
        EXPECT_FALSE(BibleUtility::TryGetValue(list, index, value));
        EXPECT_EQ(value, nullptr);
    }
    EXPECT_FALSE(BibleUtility::TryGetValue(std::vector<int>{}, 0, value));
}

TEST(BibleSource, ComparedAndHashedByValue) {
    // c holds the same numbers as a with the last two swapped, so a comparison that ignored their
    // order would fail here. In the set below b merges with a, leaving two entries.
    const Source a{1, 2, 3, 4}, b{1, 2, 3, 4}, c{1, 2, 4, 3};
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a != c);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    std::unordered_set<Source> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);
    const BibleSource fresh;
    EXPECT_EQ(fresh.sources[0], Source{});
    EXPECT_EQ(fresh.sources[1], Source{});
}
