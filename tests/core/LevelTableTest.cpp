/*
 * Feeds small level tables to the reader and checks what comes out, from the splitting of the CSV
 * text to finished chapters, levels, questions and options. Parse takes plain text or enciphered
 * bytes plus the number of levels in a chapter, and gives a null collection when it refuses the
 * input. The tests then walk from Chapters() to Levels(), Questions() and Options(). Some tests
 * drop the collection or the original object first, to show who keeps the texts alive. The last
 * test draws shuffled copies of one question and counts the orders.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/storage/SafetyUtils.h"
#include "core/ContentTestSupport.h"
#include "core/content/DataReader.h"
#include "core/content/Utility.h"
#include "engine/Random.h"

using namespace Orvane::Game;
using Row = DataReader::Row;

// A closing quote ends its field and takes a directly following comma with it, so "a",b gives a
// and b with no empty field between them, and ab"c,d"e gives abc,d and then e. A comma right
// before a line end adds no field: a,b, has two fields. A table that needs an empty last column
// must therefore write it as a quoted empty field.
TEST(ParseCSV, Dialect) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<Row> rows;
    } cases[] = {
        {"quoted comma and both quote escapes", R"(x,"a,b ""c"" \"d\"")", {{"x", R"(a,b "c" "d")"}}},
        {"backslash n inside quotes", "\"a\\nb\",a\\nb", {{"a\nb", "a\\nb"}}},
        {"quote in the middle of a field", R"(ab"c,d"e)", {{"abc,d", "e"}}},
        {"empty field between commas", "a,,b", {{"a", "", "b"}}},
        {"comma before line end gives no field", "a,b,\nc", {{"a", "b"}, {"c"}}},
        {"quoted empty last field is kept", "a,\"\"\n", {{"a", ""}}},
        {"closing quote swallows the comma", "\"a\",b", {{"a", "b"}}},
        {"CR LF ends a line once, blank lines give no row", "a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
        {"line breaks inside quotes are kept", "\"a\r\nb\",c", {{"a\r\nb", "c"}}},
        {"backslash outside quotes is kept", "a\\,b", {{"a\\", "b"}}},
        {"unterminated quote runs to the end", "a,\"b,c", {{"a", "b,c"}}},
        {"lone comma row", ",", {{""}}},
        {"nothing", "", {}},
        {"rows of different widths reuse no stale field", "a,b,c\nd\n,e\nf,g,h,i", {{"a", "b", "c"}, {"d"}, {"", "e"}, {"f", "g", "h", "i"}}},
        {"stops found past sixteen bytes", "abcdefghijklmnopqrstu,\"vwxyz0123456789ABCDE\"\"F\"\nGHIJKLMNOPQRSTUVWXYZ",
         {{"abcdefghijklmnopqrstu", "vwxyz0123456789ABCDE\"F"}, {"GHIJKLMNOPQRSTUVWXYZ"}}},
    };
    // The case name goes into the failure message because the texts hold line breaks and quotes
    // that read badly there. EXPECT rather than ASSERT lets the remaining cases run after a
    // mismatch.
    for (const auto& c : cases) EXPECT_EQ(DataReader::ParseCSV(c.text), c.rows) << c.name;
}

TEST(DataReader, QuestionsOutliveTheirCollection) {
    // Declared outside the inner block so that these two pointers are what remains once the
    // collection goes out of scope.
    std::shared_ptr<Question> question;
    std::shared_ptr<Option> answer;
    {
        // The first row is a header and yields no question. After it the columns are level number,
        // source, question text, answer and three wrong options; the source comes back through
        // Image().
        auto collection = BibleDataReader().Parse(std::string_view("h\n1,John 3:16,Who {0}?,a long answer text here,b,c,d\n"), 4);
        ASSERT_TRUE(collection);
        question = collection->Chapters()[0].Levels()[0].Questions()[0];
        answer = std::static_pointer_cast<CommonQuestion>(question)->FindAnswer();
    }
    // The file's arena stays while any of its questions or options does.
    const auto& kept = static_cast<const CommonQuestion&>(*question);
    EXPECT_EQ(kept.Text(), "Who {0}?");
    EXPECT_EQ(kept.Image(), "John 3:16");
    // Once the question is released, the answer option is the last owner the test holds, so its
    // text must survive on that alone. The reference kept refers to the released question and must
    // not be read from here on.
    question.reset();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Joined(), "a long answer text here");
}

// Unescaping moves every later byte of the file's text down; the texts after it must still be
// their own fields.
TEST(DataReader, TextsAfterAnEscapeReadWhole) {
    // The doubled quotes around go shrink from six bytes to four once unescaped, and the backslash
    // and n in the fifth column become one line break. The second row has no escapes of its own,
    // so a wrong offset left by the first row would show up in its texts.
    const auto collection = BibleDataReader().Parse(
        std::string_view("h\n1,\"Acts 1:1\",\"He said \"\"go\"\"\",\"a|b\",\"c\\nd\",e,f\n1,John 1:1,In the {0},Word,x,y,z\n"), 4);
    ASSERT_TRUE(collection);
    const auto& questions = collection->Chapters()[0].Levels()[0].Questions();
    ASSERT_EQ(questions.size(), 2u);
    const auto& first = static_cast<const CommonQuestion&>(*questions[0]);
    EXPECT_EQ(first.Image(), "Acts 1:1");
    EXPECT_EQ(first.Text(), "He said \"go\"");
    // A bar inside an option's column separates its parts, so this option has two items.
    EXPECT_EQ(first.Options()[0]->Items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first.Options()[1]->Joined(), "c\nd");
    const auto& second = static_cast<const CommonQuestion&>(*questions[1]);
    EXPECT_EQ(second.Image(), "John 1:1");
    EXPECT_EQ(second.Text(), "In the {0}");
    EXPECT_EQ(second.Options()[0]->Joined(), "Word");
    EXPECT_EQ(second.Options()[3]->Joined(), "z");
}

// Texts and parts given as strings belong to the object; a copy keeps them after the original goes.
TEST(ContentText, CopiesOfOwnTextsStayGood) {
    // These strings are meant to be too long for a string's internal buffer. A copy that merely
    // pointed at the original's characters would then refer to freed memory after the resets
    // below, which is why the originals go before the copies are read.
    auto option = std::make_unique<Option>(true, std::vector<std::string>{"a part longer than a short string", "b"});
    auto question = std::make_unique<CommonQuestion>();
    question->SetText(std::string("a question text longer than a short string"));
    const Option optionCopy = *option;
    const CommonQuestion questionCopy = *question;
    option.reset();
    question.reset();
    EXPECT_EQ(optionCopy.Joined(), "a part longer than a short string,b");
    EXPECT_EQ(questionCopy.Text(), "a question text longer than a short string");
}

// An unescaped bar separates parts, and a backslash before a bar makes it a plain character and
// disappears. Text with n separators gives n + 1 parts, empty ones included: a||b| has three bars
// and four parts. Empty text is the exception and gives no parts rather than one empty part.
TEST(Utility, Split) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a|b", {"a", "b"}},
        {"c\\|d", {"c|d"}},
        {"|", {"", ""}},
        {"a\\|", {"a|"}},
        {"\\|", {"|"}},
        {"a||b|", {"a", "", "b", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::Split(c.text), c.parts) << c.text;
}

// The whole text must be one decimal int; a sign and surrounding white space are accepted, but
// inner spaces, trailing letters, hexadecimal and fractions are not. Values outside the int range
// fail instead of wrapping: 2147483647 parses and 2147483648 does not.
TEST(Utility, TryParseInt) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},   {" 7\t", true, 7},         {"+3", true, 3},          {"-4", true, -4},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1}, {"2147483648", false, 0},
        {"99999999999999999999", false, 0}, {"", false, 0}, {"-", false, 0}, {"1a", false, 0}, {"1 2", false, 0},
        {"0x10", false, 0}, {"1.0", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a failed parse that left the output untouched would be caught.
        // Failure has to write 0.
        int value = 99;
        EXPECT_EQ(Utility::TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

namespace {

// A table of levels numbered 1..levels, three questions each.
std::string Table(int levels) {
    std::string text = "level,source,question,answer,wrong1,wrong2,wrong3\n";
    // The third question of level 10 becomes the row "10,John 3:3,Q10.2 {0} {1},a|b,c,d,e". The
    // verse number is q + 1 while the question id uses q itself, and the answer column has two
    // parts.
    for (int level = 1; level <= levels; ++level)
        for (int q = 0; q < 3; ++q)
            text += std::to_string(level) + ",John 3:" + std::to_string(q + 1) + ",Q" + std::to_string(level) + "." +
                    std::to_string(q) + " {0} {1},a|b,c,d,e\n";
    return text;
}

// Gives the number of levels in each chapter, in chapter order, so one comparison covers both the
// number of chapters and how full they are.
std::vector<std::size_t> ChapterSizes(const Collection& collection) {
    std::vector<std::size_t> sizes;
    for (const auto& chapter : collection.Chapters()) sizes.push_back(chapter.Levels().size());
    return sizes;
}

}  // namespace

TEST(BibleDataReader, BuildsChaptersLevelsAndQuestions) {
    // Ten levels at four to a chapter fill two chapters and leave two levels for a third.
    const auto collection = BibleDataReader().Parse(Table(10), 4);
    ASSERT_TRUE(collection);
    EXPECT_EQ(ChapterSizes(*collection), (std::vector<std::size_t>{4, 4, 2}));
    EXPECT_EQ(collection->LevelCount(), 10);
    EXPECT_EQ(collection->QuestionCount(), 30);

    // Indexes start at zero: two full chapters of four plus index 1 is level index 9.
    const auto& level = collection->Chapters()[2].Levels()[1];  // level 10
    ASSERT_EQ(level.Questions().size(), 3u);
    // The list holds pointers to the base type. The cast checks that the reader built the derived
    // BibleQuestion, which the shuffled copies in the last test are not.
    const auto* question = dynamic_cast<const BibleQuestion*>(level.Questions()[2].get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Image(), "John 3:3");
    EXPECT_EQ(question->Text(), "Q10.2 {0} {1}");
    ASSERT_EQ(question->Options().size(), 4u);
    // The reader keeps the column order, so the answer stands first here. Shuffling happens later,
    // in NewRandomOptionQuestion.
    EXPECT_TRUE(question->Options()[0]->IsAnswer());
    EXPECT_EQ(question->Options()[0]->Items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(question->Options()[0]->Joined(), "a,b");
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(question->Options()[i]->IsAnswer());
    EXPECT_EQ(question->FindAnswer(), question->Options()[0]);
    // Declared fields keep their defaults.
    EXPECT_FALSE(question->Fixed());
    EXPECT_FALSE(question->Tip());
    EXPECT_EQ(question->Difficulty(), -1);
    EXPECT_TRUE(question->Tags().empty());
    EXPECT_TRUE(question->Message().empty());
}

// The cases fit one rule: a row joins the current level when its number equals the count of levels
// so far, and otherwise begins one new level. For 1, 3, 3 the counts before the rows are 0, 1 and
// 2, none equal to the row's number, so three levels result. For 1, 1, 2 the second row meets a
// count of 1 and joins.
TEST(BibleDataReader, LevelNumbering) {
    struct Case {
        const char* name;
        const char* rows;
        std::vector<std::size_t> questionsPerLevel;
    } cases[] = {
        {"header only", "", {}},
        {"rows of one level stand together", "1,r,q,a,b,c,d\n1,r,q,a,b,c,d\n2,r,q,a,b,c,d\n", {2, 1}},
        {"a skip begins one level, the next row another", "1,r,q,a,b,c,d\n3,r,q,a,b,c,d\n3,r,q,a,b,c,d\n", {1, 1, 1}},
        {"numbers are not keys", "1,r,q,a,b,c,d\n2,r,q,a,b,c,d\n1,r,q,a,b,c,d\n", {1, 1, 1}},
        {"fields after the seventh are ignored", "1,r,q,a,b,c,d,extra,more\n", {1}},
        {"quoted empty last option", "1,r,q,a,b,c,\"\"\n", {1}},
    };
    for (const auto& c : cases) {
        // With two levels to a chapter, the three-level cases spill into a second chapter. The
        // counts are therefore gathered across chapters before they are compared.
        const auto collection = BibleDataReader().Parse(std::string("header\n") + c.rows, 2);
        ASSERT_TRUE(collection) << c.name;
        std::vector<std::size_t> counts;
        for (const auto& chapter : collection->Chapters())
            for (const auto& level : chapter.Levels()) counts.push_back(level.Questions().size());
        EXPECT_EQ(counts, c.questionsPerLevel) << c.name;
    }
}

// One bad row refuses the table even when earlier rows are good. Messages count rows from 1 after
// the header, so the row starting with x is row 2. A row ending in a bare comma has six fields by
// the CSV rules above and fails as too short.
TEST(BibleDataReader, MalformedTablesFailWhole) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"level number not an integer", "h\n1,r,q,a,b,c,d\nx,r,q,a,b,c,d\n", "row 2: level number \"x\" is not an integer"},
        {"first row numbered 0", "h\n0,r,q,a,b,c,d\n", "row 1: level number 0 comes before any level"},
        {"short row", "h\n1,r,q,a,b,c,d\n1,r,q,a,b,c\n", "row 2: 6 fields where a question needs 7"},
        {"empty last field dropped", "h\n1,r,q,a,b,c,\n", "6 fields"},
        {"invalid UTF-8", "h\n1,r,q\xFF,a,b,c,d\n", "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message logged by an earlier case from satisfying
        // the check below.
        OrvaneTest::LogCapture log;
        std::string error;
        EXPECT_FALSE(BibleDataReader().Parse(c.text, 4, &error)) << c.name;
        // The expected text is looked for as a part of the message, since some cases name just a
        // fragment. The check after it requires the full message in the log too.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(log.Contains(error)) << c.name;
    }
    std::string error;
    OrvaneTest::LogCapture log;
    // The table itself is good; zero levels to a chapter is what makes Parse refuse.
    EXPECT_FALSE(BibleDataReader().Parse(Table(1), 0, &error));
}

TEST(BibleDataReader, ReadsEncipheredBytes) {
    constexpr std::string_view password = "Pass5678";
    std::vector<unsigned char> bytes;
    const std::string table = Table(5);
    ASSERT_TRUE(Orvane::Storage::SafetyUtils::TryEncrypt(OrvaneTest::Bytes(table), password, bytes));
    // The error pointer may be null when the caller does not want the message.
    const auto collection = BibleDataReader().Parse(bytes, 4, password, nullptr);
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->LevelCount(), 5);

    // With the packaged-file password.
    ASSERT_TRUE(Orvane::Storage::SafetyUtils::TryEncrypt(OrvaneTest::Bytes(table), Orvane::Storage::SafetyUtils::SecretKey(), bytes));
    EXPECT_TRUE(BibleDataReader().Parse(bytes, 4));

    // The wrong key case copies bytes as they stand now, enciphered with the packaged-file
    // password by the call above, while the loop deciphers with the other password. Moving this
    // table above that call would give the case bytes that decipher.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {{"empty", {}}, {"one byte", {1}}, {"misaligned", std::vector<unsigned char>(33, 7)}, {"wrong key", bytes}};
    for (const auto& c : cases) {
        OrvaneTest::LogCapture log;
        std::string error;
        EXPECT_FALSE(BibleDataReader().Parse(c.bytes, 4, password, &error)) << c.name;
        EXPECT_NE(error.find("could not be deciphered"), std::string::npos) << c.name;
    }
}

TEST(Utility, NewRandomOptionQuestionSharesOptionsInAUniformOrder) {
    const auto collection = BibleDataReader().Parse(Table(1), 4);
    ASSERT_TRUE(collection);
    auto question = std::dynamic_pointer_cast<CommonQuestion>(collection->Chapters()[0].Levels()[0].Questions()[0]);
    ASSERT_TRUE(question);
    // These values differ from the defaults a new question has, so the checks below can tell a
    // copied field from one left alone.
    question->SetFixed(true);
    question->SetTip(true);
    question->SetDifficulty(3);
    question->SetTags({"t"});
    question->SetMessage("m");

    // A fixed seed makes the draws the same on every run, so the counts below cannot fail by
    // chance now and then.
    Engine::Random::Seed(7);
    // The key is the sequence of option addresses. The original question owns the options
    // throughout the loop, so the addresses stay valid and comparable after each copy is gone.
    std::map<std::vector<Option*>, int> orders;
    constexpr int draws = 24000;
    for (int i = 0; i < draws; ++i) {
        const auto copy = Utility::NewRandomOptionQuestion(*question);
        ASSERT_EQ(dynamic_cast<BibleQuestion*>(copy.get()), nullptr);
        ASSERT_EQ(copy->Options().size(), 4u);
        std::vector<Option*> order;
        for (const auto& option : copy->Options()) order.push_back(option.get());
        if (i == 0) {
            // Comparing sets of addresses ignores the order and proves that the copy shares the
            // original's option objects instead of cloning them.
            EXPECT_EQ(std::set<Option*>(order.begin(), order.end()),
                      (std::set<Option*>{question->Options()[0].get(), question->Options()[1].get(),
                                         question->Options()[2].get(), question->Options()[3].get()}));
            EXPECT_TRUE(copy->Fixed());
            EXPECT_TRUE(copy->Tip());
            EXPECT_EQ(copy->Difficulty(), 3);
            EXPECT_EQ(copy->Image(), question->Image());
            EXPECT_EQ(copy->Text(), question->Text());
            EXPECT_EQ(copy->Tags(), question->Tags());
            EXPECT_EQ(copy->Message(), "m");
            // The answer has moved to a random position in the copy, yet the lookup must return
            // the same object.
            EXPECT_EQ(copy->FindAnswer(), question->Options()[0]);
        }
        ++orders[order];
    }
    // All 24 orders, each near 1000 times (a wide band: about six standard deviations).
    ASSERT_EQ(orders.size(), 24u);
    // Four options have 24 orders, so 24000 draws give 1000 expected per order. One standard
    // deviation is the square root of 1000 * 23 / 24, about 31, which puts the limits of 800 and
    // 1200 a little over six deviations away.
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
    // The original keeps its order.
    EXPECT_TRUE(question->Options()[0]->IsAnswer());
}
