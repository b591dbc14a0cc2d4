// Russian word forms, and the levels built from the Russian Bible of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/common/Text.h"
#include "tools/common/WordForms.h"
#include "tools/common/WordFormsRussian.h"
#include "tools/level-builder/FactQuestions.h"
#include "tools/level-builder/LevelBuilder.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

namespace {

// The Russian functions take UTF-32, while WordForms::SameForm and LooksLikeVerb take UTF-8, so
// the tables below keep plain literals and are decoded here.
std::u32string U(const char* utf8) { return Text::Decode(utf8); }

// SameForm is given nothing but the two spellings, so a pair has to be told apart by its letters
// alone. "сказала" and "сделала" agree in -ла and match; "сказали" differs from the first in one
// letter and does not.
TEST(RussianWordForms, TheEndingKeepsCaseNumberGenderAndTense) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"сказала", "сделала", true},   {"сказала", "сказали", false},  // past: feminine against plural
        {"боялся", "смеялся", true},    {"боялся", "боялась", false},   // reflexive past, by gender
        {"боялся", "боится", false},    {"народов", "пророков", true},  // genitive plural
        {"народов", "народам", false},  {"святого", "великого", true},
        {"святого", "святому", false},  {"два", "пять", true},         // numbers stand for numbers
        {"пять", "путь", false},        {"водами", "горами", true},
        {"четверть", "отирать", false}, {"четверть", "власть", true},  // a noun in -ть against an infinitive
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm("Russian", c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_TRUE(WordForms::LooksLikeVerb("Russian", "сказать"));
    EXPECT_TRUE(WordForms::LooksLikeVerb("Russian", "возвратился"));
    EXPECT_FALSE(WordForms::LooksLikeVerb("Russian", "власть"));  // -ть after a consonant is a noun
}

// ClassOf reads a word's class from the other forms that the callback finds. The word itself need
// not be listed: "вывести", "жители", "надежде" and "городе" are absent from the set and still get
// a class, for instance "f" for "надежде" with "надеждою" listed. The set lists the participle
// "ведущий" beside "ведет" but none beside "пошлет", and the two get different classes. Adding or
// dropping a form here can therefore change the expected results.
TEST(RussianWordForms, TheBiblesOtherFormsTellTheClass) {
    const std::set<std::u32string> bible{U"сказать", U"сказала", U"надеждою", U"городом", U"святый", U"святая",
                                         U"святое", U"говорит", U"говорят", U"сила", U"вывел",
                                         U"ведет", U"ведут", U"ведущий", U"пошлет", U"пошлют",
                                         U"жителям", U"жителями", U"жителях"};
    // Stands in for the Bible's word lookup with an exact match on the spelling.
    auto has = [&](const std::u32string& w) { return bible.count(w) > 0; };
    struct Case {
        const char* word;
        const char* cls;
    } cases[] = {
        {"сказала", "v"}, {"сила", ""},     // no "сить" beside "сила"
        {"вывести", "v"}, {"говорит", "v"}, {"святое", "a"},
        {"ведет", "v-present"}, {"пошлет", "v"},  // a present against a perfective future
        {"жители", "n-plural"},                   // not a past in -ли
        {"надежде", "f"}, {"городе", "m"},  // one ending, two genders
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::Russian::ClassOf(U(c.word), has), c.cls) << c.word;
}

// A shared prefix or ending must not count as a shared root. "показал" and "указал" match once по-
// and у- are set aside, while "воротами" and "пророками" have only the ending -ами in common.
TEST(RussianWordForms, WordsOfOneRootBehindTheirPrefixesAreKnown) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"показал", "указал", true}, {"покрытия", "прикрытия", true}, {"предаю", "предал", true},
                 {"показал", "написал", false}, {"воротами", "пророками", false}};
    for (const auto& c : cases) EXPECT_EQ(WordForms::Russian::SameRoot(U(c.a), U(c.b)), c.same) << c.a << " / " << c.b;
}

// The result has one letter for each case the spelling can stand for, so "GA" means genitive or
// accusative, and "?" means that the case can't be told. The callback says which spellings are
// listed names, and the kind decides which pattern of declension applies.
TEST(RussianWordForms, ANamesCaseIsReadFromItsFirstForm) {
    const std::set<std::u32string> men{U"Давид", U"Давида", U"Моисей", U"Моисея", U"Иуда", U"Иуды", U"Илий", U"Илия", U"Илиею"};
    const std::set<std::u32string> towns{U"Иерусалим", U"Иерусалима"};
    auto isMan = [&](const std::u32string& w) { return men.count(w) > 0; };
    auto isTown = [&](const std::u32string& w) { return towns.count(w) > 0; };
    // A man's name has the same form in the genitive and the accusative, hence two letters.
    EXPECT_EQ(WordForms::Russian::NameCase(U"Давида", "men", isMan), "GA");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Моисея", "men", isMan), "GA");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Иуды", "men", isMan), "G");  // not the accusative of men in -а
    EXPECT_EQ(WordForms::Russian::NameCase(U"Давид", "men", isMan), "N");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Илия", "men", isMan), "?");  // Elijah, or Eli's genitive
    // A town is inanimate, so its accusative equals the first form, not the genitive. That gives
    // "G" here and "NA" below, where a man's name gives "GA" and "N".
    EXPECT_EQ(WordForms::Russian::NameCase(U"Иерусалима", "towns", isTown), "G");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Иерусалим", "towns", isTown), "NA");
    // A missing first form does not rule out an answer: the ending of "Зеведеем" is enough for the
    // instrumental.
    const std::set<std::u32string> zebedee{U"Зеведея", U"Зеведеем"};  // never "Зеведей"
    EXPECT_EQ(WordForms::Russian::NameCase(U"Зеведеем", "men", [&](const std::u32string& w) { return zebedee.count(w) > 0; }), "I");
    // "Ура" might be a first form in -а or a genitive, and without "Ур" nothing decides between
    // them. "Уре" can still be placed by its ending.
    const std::set<std::u32string> ur{U"Ура", U"Уре"};  // "Ур" itself is not in the Bible
    EXPECT_EQ(WordForms::Russian::NameCase(U"Ура", "towns", [&](const std::u32string& w) { return ur.count(w) > 0; }), "?");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Уре", "towns", [&](const std::u32string& w) { return ur.count(w) > 0; }), "P");
    // Holds a woman's name among the peoples because the last check reuses the same callback with
    // the kind "women". "Раав" stays "?" there even though "Раава" is listed.
    const std::set<std::u32string> peoples{U"Сирияне", U"Сириян", U"Халдеями", U"Раав", U"Раава"};
    auto isPeople = [&](const std::u32string& w) { return peoples.count(w) > 0; };
    EXPECT_EQ(WordForms::Russian::NameCase(U"Сирияне", "peoples", isPeople), "N");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Сириян", "peoples", isPeople), "GA");
    EXPECT_EQ(WordForms::Russian::NameCase(U"Халдеями", "peoples", isPeople), "?");  // no first form listed
    EXPECT_EQ(WordForms::Russian::NameCase(U"Раав", "women", isPeople), "?");       // does not decline
}

// Loads the Bible from the build directory and the word lists from the source tree, afresh for
// each test. A skip or a fatal failure in SetUp keeps the test body from running, so the bodies
// may dereference both optionals without checking them.
class RussianLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/Russian/Bible.json";
        if (!fs::exists(biblePath)) GTEST_SKIP() << "the build has not imported the Russian Bible";
        std::string error;
        bible = BibleText::Load(biblePath.string(), error);
        ASSERT_TRUE(bible) << error;
        lists = WordLists::Load((fs::path(ORVANE_SOURCE_DIR) / "content/levels/Russian").string(), error);
        ASSERT_TRUE(lists) << error;
    }
    std::optional<BibleText> bible;
    std::optional<WordLists> lists;
};

TEST_F(RussianLevelsTest, EveryTranslatedFactHoldsInTheSynodalText) {
    for (const char* name : {"FactsOld.json", "FactsNew.json"}) {
        std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "content/levels/Russian" / name);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> rejected;
        std::string error;
        auto facts = FactQuestion::Parse(text.str(), rejected, error);
        ASSERT_TRUE(facts) << name << ": " << error;
        // gtest evaluates the streamed message only when the expectation fails, so front() is not
        // called on an empty vector. The same holds for problems below.
        EXPECT_TRUE(rejected.empty()) << name << ": " << rejected.front();
        for (const auto& fact : *facts) {
            auto problems = fact.Check(*bible);
            EXPECT_TRUE(problems.empty()) << fact.id << " " << problems.front();
        }
    }
}

TEST_F(RussianLevelsTest, WrongOptionsStandInTheAnswersCaseAndForm) {
    std::string error;
    auto questions = LevelBuilder::Build(*bible, *lists, {}, {}, {80, 1223}, error);
    ASSERT_TRUE(questions) << error;
    // ClassOf is given lower-cased words, so a word that the Bible writes only with a capital has
    // to be looked up in that spelling too.
    auto has = [&](const std::u32string& w) {
        return bible->HasWord(Text::Encode(w)) || bible->HasWord(Text::Capitalize(Text::Encode(w)));
    };
    int verses = 0;
    for (const auto& q : *questions) {
        // Questions without pools are left out of both the checks and the count.
        if (q.pools.empty()) continue;
        ++verses;
        // options[0] is the right answer and options 1 to 3 are the wrong ones; n is the blank, so
        // options[k][n] competes with options[0][n].
        for (std::size_t n = 0; n < q.options[0].size(); ++n) {
            const std::string& answer = q.options[0][n];
            auto kind = lists->nameKinds.find(answer);
            for (std::size_t k = 1; k < 4; ++k) {
                const std::string& option = q.options[k][n];
                if (kind != lists->nameKinds.end()) {
                    // Only names of the answer's own kind count as listed, so a town's spelling
                    // can't serve as evidence for the case of a man's name.
                    auto isName = [&](const std::u32string& w) {
                        auto it = lists->nameKinds.find(Text::Encode(w));
                        return it != lists->nameKinds.end() && it->second == kind->second;
                    };
                    EXPECT_EQ(WordForms::Russian::NameCase(Text::Decode(option), kind->second, isName),
                              WordForms::Russian::NameCase(Text::Decode(answer), kind->second, isName))
                        << q.reference << ": " << answer << "/" << option;
                    // Names are compared by case alone; the word form and class checks below are
                    // for other words.
                    continue;
                }
                const std::string a = Text::Lower(answer), o = Text::Lower(option);
                EXPECT_TRUE(WordForms::SameForm("Russian", a, o)) << q.reference << ": " << a << "/" << o;
                EXPECT_EQ(WordForms::Russian::ClassOf(Text::Decode(a), has), WordForms::Russian::ClassOf(Text::Decode(o), has))
                    << q.reference << ": " << a << "/" << o;
            }
        }
    }
    // Without a lower bound the test would pass even if the builder made no verse questions, since
    // the loop would then check nothing.
    EXPECT_GT(verses, 150);
}

}  // namespace
