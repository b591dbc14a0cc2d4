// Builds levels from the English Bible of the build and checks what a player would notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/level-builder/LevelBuilder.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

namespace {

class LevelBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/English/Bible.json";
        const fs::path lists = fs::path(ORVANE_SOURCE_DIR) / "content/levels/English";
        std::string error;
        if (!fs::exists(biblePath)) return;
        bible = BibleText::Load(biblePath.string(), error);
        ASSERT_TRUE(bible) << error;
        wordLists = WordLists::Load(lists.string(), error);
        ASSERT_TRUE(wordLists) << error;
        std::ifstream in(lists / "HandWritten.json");
        std::stringstream text;
        text << in.rdbuf();
        handWritten = LevelBuilder::ParseHandWritten(text.str(), error);
        ASSERT_TRUE(handWritten) << error;
    }
    void SetUp() override {
        if (!bible) GTEST_SKIP() << "the build has not imported the English Bible";
    }
    static std::vector<QuizQuestion> Build(int levels, std::uint64_t seed) {
        std::string error;
        auto questions = LevelBuilder::Build(*bible, *wordLists, *handWritten, {levels, seed}, error);
        EXPECT_TRUE(questions) << error;
        return questions ? *questions : std::vector<QuizQuestion>{};
    }

    static std::optional<BibleText> bible;
    static std::optional<WordLists> wordLists;
    static std::optional<std::vector<QuizQuestion>> handWritten;
};
std::optional<BibleText> LevelBuilderTest::bible;
std::optional<WordLists> LevelBuilderTest::wordLists;
std::optional<std::vector<QuizQuestion>> LevelBuilderTest::handWritten;

std::string Lower(const std::string& text) { return Text::Lower(text); }

// The text with each blank n filled by parts[n].
std::string Fill(std::string text, const std::vector<std::string>& parts) {
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const std::string blank = "{" + std::to_string(n) + "}";
        auto at = text.find(blank);
        if (at != std::string::npos) text.replace(at, blank.size(), parts[n]);
    }
    return text;
}

}  // namespace

TEST_F(LevelBuilderTest, SameSeedSameLevels) {
    EXPECT_EQ(LevelBuilder::WriteTable(Build(60, 11)), LevelBuilder::WriteTable(Build(60, 11)));
}

TEST_F(LevelBuilderTest, VerseQuestionsReadAsTheVerseAndTheirWrongOptionsDoNot) {
    const auto questions = Build(150, 5);
    ASSERT_EQ(questions.size(), 450u);
    for (std::size_t i = 0; i < handWritten->size(); ++i) EXPECT_EQ(questions[i].text, (*handWritten)[i].text);

    std::size_t verseQuestions = 0, twoBlanks = 0;
    for (const auto& q : questions) {
        EXPECT_TRUE(LevelBuilder::Check(q, *bible).empty()) << q.reference;
        const int blanks = CountBlanks(q.text);
        if (blanks <= 0) continue;
        ++verseQuestions;
        twoBlanks += blanks == 2;
        const std::string* verse = bible->Text(q.verse);
        ASSERT_NE(verse, nullptr) << q.reference;
        EXPECT_EQ(Fill(q.text, q.options[0]), *verse) << q.reference;
        std::set<std::string> verseWords;
        for (const auto& token : Text::Tokenize(*verse)) verseWords.insert(token.lower);
        for (std::size_t k = 1; k < q.options.size(); ++k) {
            std::set<std::string> parts;
            for (const auto& part : q.options[k]) {
                EXPECT_FALSE(verseWords.count(Lower(part))) << q.reference << ": \"" << part << "\" is in the verse";
                parts.insert(Lower(part));
            }
            EXPECT_EQ(parts.size(), q.options[k].size()) << q.reference << ": an option repeats a word";
            // Written like the answer: capitalised where the verse's word is.
            for (std::size_t n = 0; n < q.options[k].size(); ++n)
                EXPECT_EQ(Text::CaseOf(q.options[k][n]), Text::CaseOf(q.options[0][n])) << q.reference;
        }
    }
    EXPECT_GT(verseQuestions, 400u);
    EXPECT_GT(twoBlanks, 0u);
}

TEST(LevelBuilder, DailyIndexesSpanTheCollection) {
    const int questions = 3600;
    const auto indexes = LevelBuilder::DailyIndexes(questions, 400, 3);
    ASSERT_EQ(indexes.size(), 4000u);
    for (std::size_t c = 0; c < 400; ++c) {
        for (int s = 0; s < 10; ++s) {
            const int index = indexes[c * 10 + s];
            EXPECT_GE(index, questions * s / 10);
            EXPECT_LT(index, questions * (s + 1) / 10);
        }
    }
    EXPECT_EQ(indexes, LevelBuilder::DailyIndexes(questions, 400, 3));
    EXPECT_TRUE(LevelBuilder::DailyIndexes(9, 5, 3).empty());
}
