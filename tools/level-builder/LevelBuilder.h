#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/QuestionMaker.h"
#include "tools/level-builder/WordLists.h"

namespace Orvane::Tools {

// Builds the question list of a language: hand-written questions first; then three to a
// level the well-known passages in list order and verse questions from every book of the
// Bible ordered from easy to hard, with the fact questions spread evenly through the levels.
class LevelBuilder {
public:
    struct Settings {
        int levelCount = 1200;
        std::uint64_t seed = 1;
    };

    // Reads hand-written questions: a JSON array of {"source", "text", "options"}, where the
    // first option is the answer and an option is a text (one part) or an array of parts.
    static std::optional<std::vector<QuizQuestion>> ParseHandWritten(const std::string& json, std::string& error);

    // Problems of one question against a Bible: option count, distinct options, parts per
    // option, reference. Empty when the question is sound.
    static std::vector<std::string> Check(const QuizQuestion& question, const BibleText& bible);

    static std::optional<std::vector<QuizQuestion>> Build(const BibleText& bible, const WordLists& lists,
                                                          const std::vector<QuizQuestion>& handWritten,
                                                          const std::vector<QuizQuestion>& facts,
                                                          const Settings& settings, std::string& error);

    // Draws every verse question's three wrong options from its pools, in play order: no word
    // a wrong option more than eight times, and the answer of a one-blank question seen as a
    // wrong option about as often as its wrong options were (so that picking the option least
    // seen as wrong wins no more than chance).
    // With `spareLaterAnswers`, words that are the answer of a later question are offered only
    // where no other option fits as well (a language of few words would otherwise show its
    // answers as wrong options before far more often than other words, which a guesser notices).
    static void AssignWrongOptions(std::vector<QuizQuestion>& questions, bool spareLaterAnswers = false);

    // Position of the Psalms in books, -1 when the Bible has no such book.
    static int PsalmsBook(const BibleText& bible);

    // The plain level table: a header row, then one row per question (level number from 1,
    // three questions a level), fields quoted where the table needs it.
    static std::string WriteTable(const std::vector<QuizQuestion>& questions);

    // Daily challenge indexes, ten per challenge, no question twice: challenge d draws seven
    // questions from the levels a player has passed by then (of the first 300 levels), one
    // from the levels just ahead and two from the nearest levels beyond 300; as many
    // challenges as the collection allows.
    struct DailyPlan {
        static constexpr int kPerChallenge = 10;
        static constexpr int kPassedPerChallenge = 7;
        static constexpr int kBeyondPerChallenge = 2;
        static constexpr int kLastEasyLevel = 300;
        static constexpr int kAheadLevels = 30;
        // The challenge opens after ten levels; a daily player passes about three a day.
        static constexpr int ExpectedPassedLevels(int day) { return 10 + 3 * day; }
    };
    static std::vector<int> DailyIndexes(int questionCount, std::uint64_t seed);
};

}  // namespace Orvane::Tools
