#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/QuestionMaker.h"
#include "tools/level-builder/WordLists.h"

namespace Orvane::Tools {

// Builds the question list of a language: hand-written questions first, then the
// well-known passages in list order, then verse questions from the whole Bible ordered from
// easy to hard, three to a level.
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
                                                          const Settings& settings, std::string& error);

    // The plain level table: a header row, then one row per question (level number from 1,
    // three questions a level), fields quoted where the table needs it.
    static std::string WriteTable(const std::vector<QuizQuestion>& questions);

    // Daily challenge indexes: `challenges` runs of ten question indexes, each run taking one
    // question from each tenth of the collection, so every run spans it from easy to hard.
    static std::vector<int> DailyIndexes(int questionCount, int challenges, std::uint64_t seed);
};

}  // namespace Orvane::Tools
