// Builds levels from the English Bible of the build and checks what a player would notice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <unordered_set>
#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/common/WordForms.h"
#include "tools/level-builder/FactQuestions.h"
#include "tools/level-builder/LevelBuilder.h"
#include "tools/level-builder/Quotes.h"
#include "tools/level-builder/Versification.h"
#include "tools/level-builder/WordUse.h"

namespace fs = std::filesystem;
using namespace Orvane::Tools;

namespace {

// Loads the English Bible, the word lists and the hand-written questions once for all tests of the
// suite. The tests share them and only read them, so their order does not matter; a test that
// needs other data should make its own copy.
class LevelBuilderTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. An ASSERT that fails here leaves this
    // function early, and the members after it stay empty.
    static void SetUpTestSuite() {
        const fs::path biblePath = fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/English/Bible.json";
        const fs::path lists = fs::path(ORVANE_SOURCE_DIR) / "content/levels/English";
        std::string error;
        // A missing Bible is no failure: bible stays empty, and SetUp then skips each test.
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
    // Comes before each test body, so the bodies may dereference bible without asking again.
    void SetUp() override {
        if (!bible) GTEST_SKIP() << "the build has not imported the English Bible";
    }
    // Runs the builder on the shared data. If it refuses, the failure is recorded and an empty
    // list returned, so a caller should assert the size before it indexes the questions.
    static std::vector<QuizQuestion> Build(int levels, std::uint64_t seed, const std::vector<QuizQuestion>& facts = {}) {
        std::string error;
        auto questions = LevelBuilder::Build(*bible, *wordLists, *handWritten, facts, {levels, seed}, error);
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
    // With the parts "God" and "Noah", "And {0} said unto {1}" becomes "And God said unto Noah". A
    // blank that the text does not have is passed over, so too many parts do no harm.
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const std::string blank = "{" + std::to_string(n) + "}";
        auto at = text.find(blank);
        if (at != std::string::npos) text.replace(at, blank.size(), parts[n]);
    }
    return text;
}

}  // namespace

// Compares the written tables, so any choice that depends on more than the seed, or a changed
// order of questions, shows up as a difference.
TEST_F(LevelBuilderTest, SameSeedSameLevels) {
    EXPECT_EQ(LevelBuilder::WriteTable(Build(60, 11)), LevelBuilder::WriteTable(Build(60, 11)));
}

// Checks each built question against the Bible text itself rather than against the builder's own
// record: the answer must restore the verse exactly, and the wrong options must not fit it.
TEST_F(LevelBuilderTest, VerseQuestionsReadAsTheVerseAndTheirWrongOptionsDoNot) {
    const auto questions = Build(150, 5);
    // Three questions to a level, so 150 levels give 450.
    ASSERT_EQ(questions.size(), 450u);
    // The hand-written questions open the table in their own order, before any question made from
    // a verse.
    for (std::size_t i = 0; i < handWritten->size(); ++i) EXPECT_EQ(questions[i].text, (*handWritten)[i].text);

    // Every word with each later word it hangs on (the next, or the first past up to two
    // function words), as the builder reads the Bible.
    auto function = [&](const std::string& w) { return wordLists->stopwords.count(w) || Text::Length(w) < 4; };
    // Holds pairs as "first second" in lower case; both lookups further down build their keys in
    // the same form.
    std::unordered_set<std::string> hangs;
    for (const auto& book : bible->books)
        for (const auto& chapter : book.chapters)
            for (const auto& text : chapter) {
                const auto tokens = Text::Tokenize(text);
                for (std::size_t i = 0; i < tokens.size(); ++i)
                    for (std::size_t j = i + 1; j < tokens.size() && j <= i + 3; ++j) {
                        // For "king of the land" the word "king" is paired with "of", "the" and
                        // "land". The function words are stored too, and the walk ends at the
                        // first word that is not one.
                        hangs.insert(tokens[i].lower + " " + tokens[j].lower);
                        if (!function(tokens[j].lower)) break;
                    }
            }
    const auto& mountains = wordLists->namesByKind.at("mountains");

    std::size_t verseQuestions = 0;
    for (const auto& q : questions) {
        // Check returns the problems it finds, so an empty list means the question is sound.
        EXPECT_TRUE(LevelBuilder::Check(q, *bible).empty()) << q.reference;
        const int blanks = CountBlanks(q.text);
        // A question without a blank has no verse to restore, so the checks below do not apply to
        // it.
        if (blanks <= 0) continue;
        ++verseQuestions;
        // A second blank is a name and no easier than the first.
        if (blanks == 2) {
            ASSERT_EQ(q.rarities.size(), 2u);
            // The name may fill either blank, so both parts of the answer are looked up.
            EXPECT_TRUE(wordLists->nameKinds.count(q.options[0][0]) || wordLists->nameKinds.count(q.options[0][1])) << q.reference;
        }
        const std::string* verse = bible->Text(q.verse);
        ASSERT_NE(verse, nullptr) << q.reference;
        // Compared as a whole, so punctuation, spaces and capitals around the blank must survive
        // as well as the word.
        EXPECT_EQ(Fill(q.text, q.options[0]), *verse) << q.reference;
        // Lower case on both sides, so "Lord" as an option is caught when the verse writes "LORD".
        std::set<std::string> verseWords;
        for (const auto& token : Text::Tokenize(*verse)) verseWords.insert(token.lower);
        for (std::size_t k = 1; k < q.options.size(); ++k) {
            std::set<std::string> parts;
            for (const auto& part : q.options[k]) {
                EXPECT_FALSE(verseWords.count(Lower(part))) << q.reference << ": \"" << part << "\" is in the verse";
                parts.insert(Lower(part));
            }
            // The set drops repeats, so it is smaller than the option when both blanks would get
            // the same word.
            EXPECT_EQ(parts.size(), q.options[k].size()) << q.reference << ": an option repeats a word";
            // Written like the answer: capitalised where the verse's word is.
            for (std::size_t n = 0; n < q.options[k].size(); ++n)
                EXPECT_EQ(Text::CaseOf(q.options[k][n]), Text::CaseOf(q.options[0][n])) << q.reference;
        }
        if (blanks != 1) continue;
        // The wrong options never stand in the Bible with the word the blank hangs on, keep the
        // article's sound ("an evil", "a word"), compare before "than" and are mountains after
        // "mount".
        const auto tokens = Text::Tokenize(*verse);
        // The text before the blank is the start of the verse, so its number of words is the index
        // of the answer. In "And God said unto {0}" four words come before, and tokens[4] is the
        // answer.
        const std::size_t at = Text::Tokenize(q.text.substr(0, q.text.find("{0}"))).size();
        ASSERT_LT(at, tokens.size()) << q.reference;
        std::string before, after;
        // Steps back over at most three words and stops at the nearest one that is no function
        // word. If all three are function words, or the verse begins first, before stays empty and
        // its check is passed over.
        for (std::size_t k = at; k > 0 && at - k < 3 && before.empty(); --k)
            if (!function(tokens[k - 1].lower)) before = tokens[k - 1].lower;
        // The same walk forward, over the three words after the blank.
        for (std::size_t k = at + 1; k < tokens.size() && k - at <= 3 && after.empty(); ++k)
            if (!function(tokens[k].lower)) after = tokens[k].lower;
        // An "h" is a class of its own because the old text writes "an hundred" but also "a
        // house", so neither a vowel nor another consonant can stand in for it.
        auto sound = [](char c) { return c == 'h' ? 'h' : std::string_view("aeiou").find(c) != std::string_view::npos ? 'v' : 'c'; };
        for (std::size_t k = 1; k < q.options.size(); ++k) {
            const std::string option = Lower(q.options[k][0]);
            // Names are excused from the two checks on pairs but not from the ones that follow.
            if (!wordLists->nameKinds.count(q.options[k][0])) {
                // A wrong option that the Bible itself writes beside this word could pass for a
                // right answer.
                EXPECT_FALSE(!before.empty() && hangs.count(before + " " + option)) << q.reference << ": " << before << " " << option;
                EXPECT_FALSE(!after.empty() && hangs.count(option + " " + after)) << q.reference << ": " << option << " " << after;
            }
            // The article stands in the question text, so an option of another sound would give
            // itself away.
            if (at > 0 && (tokens[at - 1].lower == "a" || tokens[at - 1].lower == "an"))
                EXPECT_EQ(sound(option[0]), sound(Lower(q.options[0][0])[0])) << q.reference << ": " << option;
            // Here the pair is wanted, not forbidden: only a word that the Bible writes before
            // "than", directly or with function words between, can be offered in a comparison.
            if (at + 1 < tokens.size() && tokens[at + 1].lower == "than")
                EXPECT_TRUE(hangs.count(option + " than")) << q.reference << ": the Bible never compares with " << option;
            // Looked up as written, not in lower case, because the list holds names with their
            // capitals.
            if (at > 0 && tokens[at - 1].lower == "mount")
                EXPECT_NE(std::find(mountains.begin(), mountains.end(), q.options[k][0]), mountains.end()) << q.reference;
        }
    }
    // Most of the 450 questions have to be verse questions; otherwise the loop above would have
    // checked very little.
    EXPECT_GT(verseQuestions, 350u);
}

// The indexes are one flat list, ten to a day, and each points into the question table, where
// three questions in a row form a level.
TEST(LevelBuilder, DailyChallengesFollowProgressAndNeverRepeat) {
    using Plan = LevelBuilder::DailyPlan;
    const int questions = 3600;
    // 3600 questions make 1200 levels, far more than the easy part, so it is the easy questions
    // that run out first.
    const auto indexes = LevelBuilder::DailyIndexes(questions, 3);
    ASSERT_EQ(indexes.size() % 10, 0u);
    // Seven of every ten come from the first 300 levels, so those 900 questions bound the length.
    EXPECT_GE(indexes.size() / 10, 100u);
    // Whole-number division: 900 / 7 gives 128 days at most, since a 129th would need 903 easy
    // questions.
    EXPECT_LE(indexes.size() / 10, 900u / 7);
    std::set<int> seen;
    for (std::size_t day = 0; day < indexes.size() / 10; ++day) {
        int passed = 0, beyond = 0;
        for (int k = 0; k < 10; ++k) {
            const int index = indexes[day * 10 + k];
            ASSERT_GE(index, 0);
            ASSERT_LT(index, questions);
            // insert reports false for an index already in the set, which covers repeats within a
            // day as well as between days.
            EXPECT_TRUE(seen.insert(index).second) << "question " << index << " repeats on day " << day;
            // index / 3 is the level counted from 0, so index 901 belongs to level 300. The
            // comparison adds 1 when a player is expected to have passed that level by this day.
            passed += index / 3 < Plan::ExpectedPassedLevels(static_cast<int>(day));
            beyond += index / 3 >= Plan::kLastEasyLevel;
        }
        EXPECT_GE(passed, Plan::kPassedPerChallenge) << "day " << day;
        // Three is what remains of ten after the seven easy questions.
        EXPECT_LE(beyond, 3) << "day " << day;
    }
    // Asking again with the same arguments must give the same challenges, since the list is not
    // allowed to depend on chance.
    EXPECT_EQ(indexes, LevelBuilder::DailyIndexes(questions, 3));
    // Nine questions cannot fill one challenge of ten, and a short challenge is not given out.
    EXPECT_TRUE(LevelBuilder::DailyIndexes(9, 3).empty());
}

namespace {

// A Bible of one book and one chapter, from short text.
BibleText SmallBible() {
    std::string error;
    auto bible = BibleText::FromJson(
        R"({"testaments": [{"name": "Old", "books": [{"name": "Genesis", "chapters": [{"verses": [
        "And God said unto Noah, Make thee an ark of gopher wood.",
        "Thus did Noah; according to all that God commanded him, so did he.",
        "And the waters prevailed upon the earth an hundred and fifty days.",
        "Not Moses, nor Abraham, nor Jonah."]}]}]}]})",
        error);
    // On failure an empty Bible goes back, so that the caller does not dereference an empty
    // optional.
    EXPECT_TRUE(bible) << error;
    return bible ? *bible : BibleText{};
}

// Joins the given fields to a fixed opening; the caller passes them without braces or a comma at
// the end. The entries it makes share the id "ot-1", which the test of malformed entries uses to
// get a repeated id.
std::string Fact(const std::string& fields) {
    return R"({"id": "ot-1", "kind": "who", "difficulty": 1, "text": "Who built the ark?", )" + fields + "}";
}

}  // namespace

// Option 0 is the answer and must stand in its passage, whatever its case, unless "evidence" names
// another phrase to find or "summary" says that no single phrase shows it. A range counts only if
// all its verses exist. A spelling is faulted only where the Bible has its own for the word:
// "Móses" fails against "Moses", but "Nimrod", which this small Bible lacks, passes.
TEST(FactQuestions, EachIsCheckedAgainstItsPassageAndRejectedByItsId) {
    const BibleText bible = SmallBible();
    struct Case {
        std::string entry;
        // Part of the first problem that Check reports.
        std::string problem;  // empty: sound
    } cases[] = {
        {Fact(R"("source": "Genesis 1:1", "options": ["Noah", "Moses", "Abraham", "Jonah"])"), ""},
        {Fact(R"("source": "Genesis 1:1-2", "options": ["noah", "Moses", "Abraham", "Jonah"])"), ""},
        {Fact(R"("source": "Genesis 1:3", "options": ["Noah", "Moses", "Abraham", "Jonah"])"),
         "answer \"Noah\" that is not in Genesis 1:3"},
        {Fact(R"("source": "Genesis 1:3", "options": ["150", "40", "100", "120"], "evidence": "hundred and fifty days")"), ""},
        {Fact(R"("source": "Genesis 1:3", "options": ["150", "40", "100", "120"], "evidence": "forty days")"),
         "evidence \"forty days\" that is not in Genesis 1:3"},
        {Fact(R"("source": "Genesis 1:2", "options": ["He obeyed", "He fled", "He slept", "He wept"], "summary": true)"), ""},
        {Fact(R"("source": "Genesis 1:9", "options": ["Noah", "Moses", "Abraham", "Jonah"])"), "does not resolve"},
        {Fact(R"("source": "Genesis 1:2-9", "options": ["Noah", "Moses", "Abraham", "Jonah"])"), "does not resolve"},
        {Fact(R"("source": "Genesis 1:1", "options": ["Noah", "Móses", "Abraham", "Jonah"])"),
         "spells \"Móses\" of option 2 where this Bible writes \"Moses\""},
        {Fact(R"("source": "Genesis 1:1", "options": ["Noah", "Nimrod", "Abraham", "Jonah"])"), ""},
        {Fact(R"("source": "Genesis 1:1", "options": ["Noah", "noah", "Abraham", "Jonah"])"), "two options that are the same"},
        {R"({"id": "ot-1", "kind": "which-book", "difficulty": 1, "source": "Genesis 1:1", "text": "Which book?", "options": ["Genesis", "Exodus", "Job", "Ruth"]})", ""},
        {R"({"id": "ot-1", "kind": "which-book", "difficulty": 1, "source": "Genesis 1:1", "text": "Which book?", "options": ["Exodus", "Genesis", "Job", "Ruth"]})",
         "not the book of its source"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rejected;
        std::string error;
        // Parse reads an array, so the single entry is put in brackets.
        auto facts = FactQuestion::Parse("[\n" + c.entry + "\n]", rejected, error);
        ASSERT_TRUE(facts) << error;
        // These entries are all well formed, so Parse keeps them; what is wrong with some of them
        // appears only against the Bible, in Check.
        ASSERT_EQ(facts->size(), 1u) << c.entry;
        auto problems = facts->front().Check(bible);
        if (c.problem.empty()) {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(problems.empty()) << c.entry << ": " << problems.front();
        } else {
            ASSERT_FALSE(problems.empty()) << c.entry;
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        }
    }
}

// A fault in one entry costs only that entry and is listed in rejected, while a file that is no
// array makes Parse return nothing and set error.
TEST(FactQuestions, MalformedEntriesAreLeftOutByNameAndABadFileStops) {
    std::vector<std::string> rejected;
    std::string error;
    auto facts = FactQuestion::Parse(
        "[\n" + Fact(R"("source": "Genesis 1:1", "options": ["Noah", "Moses", "Abraham", "Jonah"])") + ",\n" +
            R"({"id": "ot-2", "kind": "riddle", "difficulty": 1, "source": "Genesis 1:1", "text": "?", "options": ["a", "b", "c", "d"]},)" + "\n" +
            R"({"id": "ot-3", "kind": "who", "difficulty": 4, "source": "Genesis 1:1", "text": "?", "options": ["a", "b", "c", "d"]},)" + "\n" +
            R"({"id": "ot-4", "kind": "who", "difficulty": 1, "source": "Genesis 1:1", "text": "?", "options": ["a", "b", "c"]},)" + "\n" +
            Fact(R"("source": "Genesis 1:1", "options": ["Noah", "Moses", "Abraham", "Jonah"])") + "\n]",
        rejected, error);
    ASSERT_TRUE(facts) << error;
    EXPECT_EQ(facts->size(), 1u);
    // The rejected entries come in the order of the file. The last one is a copy of the first: the
    // entry that used the id first is kept, and the later one is turned away.
    ASSERT_EQ(rejected.size(), 4u);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the id and the reason.
    EXPECT_EQ(rejected[0].rfind("ot-2 has no known \"kind\"", 0), 0u) << rejected[0];
    EXPECT_EQ(rejected[1].rfind("ot-3 needs \"difficulty\"", 0), 0u) << rejected[1];
    EXPECT_EQ(rejected[2].rfind("ot-4 needs four", 0), 0u) << rejected[2];
    EXPECT_EQ(rejected[3].rfind("ot-1 repeats an id", 0), 0u) << rejected[3];
    EXPECT_FALSE(FactQuestion::Parse("{\"id\": \"ot-1\"}", rejected, error));
    EXPECT_NE(error.find("not a JSON array"), std::string::npos);
}

// The ending alone does not decide. "glass" matches "grass" although it ends in s, "horsemen" goes
// with the plural "chariots", "evening" is no participle like "raging", and "twenty" pairs with
// numbers but not with "hungry". Old past forms such as "sawest" and "leddest" are kept apart from
// the present "doest" and "puttest".
TEST(WordForms, AWrongOptionKeepsTheAnswersForm) {
    struct Case {
        const char* language;
        const char* a;
        const char* b;
        // Whether b may stand beside a among the options, as far as its form goes.
        bool same;
    } cases[] = {
        {"English", "loveth", "keepeth", true},   {"English", "loveth", "loved", false},
        {"English", "knowest", "seest", true},    {"English", "walked", "walking", false},
        {"English", "hearts", "minds", true},     {"English", "hearts", "mind", false},
        {"English", "bring", "take", true},       {"English", "seed", "tree", true},
        {"English", "twenty", "seventy", true},   {"English", "twenty", "hungry", false},
        {"English", "third", "seventh", true},    {"English", "glass", "grass", true},
        {"English", "brake", "wrote", true},      {"English", "brake", "change", false},
        {"English", "horsemen", "chariots", true}, {"English", "horsemen", "prison", false},
        {"English", "evening", "raging", false},  {"English", "terrible", "honourable", true},
        {"English", "terrible", "multitude", false}, {"English", "sawest", "spakest", true},
        {"English", "sawest", "doest", false},    {"English", "leddest", "madest", true},
        {"English", "leddest", "puttest", false},    {"Spanish", "predicamos", "subiremos", false},
        {"Spanish", "dijeron", "hablaron", true},
        {"Spanish", "hermano", "siervo", true},   {"Spanish", "hermano", "hermana", false},
        {"Spanish", "siervos", "hijos", true},    {"Spanish", "siervos", "siervas", false},
        {"Spanish", "habló", "juró", true},       {"Spanish", "habló", "habla", false},
        {"Spanish", "cuarenta", "sesenta", true}, {"Spanish", "cuarenta", "ceniza", false},
        {"Spanish", "hablaron", "dijeron", true}, {"Spanish", "corazón", "hablan", false},
        {"Spanish", "dijese", "huye", false},    {"Spanish", "hablase", "comiese", true},
        {"English", "sworn", "bought", false},   {"English", "sworn", "taken", true},
        {"Spanish", "viniere", "viene", false},  {"Spanish", "viniere", "quedare", true},
    };
    for (const auto& c : cases) EXPECT_EQ(WordForms::SameForm(c.language, c.a, c.b), c.same) << c.a << " / " << c.b;

    // A verb form that the ending shows, and a verb with a joined pronoun (the verb without it).
    struct Verb {
        const char* language;
        const char* word;
        bool verb;
        // The verbs that may remain once the pronoun is taken off. Joining it can add a written
        // accent, so "gózate" gives both "góza" and "goza", and the caller has to try each.
        std::vector<std::string> withoutPronoun;
    } verbs[] = {
        {"English", "walketh", true, {}},          {"English", "sworn", true, {}},
        {"English", "house", false, {}},           {"Spanish", "edificar", true, {}},
        {"Spanish", "hablaron", true, {}},         {"Spanish", "ciudad", false, {}},
        {"Spanish", "gózate", false, {"góza", "goza"}}, {"Spanish", "secóse", true, {"secó", "seco"}},
        {"Spanish", "huye", false, {}},            {"Spanish", "cántaros", false, {}},  // "cántar" is no verb form
    };
    for (const auto& v : verbs) {
        // The two answers are independent: "gózate" does not look like a verb as it stands, yet a
        // verb is found inside it.
        EXPECT_EQ(WordForms::LooksLikeVerb(v.language, v.word), v.verb) << v.word;
        EXPECT_EQ(WordForms::WithoutJoinedPronoun(v.language, v.word), v.withoutPronoun) << v.word;
    }
}

// Lead words are skipped, however many there are, and the first other word decides. "And then he
// went" passes over "and" and "then" and stops at "he", a context word; "And God said" stops at
// "God" and can stand alone.
TEST(WordLists, VersesThatStartMidStoryAreKnownByTheirOpening) {
    WordLists lists;
    std::string error;
    ASSERT_TRUE(WordLists::ParseOpenings("[lead]\nand then but\n[context]\nhe they said\n", lists, error)) << error;
    struct Case {
        const char* verse;
        // Only the opening is read, so "He that believeth" counts as mid-story although its "he"
        // points to nobody in an earlier verse.
        bool midStory;
    } cases[] = {
        {"And he said unto them, Go ye.", true},
        {"Then they departed from him.", true},
        {"And then he went.", true},
        {"And God said, Let there be light.", false},
        {"He that believeth shall be saved.", true},
        {"The LORD is my shepherd; I shall not want.", false},
    };
    for (const auto& c : cases) EXPECT_EQ(lists.StartsMidStory(c.verse), c.midStory) << c.verse;
    EXPECT_FALSE(WordLists::ParseOpenings("he\n", lists, error));
    EXPECT_NE(error.find("Openings.txt:1"), std::string::npos) << error;
}

// Builds 400 levels with four facts among them, then counts over the whole table what no single
// question can show: how far the facts lie apart, how often a word is used, and how the books
// share the questions.
TEST_F(LevelBuilderTest, LevelsKeepTheBalanceAndMixFactsThrough) {
    std::string error;
    std::vector<std::string> rejected;
    auto parsed = FactQuestion::Parse(R"([
{"id": "ot-1", "kind": "who", "difficulty": 1, "source": "Genesis 6:13-14", "text": "Who was told to make an ark?", "options": ["Noah", "Abraham", "Enoch", "Lot"]},
{"id": "ot-2", "kind": "where", "difficulty": 2, "source": "Genesis 2:8", "text": "Where did God plant a garden?", "options": ["Eden", "Nod", "Haran", "Ur"]},
{"id": "nt-1", "kind": "where", "difficulty": 1, "source": "Matthew 2:1", "text": "Where was Jesus born?", "options": ["Bethlehem", "Nazareth", "Capernaum", "Jericho"]},
{"id": "nt-2", "kind": "how-many", "difficulty": 3, "source": "Luke 6:13", "text": "How many apostles did Jesus name?", "options": ["Twelve", "Seven", "Ten", "Eleven"], "evidence": "twelve"}
])", rejected, error);
    ASSERT_TRUE(parsed) << error;
    std::vector<QuizQuestion> facts;
    for (const auto& f : *parsed) {
        // Each fact has to hold in the real Bible first, so that a failure further down is about
        // the builder and not about this text.
        ASSERT_TRUE(f.Check(*bible).empty()) << f.id << ": " << f.Check(*bible).front();
        facts.push_back(f.ToQuiz());
    }
    const int levels = 400;
    const auto questions = Build(levels, 7, facts);
    // The facts take places within the levels and do not add to them, so the total remains 1200.
    ASSERT_EQ(questions.size(), 3u * levels);

    // Facts: each once, easy ones first, spread over the levels after the opening.
    std::vector<std::size_t> factLevels;
    for (std::size_t i = 0; i < questions.size(); ++i)
        if (questions[i].IsFact()) factLevels.push_back(i / 3);
    // Equal numbers mean that no fact was dropped or used twice, and also that the search for the
    // last one below will find something.
    ASSERT_EQ(factLevels.size(), facts.size());
    // Four facts spread evenly over 400 levels would lie about 100 apart; half of that is the
    // least allowed. The levels were gathered in rising order, so the unsigned difference cannot
    // wrap.
    for (std::size_t j = 1; j < factLevels.size(); ++j) EXPECT_GT(factLevels[j] - factLevels[j - 1], 50u);
    // Searched from the end: the last fact must be "nt-2", the only one of difficulty 3.
    const auto last = std::find_if(questions.rbegin(), questions.rend(), [](const auto& q) { return q.IsFact(); });
    EXPECT_EQ(last->factId, "nt-2");

    // How often each word is used over all levels, as an answer and as a wrong option.
    std::map<std::string, int> answers, wrong;
    std::map<int, int> perBook;
    // Passages picked by hand in the word lists may open mid-story; the check below applies to the
    // verses the builder chose.
    std::set<std::string> listed;
    for (const auto& p : wordLists->passages) listed.insert(p.reference);
    const int psalms = LevelBuilder::PsalmsBook(*bible);
    for (std::size_t level = 0; level < static_cast<std::size_t>(levels); ++level) {
        // Started anew for each level: an answer may come back in a later level, but not within
        // the same one.
        std::set<std::string> levelAnswers;
        for (std::size_t i = level * 3; i < level * 3 + 3; ++i) {
            const auto& q = questions[i];
            // Questions without word pools are not made by blanking a verse, so they count neither
            // for the books nor for the words.
            if (q.pools.empty()) continue;
            ++perBook[q.verse.book];
            // The reference is compared as text, so it must be written just as the passage list
            // writes it.
            if (!listed.count(q.reference))
                EXPECT_FALSE(wordLists->StartsMidStory(*bible->Text(q.verse))) << q.reference << " starts mid-story";
            for (std::size_t n = 0; n < q.options[0].size(); ++n) {
                const std::string answer = Lower(q.options[0][n]);
                ++answers[answer];
                EXPECT_TRUE(levelAnswers.insert(answer).second) << "level " << level + 1 << " repeats " << answer;
                const bool name = wordLists->nameKinds.count(q.options[0][n]) > 0;
                // Options 1 to 3 are the wrong ones, and part n of each fills the same blank as
                // part n of the answer.
                for (std::size_t k = 1; k < 4; ++k) {
                    const std::string option = Lower(q.options[k][n]);
                    ++wrong[option];
                    EXPECT_FALSE(wordLists->neverOffered.count(option)) << q.reference << ": " << option;
                    // Names have no form to keep; for them the testament matters instead.
                    if (!name)
                        EXPECT_TRUE(WordForms::SameForm("English", answer, option)) << q.reference << ": " << answer << "/" << option;
                    // No New Testament name offered in the Old Testament.
                    if (name && bible->books[q.verse.book].testament == 0) {
                        // A sample of names that belong to the New Testament, not a full list;
                        // they are compared with their capitals.
                        for (const char* nt : {"Pilate", "Peter", "Paul", "Herod", "Lazarus", "Nicodemus", "Mary", "Galilee", "Nazareth"})
                            EXPECT_NE(q.options[k][n], nt) << q.reference;
                    }
                }
            }
        }
    }
    // Limits for the whole table: a word is the answer at most three times and a wrong option at
    // most eight times.
    for (const auto& [word, uses] : answers) EXPECT_LE(uses, 3) << word;
    for (const auto& [word, uses] : wrong) EXPECT_LE(uses, 8) << word;
    // A book gets its entry only when it gives a question, so the size is the number of books
    // used. This has to come before perBook[psalms] below, because operator[] would add a missing
    // book.
    EXPECT_EQ(perBook.size(), bible->books.size()) << "every book gives questions";
    // At most 8 percent of the table may come from Psalms, here 96 of 1200 questions.
    EXPECT_LE(perBook[psalms], static_cast<int>(0.08 * questions.size()));
}

// WordUse learns from small marker words: it counts how often a word stands beside each kind of
// marker and calls it a noun, adjective, verb, person or place by those counts. The verses below
// are made so that each word gets just the counts its case needs, so changing one verse can alter
// several cases.
TEST(WordUse, TheBiblesPhrasingSetsNounsFromAdjectivesAndPersonsFromPlaces) {
    WordLists lists;
    std::string error;
    ASSERT_TRUE(WordLists::ParseUsage("[adjective-before]\nvery\nis\n[noun-before]\nhis\n[verb-before]\nshall\nbegan to\n[place-before]\ncity of\nin\n"
                                      "[person-before]\nson of\n[person-after]\nbegat\n[mountain-before]\nmount\n[verb-after]\nthem\n"
                                      "[determiners]\nthe\n",
                                      lists, error))
        << error;
    WordUse use(lists.usage);
    for (const char* verse : {"His servants were very strong.", "The man is strong, and his servants rest.",
                              "The dead is dead, very dead, in his grave and his grave.", "Abel begat Enos; the son of Abel dwelt in Abel.",
                              "They came to the city of Abel, and Abel begat sons.", "Lot the son of Haran went to Haran.",
                              "In Egypt, in Egypt, in Egypt; the son of Egypt.", "Moses begat Gershom in Midian.",
                              "They shall watch; his watch shall watch; they shall feast in his feast, his feast."}) {
        // The counts add up over the verses, so all of them must go in before the first question
        // is asked.
        use.Add(Text::Tokenize(verse));
    }
    struct Case {
        const char* a;
        const char* b;
        // Whether the two words are of classes that should not be offered for each other; a word
        // without a clear class clashes with nothing.
        bool clash;
    } cases[] = {
        {"servants", "strong", true},  // nouns against adjectives
        {"servants", "grave", false},  // both nouns
        {"strong", "dead", false},     // both read as adjectives
        {"servants", "rest", false},   // "rest" is marked once only: no class
        {"watch", "servants", true},   // mostly a verb against a noun
        {"watch", "feast", false},     // both used either way
    };
    for (const auto& c : cases) EXPECT_EQ(use.ClassesClash(c.a, c.b), c.clash) << c.a << " / " << c.b;
    const auto tokens = Text::Tokenize("They shall watch.");
    // "watch" at index 2 follows the marker "shall"; "shall" itself, at index 1, follows "They",
    // which is no marker.
    EXPECT_TRUE(use.AfterVerbMarker(tokens, 2));
    EXPECT_FALSE(use.AfterVerbMarker(tokens, 1));
    // A marker may have more than one word: "began to" has to match both words before index 3.
    EXPECT_TRUE(use.AfterVerbMarker(Text::Tokenize("They began to desire him."), 3));
    // The class the verse gives a word here, and whether it may be blanked there: never where
    // its uses are split ("feast": twice a noun, once a verb), nor in a class other than its usual.
    struct Here {
        const char* verse;
        std::size_t at;
        // 'n', 'a' or 'v' as the markers around the word show it, or 0 if none of them tells.
        char wordClass;
        // "strong" after "his" reads as a noun although it is an adjective elsewhere, so it may
        // not be blanked. "Sinai" gets no class at all, yet nothing speaks against it, so it may.
        bool blankable;
    } here[] = {
        {"They shall watch.", 2, 'v', false},          {"They feast them.", 1, 'v', false},
        {"And his strong was long.", 2, 'n', false},   {"His servants rest.", 1, 'n', true},
        {"The servants were very strong.", 4, 'a', true}, {"They rest in the feast.", 4, 0, false},
        {"Go on mount Sinai.", 3, 0, true},
    };
    for (const auto& h : here) {
        const auto tokens = Text::Tokenize(h.verse);
        EXPECT_EQ(use.ClassAt(tokens, h.at), h.wordClass) << h.verse;
        EXPECT_EQ(use.BlankableHere(tokens, h.at), h.blankable) << h.verse;
    }
    EXPECT_TRUE(use.AfterMountainMarker(Text::Tokenize("Go on mount Sinai."), 3));
    EXPECT_TRUE(use.AfterDeterminer(Text::Tokenize("They rest in the feast."), 4));
    EXPECT_TRUE(use.PersonAndPlace("Abel"));    // begat, son of / in, city of
    EXPECT_FALSE(use.PersonAndPlace("Haran"));  // once each: too little to tell
    EXPECT_FALSE(use.PersonAndPlace("Egypt"));  // a place spoken of once as a father
    // Moses is seen beside a person marker only, never after one of a place.
    EXPECT_FALSE(use.PersonAndPlace("Moses"));
}

// Each line of the section is one group, and its words stand for each other in both directions.
// Being in the same file is not enough: "pursued" and "killed" are in different groups.
TEST(WordLists, NearSynonymsAreGroupedAndAMalformedUsageFileNamesItsLine) {
    WordLists lists;
    std::string error;
    ASSERT_TRUE(WordLists::ParseUsage("# groups\n[synonyms]\npursued followed\nslew killed\nsitteth standeth\n", lists, error)) << error;
    EXPECT_TRUE(lists.Synonyms("pursued", "followed"));
    EXPECT_FALSE(lists.Synonyms("pursued", "killed"));
    EXPECT_FALSE(lists.Synonyms("pursued", "fled"));
    EXPECT_TRUE(lists.Synonyms("standeth", "sitteth"));  // not alike in sense, but each fits the other's verse
    EXPECT_FALSE(WordLists::ParseUsage("pursued followed\n", lists, error));
    EXPECT_NE(error.find("Usage.txt:1"), std::string::npos) << error;
    EXPECT_FALSE(WordLists::ParseUsage("[synonym]\n", lists, error));
    EXPECT_NE(error.find("unknown section"), std::string::npos) << error;
    // A fresh list, so that only the groups of this text can clash with each other.
    WordLists twice;
    EXPECT_FALSE(WordLists::ParseUsage("[synonyms]\nputteth layeth\nbringeth putteth\n", twice, error));
    EXPECT_NE(error.find("Usage.txt:3: \"putteth\""), std::string::npos) << error;
}

// Comment lines and the spaces around the number are ignored, but the rest must be one number
// above zero. "1e3" is refused rather than read as 1, and two numbers are refused on one line or
// on two.
TEST(WordLists, ALevelCountFileHoldsOneWholeNumber) {
    const struct {
        const char* text;
        int count;  // 0: refused
    } cases[] = {
        {"1000\n", 1000}, {"# fills no more\n  40  \n", 40}, {"0\n", 0}, {"-5\n", 0}, {"1e3\n", 0},
        {"many\n", 0},   {"10 20\n", 0},                   {"10\n20\n", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        WordLists lists;
        std::string error;
        // The expected result follows from the count: only a file that gives a number above 0 may
        // return true.
        EXPECT_EQ(WordLists::ParseLevelCount(c.text, lists, error), c.count > 0) << c.text;
        if (c.count > 0) EXPECT_EQ(lists.levelCount, c.count) << c.text;
        else EXPECT_NE(error.find("LevelCount.txt: write one whole number"), std::string::npos) << c.text << ": " << error;
    }
}

// The level builder run on a made-up language whose lists are the English ones plus a
// LevelCount.txt: the file lowers the build's count, never raises it, and a bad one stops.
TEST_F(LevelBuilderTest, ALanguagesLevelCountFileLowersTheBuildsCount) {
    // The process number in the name keeps test runs that go on at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("orvane-level-count-" + std::to_string(::getpid()));
    const fs::path lists = dir / "Fakelandic";
    fs::create_directories(lists);
    for (const auto& file : fs::directory_iterator(fs::path(ORVANE_SOURCE_DIR) / "content/levels/English"))
        fs::copy_file(file.path(), lists / file.path().filename());
    // Runs the built program itself, because the exit status and the printed message are part of
    // what is checked.
    const std::string tool = std::string(ORVANE_TEST_BINARY_DIR) + "/tools/level-builder/orvane-level-builder";
    const std::string biblePath = (fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Bibles/English/Bible.json").string();
    const struct {
        const char* file;  // LevelCount.txt, or none
        // The command asks for 5 levels, so a file with 9 still gives 5 and one with 2 gives 2.
        int built;         // levels in the table; 0: the build stops
    } cases[] = {{nullptr, 5}, {"2\n", 2}, {"9\n", 5}, {"two\n", 0}};
    for (const auto& c : cases) {
        // Clears the file of the case before, so that the case without one really has none.
        fs::remove(lists / "LevelCount.txt");
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // program starts.
        if (c.file) std::ofstream(lists / "LevelCount.txt") << c.file;
        const fs::path table = dir / "Level.csv";
        // A table left from the case before would hide that a stopped build writes none.
        fs::remove(table);
        // Single quotes keep paths with spaces whole, and 2>&1 sends the errors to the same file
        // as the normal output, where the check for the message looks.
        const std::string command = "'" + tool + "' levels --bible '" + biblePath + "' --lists '" + lists.string() +
                                    "' --hand-written '" + (lists / "HandWritten.json").string() + "' --levels 5 --output '" +
                                    table.string() + "' >'" + (dir / "out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream outFile(dir / "out");
        const std::string out((std::istreambuf_iterator<char>(outFile)), std::istreambuf_iterator<char>());
        const std::string name = c.file ? c.file : "(none)";
        if (c.built == 0) {
            // A language with a bad count must fail with a status the build can see, not only with
            // a message.
            EXPECT_NE(status, 0) << name;
            EXPECT_NE(out.find("LevelCount.txt: write one whole number"), std::string::npos) << name << ": " << out;
            EXPECT_FALSE(fs::exists(table)) << name;
            continue;
        }
        ASSERT_EQ(status, 0) << name << ": " << out;
        std::ifstream in(table);
        std::string line;
        // Starts at -1 so that the header brings it to 0; each further line that is not empty is
        // one question.
        int rows = -1;  // the header
        while (std::getline(in, line)) rows += !line.empty();
        // Three rows to a level, so the file with 2 must give 6 rows.
        EXPECT_EQ(rows, 3 * c.built) << name << ": " << out;
    }
    fs::remove_all(dir);
}

// The answer itself must stand in the passage, unless "evidence" gives a phrase to look for or
// "summary" waives the search. "Noah" is missing from Genesis 6:14 but is found once the range
// also takes in verse 13.
TEST_F(LevelBuilderTest, HandWrittenQuestionsMustHaveTheirAnswerInTheirPassage) {
    struct Case {
        const char* json;
        const char* problem;  // empty: builds
    } cases[] = {
        {R"([{"source": "Genesis 6:14", "text": "Who built an ark?", "options": ["Noah", "Moses", "Abraham", "Jonah"]}])",
         "\"Noah\" that is not in Genesis 6:14"},
        {R"([{"source": "Genesis 6:13-14", "text": "Who built an ark?", "options": ["Noah", "Moses", "Abraham", "Jonah"]}])", ""},
        {R"([{"source": "Genesis 9:13", "evidence": "my bow", "text": "What did God set in the cloud?",
              "options": ["A bow", "A star", "A dove", "A pillar"]}])", ""},
        {R"([{"source": "Genesis 9:13", "evidence": "a rainbow", "text": "What did God set in the cloud?",
              "options": ["A bow", "A star", "A dove", "A pillar"]}])", "evidence \"a rainbow\""},
        {R"([{"source": "Genesis 9:13", "summary": true, "text": "What did God set in the cloud?",
              "options": ["A bow", "A star", "A dove", "A pillar"]}])", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        // Hides the shared list of the fixture on purpose: the build is to see this one question
        // only.
        auto handWritten = LevelBuilder::ParseHandWritten(c.json, error);
        ASSERT_TRUE(handWritten) << error;
        // Parsing knows nothing of the Bible, so a wrong passage comes out only here, and it stops
        // the whole build instead of dropping the question.
        auto questions = LevelBuilder::Build(*bible, *wordLists, *handWritten, {}, {4, 3}, error);
        // An empty text has the end mark as its first character, which reads as false.
        if (*c.problem) {
            EXPECT_FALSE(questions) << c.json;
            EXPECT_NE(error.find("hand-written question 1"), std::string::npos) << error;
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        } else {
            EXPECT_TRUE(questions) << error;
        }
    }
    std::string error;
    // A field of the wrong type is refused while parsing, before a Bible is needed.
    EXPECT_FALSE(LevelBuilder::ParseHandWritten(R"([{"source": "Genesis 9:13", "evidence": 3, "text": "t", "options": []}])", error));
    EXPECT_NE(error.find("\"evidence\" is not a text"), std::string::npos) << error;
}

namespace {

// Takes the chapters of each book as JSON arrays. The two books lie in separate testaments, so
// each is book 0 of its own, and only the testament number tells them apart.
BibleText TinyBible(const std::string& psalms, const std::string& john) {
    std::string error;
    auto bible = BibleText::FromJson(R"({"testaments": [{"name": "Old", "books": [{"name": "Psalms", "chapters": )" + psalms +
                                         R"(}]}, {"name": "New", "books": [{"name": "John", "chapters": )" + john + "}]}]}",
                                     error);
    EXPECT_TRUE(bible) << error;
    return bible ? *bible : BibleText{};
}

}  // namespace

TEST(Versification, RulesMoveRunsOfVersesAndRefuseWhatTheyCannotMean) {
    std::string error;
    // The left side names a run of English verses and the right side the place of its first verse;
    // the others follow one by one. A chapter without verses means the whole chapter, and text
    // after # is ignored.
    auto table = Versification::Parse("# titles are verse 1\nPsalms 46 = 46:2\nJoel 2:28-32 = 3:1  # four chapters\n"
                                      "Romans 8:39 = 8:38\n1 Samuel 24:1-22 = 24:2\n",
                                      error);
    ASSERT_TRUE(table) << error;
    const struct {
        const char* book;
        // The place as the English Bible counts it, then the place expected in the edition.
        Versification::Place english, edition;
    } places[] = {
        {"Psalms", {46, 1}, {46, 2}},   {"Psalms", {46, 11}, {46, 12}}, {"Psalms", {47, 1}, {47, 1}},
        {"Joel", {2, 27}, {2, 27}},     {"Joel", {2, 28}, {3, 1}},      {"Joel", {2, 32}, {3, 5}},
        {"Joel", {3, 1}, {3, 1}},       {"Romans", {8, 38}, {8, 38}},   {"Romans", {8, 39}, {8, 38}},
        {"1 Samuel", {24, 22}, {24, 23}}, {"Samuel", {24, 22}, {24, 22}},
    };
    for (const auto& p : places) {
        // Joel 2:32 is four verses after 2:28, so it lands four after 3:1, on 3:5. A verse without
        // a rule comes back unchanged, which is how Romans 8:38 and 8:39 both land on 8:38. The
        // book must match in full: "Samuel" is not "1 Samuel".
        const auto mapped = table->Map(p.book, p.english);
        EXPECT_EQ(mapped, p.edition) << p.book << " " << p.english.chapter << ":" << p.english.verse << " -> " << mapped.chapter
                                     << ":" << mapped.verse;
    }
    // One rule for some verses is enough for the chapter to count as covered, though the rule
    // moves only verses 28 to 32.
    EXPECT_TRUE(table->Covers("Joel", 2));
    EXPECT_FALSE(table->Covers("Joel", 1));

    // Faults that show without any Bible: a missing side, a target without a verse, a run that
    // counts backwards, a chapter 0, and verses moved by two rules. Empty lines count towards the
    // line number.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"Psalms 46\n", "line 1: \"Psalms 46\" is not"},
        {"Psalms 46 = 46\n", "is not"},
        {"Psalms 46:3-1 = 46:2\n", "count from 1, in order"},
        {"Psalms 0 = 1:1\n", "count from 1"},
        {"\nPsalms 46 = 46:2\nPsalms 46:3 = 47:1\n", "line 3: \"Psalms 46:3 = 47:1\" names verses that line 2 already moves"},
        {"Joel 2:28-32 = 3:1\nJoel 2:30 = 3:9\n", "line 2"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(Versification::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
    }
}

// An English Bible of Psalms 1 (three verses) and 2 and John 1, and an edition that counts the
// psalm's title as verse 1 and leaves John 1:2 empty.
TEST(Versification, QuotesLandOnTheSameVerseOfTheEditionOrStopTheBuild) {
    const BibleText english = TinyBible(R"([{"verses": ["p1", "p2", "p3"]}, {"verses": ["q1", "q2"]}])",
                                        R"([{"verses": ["j1", "j2"]}])");
    const BibleText edition = TinyBible(R"([{"verses": ["title", "p1", "p2", "p3"]}, {"verses": ["q1", "q2"]}])",
                                        R"([{"verses": ["j1", ""]}])");
    const struct {
        const char* rules;
        const char* list;
        // Places count from 0. Psalms 1:3 moves to 1:4 in the edition, so it is written as chapter
        // 0, verse 3.
        const char* result;  // the places written, or the message that stops the build
    } cases[] = {
        {"Psalms 1 = 1:2\n", "Psalms 1:3\nJohn 1:1\n# a comment\nPsalms 2:2\n",
         R"([{"book":0,"chapter":0,"testament":0,"verse":3},{"book":0,"chapter":0,"testament":1,"verse":0},)"
         R"({"book":0,"chapter":1,"testament":0,"verse":1}])"},
        {"", "John 1:1\nPsalms 1:1\n",
         "line 2: Psalms 1:1: the Fakelandic Bible numbers Psalms 1 otherwise (4 verses, the English 3): give the chapter a rule"},
        {"Psalms 1 = 1:2\n", "Psalms 1:1\nJohn 1:2\n", "line 2: John 1:2: lands on John 1:2 in the Fakelandic Bible, an empty verse"},
        {"Psalms 1 = 1:2\nPsalms 2:2 = 3:1\n", "Psalms 1:1\nPsalms 2:2\n", "line 2: Psalms 2:2: lands on Psalms 3:1 in the Fakelandic Bible, a verse it does not have"},
        {"Psalms 1 = 1:2\n", "Psalms 1:1\nJohn 1:9\n", "line 2: John 1:9: no such verse in the English Bible"},
        {"Psalms 1 = 1:2\n", "Psalms 1:1\n", "at least two quotes"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto table = Versification::Parse(c.rules, error);
        ASSERT_TRUE(table) << error;
        auto quotes = QuotesFile(c.list, english, edition, *table, "Fakelandic", error);
        // A bracket at the start marks an expected list; anything else is the message of a
        // refusal.
        if (c.result[0] == '[') {
            ASSERT_TRUE(quotes) << c.list << ": " << error;
            // Reading and writing the JSON again removes its spacing and sorts the keys by name,
            // so the expected text must have its keys in that order and no spaces.
            EXPECT_EQ(nlohmann::json::parse(*quotes).dump(), c.result) << c.list;
        } else {
            EXPECT_FALSE(quotes) << c.list;
            EXPECT_NE(error.find(c.result), std::string::npos) << c.list << ": " << error;
        }
    }

    // The rules themselves are checked against both Bibles before any quote.
    const struct {
        const char* rules;
        const char* problem;
    } faulty[] = {
        {"Psalm 1 = 1:2\n", "line 1: the English Bible has no book \"Psalm\""},
        {"Psalms 1 = 1:3\n", "line 1: Psalms 1:3 would be 1:5, a verse this edition does not have"},
        {"Psalms 1:2-4 = 1:2\n", "the English Psalms 1 has 3 verses, not 4"},
        {"Psalms 3 = 1:1\n", "the English Psalms has no chapter 3"},
    };
    for (const auto& c : faulty) {
        std::string error;
        // Parsing succeeds for all of these, as each rule is well formed; only Check, which has
        // both Bibles, can see that the places do not exist.
        auto table = Versification::Parse(c.rules, error);
        ASSERT_TRUE(table) << error;
        const auto problems = table->Check(english, edition);
        // One fault must give one problem, not a further one for each verse of the run. For
        // "Psalms 1 = 1:3" it is verse 3, which would become 1:5 in a chapter of four verses.
        ASSERT_EQ(problems.size(), 1u) << c.rules;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
    std::string error;
    // A rule that moves nothing, like the one for John, is allowed. John 1:2 is empty in the
    // edition but does exist there, so Check accepts it, and only a quote that lands on it is
    // refused.
    EXPECT_TRUE(Versification::Parse("Psalms 1 = 1:2\nJohn 1 = 1:1\n", error)->Check(english, edition).empty());
}
