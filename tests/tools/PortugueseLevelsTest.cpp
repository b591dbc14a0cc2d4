// The Portuguese rules of the level builder: word forms of the old spelling, and the
// Portuguese fact questions checked against the Portuguese Bible of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/common/WordForms.h"
#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/FactQuestions.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

TEST(PortugueseWordForms, AWrongOptionKeepsTheAnswersForm) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"levantou", "assentou", true},       {"levantou", "levantaram", false},  // preterite, one person
        {"fallou", "fallava", false},         {"fallavam", "andavam", true},      // imperfect
        {"servos", "filhos", true},           {"servos", "servas", false},        // number and gender
        {"servo", "servos", false},           {"cidades", "verdades", true},
        {"cidade", "caminho", false},         {"salvação", "coração", true},      // -ção nouns
        {"farei", "direi", true},             {"fallará", "levantou", false},     // future
        {"varão", "fallarão", false},         {"fizesse", "dissesse", true},      // "varão" is no future
        {"disse", "fizesse", false},          {"quarenta", "sessenta", true},     // "disse" is a preterite
        {"quarenta", "pedra", false},         {"levantou-se", "assentou-se", true},
        {"levantou-se", "levantou", false},   {"disse-lhe", "disse-lhes", false},  // joined pronouns
        {"matal-o", "vêl-o", true},           {"matal-o", "matar", false},
        {"formoso", "glorioso", true},        {"formoso", "caminho", false},      // -oso adjectives
        {"comerdes", "vierdes", true},        {"comerdes", "entrares", false},    // second person plural
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm("Portuguese", c.a, c.b), c.same) << c.a << " / " << c.b;

    struct Verb {
        const char* word;
        bool verb;
        std::vector<std::string> withoutPronoun;
    } verbs[] = {
        {"levantou-se", true, {"levantou"}}, {"matal-o", true, {"matar"}},  // the infinitive drops its r
        {"dar-te-hei", true, {"dar"}},       {"tomaram-n", true, {"tomaram"}},  // "tomaram-n'o"
        {"beth-lehem", false, {}},           {"edificar", true, {}},
        {"varão", false, {}},                {"cidade", false, {}},
        {"andae", true, {}},                 {"pae", false, {}},
        {"repararem", true, {}},             {"homem", false, {}},  // the infinitive with its person
        {"visto", true, {}},                 {"vista", true, {}},   // a participle no ending shows
        {"ordenaste", true, {}},             {"peste", false, {}},  // the preterite of "tu"
    };
    for (const auto& v : verbs) {
        EXPECT_EQ(WordForms::LooksLikeVerb("Portuguese", v.word), v.verb) << v.word;
        EXPECT_EQ(WordForms::WithoutJoinedPronoun("Portuguese", v.word), v.withoutPronoun) << v.word;
    }
    EXPECT_EQ(WordForms::GenderPartner("Portuguese", "sanctos"), "sanctas");
    EXPECT_EQ(WordForms::GenderPartner("Portuguese", "disse-lhe"), "");
}

// A translated fact question that fails its check is left out of the levels with only a
// warning; every one must hold in this edition (reference, answer or evidence, spelling).
TEST(PortugueseFactQuestions, EveryOneHoldsInThePortugueseBible) {
    const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/Portuguese/Bible.json";
    if (!fs::exists(biblePath)) GTEST_SKIP() << "the build has not imported the Portuguese Bible";
    std::string error;
    auto bible = BibleText::Load(biblePath.string(), error);
    ASSERT_TRUE(bible) << error;
    std::size_t checked = 0;
    for (const char* name : {"FactsOld.json", "FactsNew.json"}) {
        std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "content/levels/Portuguese" / name);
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
