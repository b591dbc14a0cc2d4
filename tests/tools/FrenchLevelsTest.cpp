// French word forms and the French levels built from the French Bible of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "tools/common/WordForms.h"
#include "tools/level-builder/LevelBuilder.h"
#include "tools/level-builder/QuestionMaker.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

// SameForm compares what the endings show, not the meaning. "retira" and "livra" match as past
// forms though both end in -ra like the future "lavera", so the ending alone does not settle it.
// Likewise "virent" goes with "dirent" and not with the present "mangent".
TEST(WordForms, FrenchOptionsKeepTheTenseThePersonAndTheWrittenE) {
    struct Case {
        const char* a;
        const char* b;
        // Whether b has the form of a, so that it could be offered as a wrong option where a is
        // the answer.
        bool same;
    };
    const Case cases[] = {
        // tense and person of verbs
        {"trouvèrent", "conduisirent", true}, {"montèrent", "campaient", false}, {"mettront", "portèrent", false},
        {"portent", "reçoivent", true},       {"portent", "montaient", false},   {"espérons", "recevons", true},
        {"espérons", "marchions", false},     {"connaîtrez", "demanderez", true}, {"livrez", "resterez", false},
        {"rendra", "prend", false},           {"retira", "lavera", false},       {"retira", "livra", true},
        {"lavera", "prendra", true},          {"tient", "tinrent", false},
        {"tient", "vient", true},             {"virent", "mangent", false},      {"virent", "dirent", true},           {"voit", "prit", false},           {"régnât", "allât", true},
        {"régnât", "régna", false},           {"habitaient", "voyaient", true},  {"priait", "prierait", false},
        // a verb joined to its pronoun is swapped only for one joined to the same pronoun
        {"dit-il", "répondit-il", true},      {"dit-il", "dit-elle", false},     {"dit-il", "parla", false},
        // number and a written -e
        {"élevé", "planté", true},            {"élevé", "bâtie", false},         {"revêtu", "remplie", false},
        {"collines", "sources", true},        {"collines", "chemins", false},    {"portes", "porte", false},
        // suffixes of nouns and adverbs are no verb endings
        {"vêtement", "fortement", true},      {"vêtements", "portent", false},   {"nations", "marchions", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm("French", c.a, c.b), c.same) << c.a << " / " << c.b;
    for (const char* verb : {"trouvèrent", "habitaient", "dit-il", "connaîtrez"})
        EXPECT_TRUE(WordForms::LooksLikeVerb("French", verb)) << verb;
    // "élevé" pairs by number and written -e like an adjective, so it does not count as a verb
    // form here.
    for (const char* other : {"vêtement", "collines", "élevé"})
        EXPECT_FALSE(WordForms::LooksLikeVerb("French", other)) << other;
}

// A mark needs digits on both sides of a colon inside the brackets. "(3)" has no colon and "(:)"
// has no digits, so neither counts.
TEST(QuestionMaker, AVerseMarkOfAnotherNumberingIsFound) {
    const std::pair<const char*, bool> cases[] = {
        {"(7:3) Ton sein est une coupe arrondie.", true}, {"Il dit (51:12) encore.", true},
        {"Ainsi (dit-il) je viendrai.", false},           {"Le sixième jour (3) fut.", false},
        {"Au chef des chantres (:).", false},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(QuestionMaker::HoldsVerseMark(text), marked) << text;
}

// Builds real levels, then looks at the word just before each single blank. Where that word is an
// article or pronoun that demands agreement, each wrong option must follow the same word somewhere
// in the Bible, and must share the answer's form unless it is a name.
TEST(FrenchLevels, WrongOptionsAgreeWithTheArticleOrPronounBeforeTheBlank) {
    const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/French/Bible.json";
    const fs::path listsPath = fs::path(ORVANE_SOURCE_DIR) / "content/levels/French";
    // Only the missing Bible skips the test; from here on, a file that does not load fails it.
    if (!fs::exists(biblePath)) GTEST_SKIP() << "the build has not imported the French Bible";
    std::string error;
    auto bible = BibleText::Load(biblePath.string(), error);
    ASSERT_TRUE(bible) << error;
    auto lists = WordLists::Load(listsPath.string(), error);
    ASSERT_TRUE(lists) << error;
    std::ifstream in(listsPath / "HandWritten.json");
    std::stringstream text;
    text << in.rdbuf();
    auto handWritten = LevelBuilder::ParseHandWritten(text.str(), error);
    ASSERT_TRUE(handWritten) << error;
    // No fact questions are passed; 150 is the number of levels and 5 the seed.
    auto questions = LevelBuilder::Build(*bible, *lists, *handWritten, {}, {150, 5}, error);
    ASSERT_TRUE(questions) << error;

    // Neighbouring words of the whole Bible in lower case, such as "la terre", joined by one
    // space. The lookup below must build its key the same way.
    std::unordered_set<std::string> pairs;
    for (const auto& book : bible->books)
        for (const auto& chapter : book.chapters)
            for (const auto& verse : chapter) {
                const auto tokens = Text::Tokenize(verse);
                // Written as i + 1 < size because size - 1 would wrap round to a huge number for a
                // verse without words.
                for (std::size_t i = 0; i + 1 < tokens.size(); ++i) pairs.insert(tokens[i].lower + " " + tokens[i + 1].lower);
            }
    std::unordered_set<std::string> agreeing;
    // Only the first word of a phrase is kept, as it is compared with a single word before the
    // blank.
    for (const auto& phrase : lists->usage.agreeBefore) agreeing.insert(phrase.front());
    // If these words were missing from the list, the loop below would pass over the very blanks
    // this test is about.
    ASSERT_TRUE(agreeing.count("l") && agreeing.count("la") && agreeing.count("ils"));

    std::size_t checked = 0;
    for (const auto& q : *questions) {
        // With two blanks the word before "{0}" would tell nothing about the second part of an
        // option, so those questions are left out.
        if (CountBlanks(q.text) != 1) continue;
        const std::string* verse = bible->Text(q.verse);
        ASSERT_NE(verse, nullptr) << q.reference;
        EXPECT_FALSE(QuestionMaker::HoldsVerseMark(*verse)) << q.reference;
        // The last word before the blank is the one an option has to agree with; a blank that
        // opens the verse has none.
        const auto before = Text::Tokenize(q.text.substr(0, q.text.find("{0}")));
        if (before.empty() || !agreeing.count(before.back().lower)) continue;
        ++checked;
        // Option 0 is the answer, so the wrong ones start at 1.
        for (std::size_t k = 1; k < q.options.size(); ++k) {
            const std::string option = Text::Lower(q.options[k][0]);
            // "l'{0}" takes a word the Bible elides before, "la {0}" a word or name it reads
            // after "la".
            EXPECT_TRUE(pairs.count(before.back().lower + " " + option)) << q.reference << ": " << before.back().lower << " " << option;
            // Names are looked up as written, before lowering, and are excused from the form check
            // because they carry no verb or noun ending to compare.
            if (!lists->nameKinds.count(q.options[k][0]))
                EXPECT_TRUE(WordForms::SameForm("French", option, Text::Lower(q.options[0][0]))) << q.reference << ": " << option;
        }
    }
    // Keeps the test from passing on an empty run: a change that left few blanks after such words
    // would show here.
    EXPECT_GT(checked, 60u);
}
