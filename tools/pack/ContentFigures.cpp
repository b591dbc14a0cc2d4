/*
 * Measures how evenly a question collection uses its words and Bible books, and how well its wrong
 * options disguise the answer. Measure first gathers word and book tables from the Bible, then
 * walks the questions in order and returns a filled object; MeasureDaily adds the daily challenge
 * counts to that object. Lines turns the figures into report text and Broken lists the limits they
 * exceed. Broken needs both measurements, since it weighs the number of daily challenges against
 * the number of questions.
 */
#include "tools/pack/ContentFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "core/content/Question.h"
#include "tools/common/Text.h"
#include "tools/common/WordForms.h"

namespace OrvanePack {

namespace {

using Orvane::Tools::Text::Lower;
namespace Text = Orvane::Tools::Text;
namespace WordForms = Orvane::Tools::WordForms;

// Counts opening braces only: "{God} so loved the {world}" gives 2. Measure treats a question with
// at least one as a verse question and one with none as a fact question.
int Blanks(const std::string& text) {
    int count = 0;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) ++count;
    return count;
}

// Makes options comparable regardless of case: {"Love", "Hope"} becomes "love|hope". The order of
// the parts matters, so the same words swapped give another key.
std::string Key(const std::vector<std::string>& parts) {
    std::string key;
    for (const auto& part : parts) key += (key.empty() ? "" : "|") + Lower(part);
    return key;
}

// Takes a share, not a percentage: 0.0834 becomes "8.3 %".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100.0);
    return text;
}

// The book name of a reference ("1 John 3:16-18" -> "1 John").
std::string BookOf(const std::string& reference) {
    // Cutting at the last space keeps names that contain spaces whole. A reference without a space
    // is returned unchanged.
    auto space = reference.rfind(' ');
    return space == std::string::npos ? reference : reference.substr(0, space);
}

}  // namespace

ContentFigures ContentFigures::Measure(const Orvane::Game::Collection& collection,
                                       const Orvane::Bible::BibleCollection& bible, const std::string& language) {
    ContentFigures f;
    // Lower-cased word -> (occurrences written in lower case, all occurrences); a word seldom
    // written in lower case is a name.
    std::unordered_map<std::string, std::pair<int, int>> bibleWords;
    // Each book is entered with 0 uses before the questions are read, so unused books still show
    // up. The map's ordering also makes booksUnused come out sorted by name.
    std::map<std::string, int> bookUses;
    std::string psalms;
    for (std::size_t t = 0; t < bible.Testaments().size(); ++t) {
        const auto& testament = bible.Testaments()[t];
        for (std::size_t b = 0; b < testament.Books().size(); ++b) {
            const auto& book = testament.Books()[b];
            bookUses[book.Name()] = 0;
            // Picks the nineteenth book of the first testament by position, so the name may be in
            // any language. With fewer books psalms stays empty and the share is not computed.
            if (t == 0 && b == 18) psalms = book.Name();
            for (const auto& chapter : book.Chapters())
                for (const auto& verse : chapter.Verses())
                    for (const auto& token : Text::Tokenize(verse)) {
                        auto& counts = bibleWords[token.lower];
                        // Adds 1 only when the token is already in lower case. A word seen ten
                        // times, once in lower case, ends as (1, 10).
                        counts.first += token.word == token.lower;
                        ++counts.second;
                        // try_emplace leaves a word that is already counted alone. A new stem
                        // starts as (1, 1), which makes it known without making it look like a
                        // name.
                        for (const auto& stem : WordForms::JoinedStems(language, token.lower)) bibleWords.try_emplace(stem, 1, 1);
                    }
        }
    }
    f.books = static_cast<int>(bookUses.size());

    std::map<std::string, int> answerUses, wrongUses, seenAsWrong;
    for (const auto& chapter : collection.Chapters()) {
        for (const auto& level : chapter.Levels()) {
            ++f.levels;
            bool hasFact = false;
            std::set<std::string> levelAnswers;
            bool repeats = false;
            for (const auto& base : level.Questions()) {
                auto q = std::dynamic_pointer_cast<Orvane::Game::CommonQuestion>(base);
                // Skipped questions count in no figure, and options.front() further down relies on
                // this check for a non-empty list.
                if (!q || q->Options().empty()) continue;
                ++f.questions;
                // A reference whose book is not in this Bible adds to no book, yet the question
                // still counts in f.questions.
                if (auto it = bookUses.find(BookOf(std::string(q->Image()))); it != bookUses.end()) ++it->second;
                const auto& options = q->Options();
                const bool verse = Blanks(std::string(q->Text())) > 0;
                if (!verse) {
                    ++f.factQuestions;
                    hasFact = true;
                } else {
                    ++f.verseQuestions;
                    // The first option is the right answer and the others are the wrong ones; the
                    // loops below and the guesser depend on that order.
                    const auto& answer = options.front()->Items();
                    for (const auto& part : answer) {
                        int uses = ++answerUses[Lower(part)];
                        // Only a strictly higher count replaces the record, so on a tie the word
                        // that got there first stays.
                        if (uses > f.maxAnswerUses) f.maxAnswerUses = uses, f.mostUsedAnswer = part;
                        // The set lives for one level and ignores case, so a word repeated within
                        // a single question also marks the level. However many repeats there are,
                        // the level counts once.
                        if (!levelAnswers.insert(Lower(part)).second) repeats = true;
                    }
                    for (std::size_t k = 1; k < options.size(); ++k) {
                        const auto& parts = options[k]->Items();
                        // Compares blank by blank, the n-th wrong word with the n-th answer word.
                        // Parts without a counterpart are not counted.
                        for (std::size_t n = 0; n < parts.size() && n < answer.size(); ++n) {
                            const std::string lower = Lower(parts[n]);
                            int uses = ++wrongUses[lower];
                            if (uses > f.maxWrongOptionUses) f.maxWrongOptionUses = uses, f.mostUsedWrongOption = parts[n];
                            ++f.wrongOptions;
                            // Same word class (a name for a name: written alike), same form,
                            // and spelled as the Bible spells it.
                            // A word of several syllables (Vietnamese) is known by each of them.
                            bool known = bibleWords.count(lower) > 0;
                            if (lower.find(' ') != std::string::npos) {
                                known = true;
                                for (const auto& syllable : Text::Tokenize(lower)) known = known && bibleWords.count(syllable.lower);
                            }
                            auto answerCounts = bibleWords.find(Lower(answer[n]));
                            // A name is written in lower case less than half the time: (1, 10)
                            // gives 2 < 10, a name, while (5, 10) gives 10 < 10, not one. An
                            // answer word absent from the Bible is not taken for a name.
                            const bool name = answerCounts != bibleWords.end() &&
                                              answerCounts->second.first * 2 < answerCounts->second.second;
                            // The form check is skipped when the answer is a name; case and
                            // spelling are still compared.
                            const bool fails = Text::CaseOf(parts[n]) != Text::CaseOf(answer[n]) ||
                                               !known ||
                                               (!name && !WordForms::SameForm(language, lower, Lower(answer[n])));
                            if (fails) {
                                ++f.wrongOptionsFailingForm;
                                // Keeps the first five failures as examples, each as reference,
                                // answer and wrong word, such as "John 3:16 love/hope".
                                if (f.formFailureSamples.size() < 5)
                                    f.formFailureSamples.push_back(std::string(q->Image()) + " " + answer[n] + "/" + parts[n]);
                            }
                        }
                    }
                }
                // The guesser picks the option least often seen as a wrong option so far, a
                // tie shared at random.
                int least = INT32_MAX, tied = 0;
                for (const auto& option : options) {
                    // An option not seen before is created with a count of 0, the lowest possible.
                    int seen = seenAsWrong[Key(option->Items())];
                    // A new minimum resets tied to 0, and the next line then counts this option
                    // itself. Counts of 2, 0, 0, 1 end with least 0 and tied 2.
                    if (seen < least) least = seen, tied = 0;
                    tied += seen == least;
                }
                // Adds the expected score instead of drawing at random, so the figure is the same
                // on each run. A right answer sharing the minimum with one other option adds 0.5.
                if (seenAsWrong[Key(options.front()->Items())] == least) f.guesserScore += 1.0 / tied;
                // Must follow the guess: the guesser may know only earlier questions, not the
                // wrong options of this one. Fact questions feed the counts too.
                for (std::size_t k = 1; k < options.size(); ++k) ++seenAsWrong[Key(options[k]->Items())];
            }
            f.levelsWithFact += hasFact;
            f.levelsRepeatingAnswer += repeats;
        }
    }
    // Turns the sum into an average per question; an empty collection skips the division.
    if (f.questions) f.guesserScore /= f.questions;
    for (const auto& [book, uses] : bookUses) {
        if (uses) ++f.booksUsed;
        else f.booksUnused.push_back(book);
    }
    if (f.questions && !psalms.empty()) f.psalmsShare = static_cast<double>(bookUses[psalms]) / f.questions;
    return f;
}

// The list is flat, with dailySize question indexes per day one after another, and a last
// incomplete group is ignored. The repeat and failure counts are added to what the object already
// holds, so a second call would accumulate.
void ContentFigures::MeasureDaily(const std::vector<long long>& indexes) {
    std::set<long long> seen;
    dailyChallenges = static_cast<int>(indexes.size() / dailySize);
    for (int day = 0; day < dailyChallenges; ++day) {
        int beyond = 0, passed = 0;
        for (int k = 0; k < dailySize; ++k) {
            long long index = indexes[static_cast<std::size_t>(day) * dailySize + k];
            // Three consecutive indexes belong to one level: 0, 1 and 2 give level 0, and 3 gives
            // level 1.
            long long level = index / 3;  // from 0
            // seen spans all days, so a question that returns on a later day counts. One that
            // appears three times adds 2.
            if (!seen.insert(index).second) ++dailyRepeats;
            beyond += level >= dailyBeyondLevel;
            // Levels count from 0, so with 5 levels passed, levels 0 to 4 qualify.
            passed += level < ExpectedPassedLevels(day);
        }
        // Both limits are inclusive: a day exactly at dailyBeyondLimit or dailyPassedMinimum is
        // accepted.
        dailyTooFarAhead += beyond > dailyBeyondLimit;
        dailyTooFewPassed += passed < dailyPassedMinimum;
    }
}

std::vector<std::string> ContentFigures::Lines() const {
    std::vector<std::string> lines;
    lines.push_back("fact questions " + std::to_string(factQuestions) + " of " + std::to_string(questions) + " (" +
                    Percent(FactShare()) + "), in " + std::to_string(levelsWithFact) + " of " + std::to_string(levels) +
                    " levels (" + Percent(FactLevelShare()) + ")");
    lines.push_back("verse answers: a word at most " + std::to_string(maxAnswerUses) + " times (" + mostUsedAnswer +
                    "), " + std::to_string(levelsRepeatingAnswer) + " levels repeat an answer; wrong options: a word at most " +
                    std::to_string(maxWrongOptionUses) + " times (" + mostUsedWrongOption + ")");
    std::string unused;
    for (const auto& book : booksUnused) unused += (unused.empty() ? "" : ", ") + book;
    lines.push_back("books used " + std::to_string(booksUsed) + " of " + std::to_string(books) +
                    (unused.empty() ? "" : " (unused: " + unused + ")") + ", Psalms " + Percent(psalmsShare));
    std::string samples;
    for (const auto& s : formFailureSamples) samples += (samples.empty() ? "" : "; ") + s;
    lines.push_back("wrong options failing the word class and form checks " + std::to_string(wrongOptionsFailingForm) +
                    " of " + std::to_string(wrongOptions) + " (" + Percent(FormFailureShare()) + ")" +
                    (samples.empty() ? "" : ", e.g. " + samples));
    lines.push_back("the \"least seen as a wrong option\" guesser scores " + Percent(guesserScore) + " (chance 25.0 %)");
    // The limits are spelled out as words here and in Broken, so a changed constant needs its text
    // changed as well.
    lines.push_back("daily challenges " + std::to_string(dailyChallenges) + ", " + std::to_string(dailyRepeats) +
                    " repeated questions, " + std::to_string(dailyTooFarAhead) + " with more than three beyond level 300, " +
                    std::to_string(dailyTooFewPassed) + " with fewer than seven passed");
    return lines;
}

// Checks each limit independently and returns one sentence per breach, so an empty list means all
// of them hold. A figure equal to its limit passes.
std::vector<std::string> ContentFigures::Broken() const {
    std::vector<std::string> broken;
    if (FactLevelShare() < factLevelsMinimum)
        broken.push_back("fewer than half of the levels hold a fact question (add fact questions to FactsOld.json and FactsNew.json)");
    if (maxAnswerUses > answerLimit)
        broken.push_back("\"" + mostUsedAnswer + "\" is a verse answer " + std::to_string(maxAnswerUses) + " times, more than 3");
    if (levelsRepeatingAnswer) broken.push_back(std::to_string(levelsRepeatingAnswer) + " levels hold one answer twice");
    if (maxWrongOptionUses > wrongOptionLimit)
        broken.push_back("\"" + mostUsedWrongOption + "\" is a wrong option " + std::to_string(maxWrongOptionUses) +
                         " times, more than 8");
    if (booksUsed < books) broken.push_back(std::to_string(books - booksUsed) + " books of the Bible have no question");
    if (psalmsShare > psalmsLimit) broken.push_back("the Psalms hold " + Percent(psalmsShare) + " of the questions, more than 8 %");
    if (FormFailureShare() > formFailureLimit)
        broken.push_back(Percent(FormFailureShare()) + " of the wrong options fail the word class and form checks, more than 2 %");
    // The distance counts in both directions: a score well below chance also shows that the
    // wrong-option counts give something away.
    if (std::fabs(guesserScore - 0.25) > guesserTolerance)
        broken.push_back("the \"least seen as a wrong option\" guesser scores " + Percent(guesserScore) +
                         ", more than 3 points from chance");
    if (dailyRepeats) broken.push_back("the daily challenges repeat " + std::to_string(dailyRepeats) + " questions");
    if (dailyTooFarAhead)
        broken.push_back(std::to_string(dailyTooFarAhead) + " daily challenges hold more than three questions beyond level 300");
    if (dailyTooFewPassed)
        broken.push_back(std::to_string(dailyTooFewPassed) + " daily challenges hold fewer than seven questions a daily player has passed");
    // As many challenges as the collection allows, up to the minimum.
    if (dailyChallenges < std::min(dailyChallengesMinimum, questions / dailySize))
        broken.push_back("the daily challenge index holds " + std::to_string(dailyChallenges) + " challenges, fewer than " +
                         std::to_string(std::min(dailyChallengesMinimum, questions / dailySize)));
    return broken;
}

}  // namespace OrvanePack
