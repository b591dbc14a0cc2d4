// Polish word forms, and the levels built from the Polish Bible of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/common/Text.h"
#include "tools/common/WordForms.h"
#include "tools/common/WordFormsPolish.h"
#include "tools/level-builder/FactQuestions.h"
#include "tools/level-builder/LevelBuilder.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

namespace {

// Decodes to one code point a letter. In UTF-8 letters such as "ł" and "ę" take two bytes, so
// endings could not be compared letter by letter.
std::u32string U(const char* utf8) { return Text::Decode(utf8); }

TEST(PolishWordForms, TheEndingKeepsCaseNumberAndTense) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"zabił", "rzekł", true},            // masculine past
        {"zabiła", "zabił", false},          // past of another gender
        {"zabili", "zabiła", false},
        {"wielkiego", "świętego", true},     // adjectives, genitive
        {"wielkich", "dobrych", true},       // "-ich" after "k" is the "-ych" of other stems
        {"serca", "języka", true},           // genitive singular of two genders
        {"ciało", "nogi", false},
        {"miał", "będąc", false},            // a past against a participle
        {"Dawidowi", "Saulowi", true},
        {"mężami", "mężom", false},
        {"dwanaście", "siedm", true},        // numbers stand for numbers
        {"dwanaście", "synów", false},
        {"zabiliśmy", "zabili", false},      // person of the past
    };
    // Both words are lowercased first, as the level test below does, so the capital of a name such
    // as "Dawidowi" plays no part in the comparison.
    for (const auto& c : cases)
        EXPECT_EQ(WordForms::SameForm("Polish", Text::Lower(c.a), Text::Lower(c.b)), c.same) << c.a << " / " << c.b;
    // The three verbs show an infinitive in -ć, a participle in -ąc and a feminine past in -ła.
    // The noun "ziemia" has none of these endings.
    EXPECT_TRUE(WordForms::LooksLikeVerb("Polish", "uczynić"));
    EXPECT_TRUE(WordForms::LooksLikeVerb("Polish", "mówiąc"));
    EXPECT_TRUE(WordForms::LooksLikeVerb("Polish", "pobiła"));
    EXPECT_FALSE(WordForms::LooksLikeVerb("Polish", "ziemia"));
}

TEST(PolishWordForms, TheBiblesOtherFormsTellTheClass) {
    // "zabił" stands beside its infinitive "zabić", and "wielk-" occurs with several adjective
    // endings. "skała" ends like a feminine past but has no related form here, so its class must
    // stay empty.
    const std::set<std::u32string> bible{U"zabić", U"zabił", U"wielki", U"wielka", U"wielkie", U"wielkiego", U"skała"};
    // ClassOf asks for words through a callable, which lets seven words stand for a whole Bible.
    auto has = [&](const std::u32string& w) { return bible.count(w) > 0; };
    EXPECT_EQ(WordForms::Polish::ClassOf(U"zabił", has), "v");
    EXPECT_EQ(WordForms::Polish::ClassOf(U"wielkiego", has), "a");
    EXPECT_EQ(WordForms::Polish::ClassOf(U"wielka", has), "a");
    EXPECT_EQ(WordForms::Polish::ClassOf(U"skała", has), "");  // no infinitive "skać" beside it
}

TEST(PolishWordForms, ANamesCaseIsReadFromItsListedForm) {
    // Masculine names share one form for genitive and accusative, so "Dawida" gives "GA", while
    // "Sary" and "Sarę" keep the two apart. "Goliat" is not in the set, so its case cannot be told
    // and the answer is "?".
    const std::set<std::u32string> names{U"Dawid", U"Dawida", U"Dawidowi", U"Dawidzie", U"Sara", U"Sary", U"Sarę",
                                         U"Saul", U"Saula", U"Juda", U"Judy", U"Judą"};
    auto isName = [&](const std::u32string& w) { return names.count(w) > 0; };
    struct Case {
        const char* name;
        const char* cases;
    };
    const Case cases[] = {{"Dawid", "N"},   {"Dawida", "GA"}, {"Saula", "GA"}, {"Dawidowi", "D"}, {"Dawidzie", "L"},
                          {"Sara", "N"},    {"Sary", "G"},    {"Sarę", "A"},   {"Judy", "G"},     {"Judą", "I"},
                          {"Goliat", "?"}};
    for (const auto& c : cases) EXPECT_EQ(WordForms::Polish::NameCase(U(c.name), isName), c.cases) << c.name;
}

class PolishLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/Polish/Bible.json";
        // A Bible that was not imported skips the test, but one that exists and does not load
        // fails it.
        if (!fs::exists(biblePath)) GTEST_SKIP() << "the build has not imported the Polish Bible";
        std::string error;
        bible = BibleText::Load(biblePath.string(), error);
        ASSERT_TRUE(bible) << error;
        lists = WordLists::Load((fs::path(ORVANE_SOURCE_DIR) / "content/levels/Polish").string(), error);
        ASSERT_TRUE(lists) << error;
    }
    // Both are filled in SetUp. A test body runs only if neither the skip nor an ASSERT there was
    // hit, so the tests may dereference them without checking.
    std::optional<BibleText> bible;
    std::optional<WordLists> lists;
};

TEST_F(PolishLevelsTest, EveryTranslatedFactHoldsInTheGdanskText) {
    for (const char* name : {"FactsOld.json", "FactsNew.json"}) {
        std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "content/levels/Polish" / name);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> rejected;
        std::string error;
        auto facts = FactQuestion::Parse(text.str(), rejected, error);
        ASSERT_TRUE(facts) << name << ": " << error;
        // The message after << is evaluated only when the expectation fails, so front() is not
        // called on an empty list. The same holds for problems.front() below.
        EXPECT_TRUE(rejected.empty()) << name << ": " << rejected.front();
        for (const auto& fact : *facts) {
            auto problems = fact.Check(*bible);
            EXPECT_TRUE(problems.empty()) << fact.id << " " << problems.front();
        }
    }
}

TEST_F(PolishLevelsTest, WrongOptionsStandInTheAnswersCaseAndForm) {
    std::string error;
    auto questions = LevelBuilder::Build(*bible, *lists, {}, {}, {80, 1223}, error);
    ASSERT_TRUE(questions) << error;
    // The options are lowercased before they are classified, but the Bible may have a word only
    // with a capital, for example at the start of a sentence. Both spellings are therefore tried.
    auto has = [&](const std::u32string& w) {
        return bible->HasWord(Text::Encode(w)) || bible->HasWord(Text::Capitalize(Text::Encode(w)));
    };
    int verses = 0;
    for (const auto& q : *questions) {
        // Questions without pools are not compared and do not count towards the minimum at the
        // end.
        if (q.pools.empty()) continue;
        ++verses;
        // options[0] is the answer and 1 to 3 are the wrong options. Part n of each fills the same
        // blank, so parts are compared only at the same position.
        for (std::size_t n = 0; n < q.options[0].size(); ++n) {
            const std::string& answer = q.options[0][n];
            auto kind = lists->nameKinds.find(answer);
            for (std::size_t k = 1; k < 4; ++k) {
                const std::string& option = q.options[k][n];
                if (kind != lists->nameKinds.end()) {
                    // Accepts only names of the answer's own kind, so the case of both names is
                    // read from the forms listed for that kind.
                    auto isName = [&](const std::u32string& w) {
                        auto it = lists->nameKinds.find(Text::Encode(w));
                        return it != lists->nameKinds.end() && it->second == kind->second;
                    };
                    EXPECT_EQ(WordForms::Polish::NameCase(Text::Decode(option), isName),
                              WordForms::Polish::NameCase(Text::Decode(answer), isName))
                        << q.reference << ": " << answer << "/" << option;
                    // Names are judged by case alone; the ending and class checks below are for
                    // other words.
                    continue;
                }
                const std::string a = Text::Lower(answer), o = Text::Lower(option);
                EXPECT_TRUE(WordForms::SameForm("Polish", a, o)) << q.reference << ": " << a << "/" << o;
                // An ending alone can mislead: "skała" looks like the past "zabiła". The class
                // read from the other forms in the Bible has to agree too.
                EXPECT_EQ(WordForms::Polish::ClassOf(Text::Decode(a), has), WordForms::Polish::ClassOf(Text::Decode(o), has))
                    << q.reference << ": " << a << "/" << o;
            }
        }
    }
    // Without this minimum the test would also pass if the builder returned no question that the
    // loop compares.
    EXPECT_GT(verses, 150);
}

}  // namespace
