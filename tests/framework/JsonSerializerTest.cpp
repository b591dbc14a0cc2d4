/*
 * Checks how records become compact JSON and come back, using small record types that name their
 * members through a Visit template. The same Visit drives writing and reading, because it hands
 * each member to the visitor by reference. Two ways of reading are compared: the strict one
 * refuses the whole text at the first unsuitable value, and the record one keeps what it can and
 * lists the problems. Tests with local times fix the device zone, since the written offset comes
 * from it.
 */
#include "framework/storage/JsonSerializer.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ClockScope.h"
#include "framework/localization/Language.h"

namespace {
using GameFramework::Localization::Language;
using GameFramework::Storage::JsonSerializer;
using System::DateTime;

// The gap before 7 lets the tests tell an enumerator's value from its position in the list.
enum class Colour : int { Red = 0, Green = 1, Blue = 7 };
// Pairs values with names. Names are written when the enumeration is a map key, while a plain
// member is written as its number.
inline constexpr FrameworkTools::EnumMember<Colour> ColourMembers[] = {
    {Colour::Red, "Red"}, {Colour::Green, "Green"}, {Colour::Blue, "Blue"}};
// The argument only selects this overload by its type; its value is not used.
constexpr std::span<const FrameworkTools::EnumMember<Colour>> EnumMembers(Colour) { return ColourMembers; }

struct Inner {
    int count = 0;
    std::vector<int> steps;
    // The order of the calls is the order of the written members, and the text given is the JSON
    // name, which need not match the field.
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("steps", steps);
    }
};

// A record shaped like the game's: renamed members, nested objects, enum-keyed maps.
struct Sample {
    // Most defaults differ from zero or empty, so a test can see whether a member absent from the
    // text kept its default or was cleared.
    bool flag = true;
    int number = -1;
    float ratio = 25.0f;
    std::string name = "default";
    Colour colour = Colour::Green;
    DateTime when;
    std::vector<std::string> tags;
    std::map<Language, Inner> perLanguage;
    std::map<int, Colour> byDay;
    std::map<Language, std::map<Colour, int>> nested;
    // An empty optional is written as null, which keeps it apart from a present but empty list,
    // written as [].
    std::optional<Inner> maybe;
    std::optional<std::vector<int>> maybeList;
    Inner inner;

    template <class V>
    void Visit(V& v) {
        v("flag", flag);
        v("a renamed member", number);
        v("ratio", ratio);
        v("name", name);
        v("colour", colour);
        v("when", when);
        v("tags", tags);
        v("perLanguage", perLanguage);
        v("byDay", byDay);
        v("nested", nested);
        v("maybe", maybe);
        v("maybeList", maybeList);
        v("inner", inner);
    }
};

TEST(JsonSerializer, WritesTheCompactRecordForm) {
    // The local time below is written with the device offset, so the expected +02:00 needs this
    // zone.
    OrvaneTest::ClockScope clock(2 * 3600);
    Sample sample;
    sample.ratio = 0.1f;
    sample.name = "a \"quoted\"\nline";
    sample.colour = Colour::Blue;
    // 1,200,000 ticks are 0.12 seconds, which gives the .12 in the text.
    sample.when = DateTime(DateTime(2024, 5, 6, 7, 8, 9).Ticks() + 1200000, System::DateTimeKind::Local);
    sample.tags = {"x"};
    sample.perLanguage[Language::Spanish] = Inner{3, {0, 2}};
    sample.byDay[2] = Colour::Red;
    sample.nested[Language::English][Colour::Blue] = 4;
    sample.maybeList = std::vector<int>{};

    // The enumeration appears in both forms: 7 as the member colour, and "Blue" as a key in
    // nested. Integer keys become quoted text, as JSON allows no other keys.
    EXPECT_EQ(JsonSerializer::Serialize(sample),
              "{\"flag\":true,\"a renamed member\":-1,\"ratio\":0.1,\"name\":\"a \\\"quoted\\\"\\nline\","
              "\"colour\":7,\"when\":\"2024-05-06T07:08:09.12+02:00\",\"tags\":[\"x\"],"
              "\"perLanguage\":{\"Spanish\":{\"count\":3,\"steps\":[0,2]}},\"byDay\":{\"2\":0},"
              "\"nested\":{\"English\":{\"Blue\":4}},\"maybe\":null,\"maybeList\":[],"
              "\"inner\":{\"count\":0,\"steps\":[]}}");
}

// The writer uses the fewest digits that read back as the same float: 0.1 needs one digit, a third
// needs eight. A whole number keeps .0, so it still looks like a floating value.
TEST(JsonSerializer, FloatsAreShortestRoundTripNumbers) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{25.0f, "25.0"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {1.0f / 3.0f, "0.33333334"}, {1e-7f, "1e-07"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = JsonSerializer::Serialize(std::vector<float>{c.value});
        EXPECT_EQ(text, std::string("[") + c.text + "]");
        std::vector<float> back;
        ASSERT_TRUE(JsonSerializer::TryDeserialize(text, back));
        // Exact comparison is intended, since even a difference in the last bit would mean that
        // too few digits were written.
        EXPECT_EQ(back.at(0), c.value);
    }
}

TEST(JsonSerializer, RoundTripKeepsEveryMember) {
    OrvaneTest::ClockScope clock(-3 * 3600);
    Sample sample;
    sample.flag = false;
    sample.number = 42;
    sample.ratio = 12.75f;
    sample.name = "Ünïcode ✓";
    sample.when = DateTime(2024, 12, 31, 23, 59, 59, System::DateTimeKind::Utc);
    sample.tags = {"a", "b"};
    sample.perLanguage[Language::Vietnamese] = Inner{1, {6, 9, 12, 15}};
    sample.byDay[7] = Colour::Blue;
    sample.nested[Language::Korean][Colour::Red] = 3;
    sample.maybe = Inner{5, {}};

    Sample loaded;
    ASSERT_TRUE(JsonSerializer::TryDeserialize(JsonSerializer::Serialize(sample), loaded));
    // Sample has no equality operator, so both records are compared through their text, which
    // covers every visited member.
    EXPECT_EQ(JsonSerializer::Serialize(loaded), JsonSerializer::Serialize(sample));
    EXPECT_EQ(loaded.when.Kind(), System::DateTimeKind::Utc);
    ASSERT_TRUE(loaded.maybe.has_value());
    EXPECT_EQ(loaded.maybe->count, 5);
    // The null written for an absent list must come back as absent and not as an empty list.
    EXPECT_FALSE(loaded.maybeList.has_value());
}

// Lets records gain or lose members between saves. Unknown names are skipped in nested objects
// too, and a null for a list is accepted and leaves it empty.
TEST(JsonSerializer, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Sample loaded;
    ASSERT_TRUE(JsonSerializer::TryDeserialize(
        R"({"a renamed member":5,"someday":"new member","inner":{"count":2,"extra":[1]},"tags":null})", loaded));
    EXPECT_EQ(loaded.number, 5);
    EXPECT_EQ(loaded.inner.count, 2);
    EXPECT_TRUE(loaded.flag);
    EXPECT_EQ(loaded.name, "default");
    EXPECT_EQ(loaded.ratio, 25.0f);
    EXPECT_EQ(loaded.colour, Colour::Green);
    EXPECT_EQ(loaded.when, DateTime::MinValue);
    EXPECT_TRUE(loaded.tags.empty());
}

// Reading works on the object as it stands and does not clear it first. Key 1 is overwritten with
// Red, key 2 is added, and the tag already present stays in front, so a caller who wants only the
// stored content must pass a fresh object.
TEST(JsonSerializer, ReadingAppendsToListsAndSetsDictionaryEntries) {
    Sample loaded;
    loaded.tags = {"kept"};
    loaded.byDay[1] = Colour::Blue;
    ASSERT_TRUE(JsonSerializer::TryDeserialize(R"({"tags":["new"],"byDay":{"2":1,"1":0}})", loaded));
    EXPECT_EQ(loaded.tags, (std::vector<std::string>{"kept", "new"}));
    EXPECT_EQ(loaded.byDay, (std::map<int, Colour>{{1, Colour::Red}, {2, Colour::Green}}));
}

// A name works where a number is usual and a number works as a key: "3" selects French by its
// value.
TEST(JsonSerializer, EnumerationsReadFromNumbersOrNames) {
    Sample loaded;
    ASSERT_TRUE(JsonSerializer::TryDeserialize(R"({"colour":"Blue","perLanguage":{"3":{"count":1}}})", loaded));
    EXPECT_EQ(loaded.colour, Colour::Blue);
    EXPECT_EQ(loaded.perLanguage.count(Language::French), 1u);
}

TEST(JsonSerializer, UnreadableTextsAreRefused) {
    // Besides broken JSON, the list holds valid JSON of the wrong type, unknown enumeration names
    // and numbers that do not fit: 2.5 has a fraction, and 3000000000 is above the int limit of
    // 2147483647.
    const char* bad[] = {
        "",
        "null",
        "not json",
        "{\"flag\":1}",
        "{\"a renamed member\":\"5\"}",
        "{\"a renamed member\":2.5}",
        "{\"a renamed member\":3000000000}",
        "{\"when\":\"yesterday\"}",
        "{\"tags\":[1]}",
        "{\"perLanguage\":{\"Klingon\":{}}}",
        "{\"byDay\":{\"two\":1}}",
        "{\"inner\":[]}",
        "[]",
        "{\"tags\":[\"x\"]",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Sample loaded;
        EXPECT_FALSE(JsonSerializer::TryDeserialize(text, loaded));
    }
    // A hundred thousand open brackets must end in a normal refusal, where a reader that recursed
    // once for each could exhaust the stack.
    std::string deep(100000, '[');
    Sample loaded;
    EXPECT_FALSE(JsonSerializer::TryDeserialize("{\"tags\":" + deep, loaded));
}

// Members with declared ranges, as the stored records declare them.
struct Bounded {
    int gems = 300;
    Colour colour = Colour::Green;
    std::vector<int> levels;
    std::map<Language, int> perLanguage;
    std::map<Language, std::map<int, int>> ratings;
    Inner inner;

    // The optional third argument declares the allowed range. On a container it applies to the
    // values inside, however deep: for ratings it covers the innermost numbers and not the keys.
    // The range for colour leaves out Blue.
    template <class V>
    void Visit(V& v) {
        v("gems", gems, GameFramework::Storage::AtLeast(0));
        v("colour", colour, GameFramework::Storage::Within(Colour::Red, Colour::Green));
        v("levels", levels, GameFramework::Storage::Within(0, 9));
        v("perLanguage", perLanguage, GameFramework::Storage::AtLeast(0));
        v("ratings", ratings, GameFramework::Storage::AtLeast(0));
        v("inner", inner);
    }
};

// Flattens the problem list into one line for comparison. Each entry is the member's path and the
// kind of fault, with :out added when the value was dropped from its container, as in
// levels[1]:range:out.
std::string Problems(const std::vector<GameFramework::Storage::ReadProblem>& problems) {
    std::string text;
    for (const auto& problem : problems) {
        if (!text.empty()) text += ' ';
        text += problem.member;
        text += problem.fault == GameFramework::Storage::ReadFault::OutOfRange ? ":range" : ":type";
        if (problem.leftOut) text += ":out";
    }
    return text;
}

TEST(JsonSerializer, RecordsReadMemberByMemberAndCheckDeclaredRanges) {
    struct Case {
        const char* text;
        const char* loaded;
        const char* problems;
    };
    // Each case gives the input, the record it leaves and the problems. A bad single member keeps
    // its default, so gems stays 300, but a bad element is dropped: levels 1, 12, -1, "2", 4
    // becomes 1, 4. Reported indexes are positions in the input. Problems follow the Visit order,
    // and entries within an object come in key order, which puts 99 before Klingon.
    const Case cases[] = {
        {R"({"gems":-5,"colour":1})", R"({"gems":300,"colour":1,"levels":[],"perLanguage":{},"ratings":{},"inner":{"count":0,"steps":[]}})",
         "gems:range"},
        {R"({"gems":"300","colour":7,"levels":[1,12,-1,"2",4]})",
         R"({"gems":300,"colour":1,"levels":[1,4],"perLanguage":{},"ratings":{},"inner":{"count":0,"steps":[]}})",
         "gems:type colour:range levels[1]:range:out levels[2]:range:out levels[3]:type:out"},
        {R"({"gems":1e300,"perLanguage":{"English":3,"Klingon":1,"99":2,"Korean":-4},"inner":{"count":"x","steps":[5]}})",
         R"({"gems":300,"colour":1,"levels":[],"perLanguage":{"English":3},"ratings":{},"inner":{"count":0,"steps":[5]}})",
         "gems:type perLanguage.99:type:out perLanguage.Klingon:type:out perLanguage.Korean:range:out inner.count:type"},
        {R"({"ratings":{"English":{"3":120,"4":-1}},"inner":[],"levels":{"a":1}})",
         R"({"gems":300,"colour":1,"levels":[],"perLanguage":{},"ratings":{"English":{"3":120}},"inner":{"count":0,"steps":[]}})",
         "levels:type ratings.English.4:range:out inner:type"},
        {R"({"gems":2147483647.0,"colour":"Red"})",
         R"({"gems":2147483647,"colour":0,"levels":[],"perLanguage":{},"ratings":{},"inner":{"count":0,"steps":[]}})", ""},
        {R"({"gems":2147483648.0})", R"({"gems":300,"colour":1,"levels":[],"perLanguage":{},"ratings":{},"inner":{"count":0,"steps":[]}})",
         "gems:type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Bounded loaded;
        std::vector<GameFramework::Storage::ReadProblem> problems;
        std::size_t count = 0;
        // Succeeds even with problems; callers learn about them from the list and the count.
        ASSERT_TRUE(JsonSerializer::TryDeserializeRecord(c.text, loaded, problems, count));
        EXPECT_EQ(JsonSerializer::Serialize(loaded), c.loaded);
        EXPECT_EQ(Problems(problems), c.problems);
        EXPECT_EQ(count, problems.size());
        // The strict reading refuses the same texts outright.
        Bounded strict;
        EXPECT_EQ(JsonSerializer::TryDeserialize(c.text, strict), std::string(c.problems).empty());
    }
    // Only a complete text with an object at its root can be read as a record; anything else fails
    // as a whole.
    for (const char* text : {"", "null", "[]", "3", "{\"gems\":"}) {
        SCOPED_TRACE(text);
        Bounded loaded;
        std::vector<GameFramework::Storage::ReadProblem> problems;
        std::size_t count = 0;
        EXPECT_FALSE(JsonSerializer::TryDeserializeRecord(text, loaded, problems, count));
    }
}

TEST(JsonSerializer, AFloodOfBadValuesNamesOnlyTheFirstFew) {
    std::string text = R"({"levels":[)";
    // The comma goes before every element but the first, since JSON permits none at the end.
    for (int i = 0; i < 1000; ++i) text += (i ? ",-1" : "-1");
    text += "]}";
    Bounded loaded;
    std::vector<GameFramework::Storage::ReadProblem> problems;
    std::size_t count = 0;
    ASSERT_TRUE(JsonSerializer::TryDeserializeRecord(text, loaded, problems, count));
    // The count covers every fault while the list stops at its limit, so a badly damaged text
    // cannot fill memory with messages.
    EXPECT_EQ(count, 1000u);
    EXPECT_EQ(problems.size(), JsonSerializer::MaxProblems);
    EXPECT_TRUE(loaded.levels.empty());
}

// Converting a floating value that does not fit the integer type is undefined in C++, so the range
// must be tested on the floating value itself. 9.3e18 lies just above the 64-bit limit of about
// 9.22e18.
TEST(JsonSerializer, FloatingValuesOutsideAnIntegerTypeAreRefusedBeforeConversion) {
    const char* bad[] = {"[1e300]", "[-1e300]", "[9.3e18]", "[-9.3e18]", "[2.5]", "[4294967296.0]"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::vector<int> ints;
        EXPECT_FALSE(JsonSerializer::TryDeserialize(text, ints));
        std::vector<long long> longs;
        // 4294967296 is two to the power 32: too large for int, but a valid long long, so it is
        // left out here.
        if (std::string(text) != "[4294967296.0]") EXPECT_FALSE(JsonSerializer::TryDeserialize(text, longs));
    }
    std::vector<int> ints;
    ASSERT_TRUE(JsonSerializer::TryDeserialize("[-2147483648.0,2147483647.0,3.0]", ints));
    // The smallest int is built by subtraction because 2147483648 alone does not fit an int
    // literal.
    EXPECT_EQ(ints, (std::vector<int>{-2147483647 - 1, 2147483647, 3}));
}

TEST(JsonSerializer, TextsThatAreNotUtf8StayReadable) {
    Sample sample;
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte character that 01 cannot finish.
    // The control character is valid and only needs escaping.
    sample.name = std::string("ok\xff\xc3", 4) + "\x01";
    std::string text = JsonSerializer::Serialize(sample);
    Sample loaded;
    ASSERT_TRUE(JsonSerializer::TryDeserialize(text, loaded));
    // Each bad byte has become the replacement character U+FFFD, three bytes long, and the rest is
    // unchanged. The original bytes are lost, but the record can still be loaded.
    EXPECT_EQ(loaded.name, "ok\xEF\xBF\xBD\xEF\xBF\xBD\x01");
}

}  // namespace
