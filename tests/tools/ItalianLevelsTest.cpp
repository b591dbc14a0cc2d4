// The Italian rules of the level builder: word forms of the old spelling, the sound an
// article hears, and the Italian fact questions checked against the Italian Bible of the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/common/WordForms.h"
#include "tools/common/WordFormsItalian.h"
#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/FactQuestions.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

TEST(ItalianWordForms, AWrongOptionKeepsTheAnswersForm) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"figliuoli", "servitori", true},   {"figliuoli", "figliuole", false},  // number and gender
        {"figliuolo", "figliuoli", false},  {"città", "verità", true},          // -tà nouns
        {"città", "casa", false},           {"benedizione", "salvazione", true},
        {"andò", "levò", true},             {"andò", "andarono", false},        // passato remoto, person
        {"mandarono", "presero", false},    {"andrà", "verrà", true},           // future
        {"andrà", "andò", false},           {"andrò", "andrà", false},          // future, person
        {"avesse", "facesse", true},        {"avesse", "aveva", false},         // congiuntivo, imperfect
        {"dicendo", "facendo", true},       {"dicendo", "detto", false},        // gerund
        {"glorioso", "pietoso", true},      {"glorioso", "gloriosi", false},    // -oso adjectives
        {"quaranta", "settanta", true},     {"quaranta", "montagna", false},    // numbers
        {"settimo", "quarto", true},        {"settimo", "settima", false},      // ordinals
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm("Italian", c.a, c.b), c.same) << c.a << " / " << c.b;

    struct Verb {
        const char* word;
        bool verb;
        std::vector<std::string> withoutPronoun;
    } verbs[] = {
        {"dissegli", true, {"disse"}},    {"baciollo", true, {"baciò"}},     // a stressed past doubles
        {"levossi", true, {"levò"}},      {"mandarli", true, {"mandare"}},   // the infinitive drops its e
        {"quello", false, {}},            {"stella", false, {}},             // no verb before "-lo", "-la"
        {"mandarono", true, {}},          {"padre", false, {}},              // "-re" that is no infinitive
        {"spirito", false, {}},           {"benedetto", false, {}},
        {"aveano", true, {}},             {"città", false, {}},
    };
    for (const auto& v : verbs) {
        EXPECT_EQ(WordForms::LooksLikeVerb("Italian", v.word), v.verb) << v.word;
        EXPECT_EQ(WordForms::WithoutJoinedPronoun("Italian", v.word), v.withoutPronoun) << v.word;
    }
    EXPECT_EQ(WordForms::GenderPartner("Italian", "santo"), "santa");
    EXPECT_EQ(WordForms::GenderPartner("Italian", "quattro"), "");
    EXPECT_EQ(WordForms::Italian::SingularInA("porte"), "porta");
    EXPECT_EQ(WordForms::Italian::SingularInA("tre"), "");
}

// "l’uomo" and "lo spirito" take a word of the answer's first sound; "il popolo" a consonant.
TEST(ItalianWordForms, AnArticleHearsTheFirstSoundOfTheWordAfterIt) {
    struct Case {
        const char* word;
        char sound;
    } sounds[] = {{"uomo", 'v'}, {"huomo", 'v'}, {"ira", 'v'}, {"spirito", 's'}, {"zelo", 's'},
                  {"gnomo", 's'}, {"popolo", 'c'}, {"sale", 'c'}, {"giorno", 'c'}, {"èra", 'v'}};
    for (const auto& c : sounds) EXPECT_EQ(WordForms::Italian::InitialSound(c.word), c.sound) << c.word;

    EXPECT_TRUE(WordForms::Italian::HearsNextSound("l", true));      // l’uomo
    EXPECT_TRUE(WordForms::Italian::HearsNextSound("dell", true));   // dell’altare
    EXPECT_TRUE(WordForms::Italian::HearsNextSound("il", false));    // il / l’ / lo
    EXPECT_TRUE(WordForms::Italian::HearsNextSound("della", false));
    EXPECT_FALSE(WordForms::Italian::HearsNextSound("le", false));   // le acque, le case
    EXPECT_FALSE(WordForms::Italian::HearsNextSound("suo", false));

    // "le tue leggi": after a feminine plural possessive, words seen after one of its kind.
    const auto& feminine = WordForms::Italian::AgreesLike("tue");
    EXPECT_NE(std::find(feminine.begin(), feminine.end(), "le"), feminine.end());
    EXPECT_EQ(std::find(feminine.begin(), feminine.end(), "i"), feminine.end());
    EXPECT_TRUE(WordForms::Italian::AgreesLike("campo").empty());
}

// A translated fact question that fails its check is left out of the levels with only a
// warning; every one must hold in this edition (reference, answer or evidence, spelling).
TEST(ItalianFactQuestions, EveryOneHoldsInTheItalianBible) {
    const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/Italian/Bible.json";
    if (!fs::exists(biblePath)) GTEST_SKIP() << "the build has not imported the Italian Bible";
    std::string error;
    auto bible = BibleText::Load(biblePath.string(), error);
    ASSERT_TRUE(bible) << error;
    std::size_t checked = 0;
    for (const char* name : {"FactsOld.json", "FactsNew.json"}) {
        std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "content/levels/Italian" / name);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> rejected;
        auto facts = FactQuestion::Parse(text.str(), rejected, error);
        ASSERT_TRUE(facts) << name << ": " << error;
        EXPECT_TRUE(rejected.empty()) << name << ": " << rejected.front();
        for (const auto& fact : *facts) {
            const auto problems = fact.Check(*bible);
            EXPECT_TRUE(problems.empty()) << fact.id << " " << problems.front();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
}
