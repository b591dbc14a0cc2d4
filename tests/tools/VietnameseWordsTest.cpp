// Vietnamese words of one or two syllables: which syllables join, and the verse questions the
// level builder makes from the Vietnamese Bible of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/common/VietnameseWords.h"
#include "tools/common/WordForms.h"
#include "tools/level-builder/FactQuestions.h"
#include "tools/level-builder/LevelBuilder.h"
#include "tools/level-builder/WordLists.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

namespace {

// A small Bible: "đồng vắng" is always read together, "đồng" alone too; "sẽ" is a function word.
std::vector<std::string> FixtureVerses() {
    std::vector<std::string> verses;
    for (int i = 0; i < 6; ++i) {
        verses.push_back("Dân sự đi trong đồng vắng và sẽ thấy ánh sáng lớn.");
        verses.push_back("Người đi qua đồng, rồi đồng vắng lại yên.");
        verses.push_back("Môi-se đứng trên núi cao mà xem ánh sáng.");
    }
    return verses;
}

VietnameseWords::Pairs FixturePairs() {
    static const std::vector<std::string> verses = FixtureVerses();
    std::vector<const std::string*> texts;
    for (const auto& v : verses) texts.push_back(&v);
    return VietnameseWords::Pairs(texts, {"và", "sẽ", "trong", "mà", "rồi", "lại"});
}

std::vector<std::string> Lowers(const std::vector<Text::Token>& words) {
    std::vector<std::string> out;
    for (const auto& w : words) out.push_back(w.lower);
    return out;
}

}  // namespace

TEST(VietnameseWords, SyllablesTheBibleWritesTogetherMakeOneWordAndNothingElseDoes) {
    const auto pairs = FixturePairs();
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        // A frequent pair is one word; a function word is never part of one.
        {"Họ vào đồng vắng và sẽ thấy.", {"họ", "vào", "đồng vắng", "và", "sẽ", "thấy"}},
        // A comma between the syllables keeps them apart.
        {"Qua đồng, vắng người.", {"qua", "đồng", "vắng", "người"}},
        // A capital keeps a syllable out of a word; hyphenated names stay one name.
        {"Đồng vắng của Môi-se.", {"đồng", "vắng", "của", "môi-se"}},
        // Of two overlapping pairs the stronger is the word.
        {"núi cao ánh sáng lớn", {"núi cao", "ánh sáng", "lớn"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lowers(pairs.Words(c.text)), c.words) << c.text;

    // A joined word spans both syllables of the text as written.
    const std::string text = "Trong đồng vắng.";
    const auto words = pairs.Words(text);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(text.substr(words[1].begin, words[1].end - words[1].begin), "đồng vắng");
    EXPECT_EQ(words[1].word, "đồng vắng");
}

// A blank is never one half of a phrase the Bible often writes together; beside a function
// syllable only where the other word is mostly read with it.
TEST(VietnameseWords, PhrasesReadTogetherAreKeptWhole) {
    const auto pairs = FixturePairs();
    struct Case {
        const char* first;
        const char* second;
        bool together;
    };
    const Case cases[] = {
        {"đồng", "vắng", true},    // twelve times
        {"sẽ", "thấy", true},      // "thấy" is always read after "sẽ"
        {"trong", "đồng", false},  // "đồng" is read elsewhere more often than after "trong"
        {"núi", "xem", false},     // never side by side
    };
    for (const auto& c : cases) EXPECT_EQ(pairs.Together(c.first, c.second), c.together) << c.first << " " << c.second;
}

TEST(VietnameseWords, AWrongOptionHasTheAnswersNumberOfSyllables) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"đồng vắng", "núi cao", true},
        {"đồng vắng", "ruộng", false},
        {"gươm", "giáo", true},
        {"môi-se", "a-rôn", true},  // a hyphenated name is one word
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm("Vietnamese", c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Near-synonyms of two syllables are written with "_" and never offered for one another.
TEST(VietnameseWords, SynonymsOfTwoSyllablesAreJoinedByAnUnderscore) {
    WordLists lists;
    std::string error;
    ASSERT_TRUE(WordLists::ParseUsage("[synonyms]\nvui_mừng hớn_hở\nmù đui\n", lists, error)) << error;
    EXPECT_TRUE(lists.Synonyms("vui mừng", "hớn hở"));
    EXPECT_TRUE(lists.Synonyms("mù", "đui"));
    EXPECT_FALSE(lists.Synonyms("vui", "hớn hở")) << "one syllable of a word is not the word";
}

namespace {

class VietnameseLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/Vietnamese/Bible.json";
        const fs::path lists = fs::path(ORVANE_SOURCE_DIR) / "content/levels/Vietnamese";
        if (!fs::exists(biblePath) || !fs::exists(lists / "Stopwords.txt")) return;
        std::string error;
        bible = BibleText::Load(biblePath.string(), error);
        ASSERT_TRUE(bible) << error;
        wordLists = WordLists::Load(lists.string(), error);
        ASSERT_TRUE(wordLists) << error;
    }
    void SetUp() override {
        if (!bible) GTEST_SKIP() << "the build has not imported the Vietnamese Bible";
    }
    static std::optional<BibleText> bible;
    static std::optional<WordLists> wordLists;
};
std::optional<BibleText> VietnameseLevelsTest::bible;
std::optional<WordLists> VietnameseLevelsTest::wordLists;

}  // namespace

// A blank is a whole word of the verse (never one syllable of a two-syllable word), and each
// wrong option is a word the Bible writes, diacritics and all, with as many syllables.
TEST_F(VietnameseLevelsTest, BlanksAreWholeWordsAndOptionsAreTheBiblesWords) {
    std::string error;
    auto questions = LevelBuilder::Build(*bible, *wordLists, {}, {}, {80, 7}, error);
    ASSERT_TRUE(questions) << error;
    std::vector<const std::string*> texts;
    std::set<std::string> bibleWords;
    for (const auto& book : bible->books)
        for (const auto& chapter : book.chapters)
            for (const auto& verse : chapter) {
                texts.push_back(&verse);
                for (const auto& t : Text::Tokenize(verse)) bibleWords.insert(t.lower);
            }
    const VietnameseWords::Pairs pairs(texts, wordLists->stopwords);
    int blanks = 0, twoSyllables = 0;
    for (const auto& q : *questions) {
        if (q.options.size() != 4 || CountBlanks(q.text) <= 0) continue;
        const std::string* verse = bible->Text(q.verse);
        ASSERT_TRUE(verse);
        // Filled with the answer, the text is the verse; its words hold each answer whole.
        std::string filled = q.text;
        for (std::size_t n = 0; n < q.options[0].size(); ++n) {
            const std::string blank = "{" + std::to_string(n) + "}";
            filled.replace(filled.find(blank), blank.size(), q.options[0][n]);
        }
        ASSERT_EQ(filled, *verse) << q.reference;
        std::multiset<std::string> words;
        for (const auto& w : pairs.Words(*verse)) words.insert(w.word);
        for (std::size_t n = 0; n < q.options[0].size(); ++n) {
            const std::string& answer = q.options[0][n];
            ++blanks;
            EXPECT_TRUE(words.count(answer)) << q.reference << ": \"" << answer << "\" is not a whole word of the verse";
            twoSyllables += answer.find(' ') != std::string::npos;
            for (std::size_t k = 1; k < 4; ++k) {
                const std::string& option = q.options[k][n];
                EXPECT_TRUE(WordForms::SameForm("Vietnamese", Text::Lower(option), Text::Lower(answer)))
                    << q.reference << ": " << answer << " / " << option;
                for (const auto& syllable : Text::Tokenize(option))
                    EXPECT_TRUE(bibleWords.count(syllable.lower)) << q.reference << ": \"" << option << "\" is spelt otherwise in the Bible";
            }
        }
    }
    EXPECT_GT(blanks, 100);
    EXPECT_GT(twoSyllables, 0) << "no word of two syllables was blanked";
}

// The fact questions hold in this edition: every one resolves, states its answer and spells its names as this Bible does.
TEST_F(VietnameseLevelsTest, EveryFactQuestionHoldsInThisEdition) {
    for (const char* file : {"FactsOld.json", "FactsNew.json"}) {
        std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "content/levels/Vietnamese" / file);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> rejected;
        std::string error;
        auto facts = FactQuestion::Parse(text.str(), rejected, error);
        ASSERT_TRUE(facts) << error;
        EXPECT_TRUE(rejected.empty()) << rejected.front();
        for (const auto& f : *facts) {
            const auto problems = f.Check(*bible);
            EXPECT_TRUE(problems.empty()) << f.id << " " << problems.front();
        }
    }
}
