// The Norwegian rules of the level builder: word forms of the older Bokmål spelling.
#include <gtest/gtest.h>

#include "tools/common/WordForms.h"

using namespace Orvane::Tools;

TEST(NorwegianWordForms, AWrongOptionKeepsTheAnswersForm) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"ovnen", "hulen", true},         {"vognen", "døren", true},       // suffixed article -en
        {"høihet", "menighet", true},     {"høihet", "støvet", false},     // -het nouns are no -et form
        {"hast", "vannet", false},        {"hast", "jubel", true},         // bare stem against article
        {"brødrene", "fjellene", true},   {"brødrene", "menigheten", false},  // plural -ene
        {"ligger", "dekker", true},       {"ligger", "ofret", false},      // present against past
        {"stod", "hugg", true},           {"stod", "legger", false},       // strong past
        {"steg", "drog", true},           {"steg", "tidlig", false},       // -lig adjectives
        {"fastet", "plyndret", true},     {"fastet", "elsket", true},      // weak past -et
        {"kjøpte", "hørte", true},        {"kjøpte", "kjøper", false},
        {"gjerning", "gjerningen", false}, {"gjerning", "kunnskap", true},  // -ing and -skap nouns
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm("Norwegian", c.a, c.b), c.same) << c.a << " / " << c.b;
}
