#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bible/BibleCollection.h"
#include "core/content/Collection.h"

namespace OrvanePack {

// The quality figures of one language's quiz content, and the limits they must keep.
// A question without blanks is a fact question; one with blanks a verse question.
struct ContentFigures {
    static constexpr int answerLimit = 3;        // times one word is a verse question's answer
    static constexpr int wrongOptionLimit = 8;   // times one word is a verse question's wrong option
    static constexpr double psalmsLimit = 0.08;  // share of all questions
    static constexpr double factLevelsMinimum = 0.5;
    static constexpr double formFailureLimit = 0.02;  // share of verse questions' wrong options
    static constexpr double guesserTolerance = 0.03;  // around chance, 25 %
    // Daily challenges: ten each, no question twice, at most three beyond level 300, at least
    // seven from levels a daily player has passed (ten when the challenge opens, three a day).
    static constexpr int dailySize = 10;
    static constexpr int dailyBeyondLevel = 300;
    static constexpr int dailyBeyondLimit = 3;
    static constexpr int dailyPassedMinimum = 7;
    static constexpr int dailyChallengesMinimum = 100;
    static int ExpectedPassedLevels(int day) { return 10 + 3 * day; }

    int questions = 0, levels = 0;
    int factQuestions = 0, levelsWithFact = 0;
    int verseQuestions = 0;
    int maxAnswerUses = 0;
    std::string mostUsedAnswer;
    int levelsRepeatingAnswer = 0;
    int maxWrongOptionUses = 0;
    std::string mostUsedWrongOption;
    int booksUsed = 0, books = 0;
    std::vector<std::string> booksUnused;
    double psalmsShare = 0;
    int wrongOptions = 0, wrongOptionsFailingForm = 0;
    std::vector<std::string> formFailureSamples;  // a few, for the report
    double guesserScore = 0;  // share of questions won by picking the option least seen as wrong
    // Daily index file.
    int dailyChallenges = 0, dailyRepeats = 0, dailyTooFarAhead = 0, dailyTooFewPassed = 0;

    static ContentFigures Measure(const Orvane::Game::Collection& collection, const Orvane::Bible::BibleCollection& bible,
                                  const std::string& language);
    void MeasureDaily(const std::vector<long long>& indexes);

    double FactShare() const { return questions ? static_cast<double>(factQuestions) / questions : 0; }
    double FactLevelShare() const { return levels ? static_cast<double>(levelsWithFact) / levels : 0; }
    double FormFailureShare() const { return wrongOptions ? static_cast<double>(wrongOptionsFailingForm) / wrongOptions : 0; }

    // The report lines, and the limits broken (empty when all hold).
    std::vector<std::string> Lines() const;
    std::vector<std::string> Broken() const;
};

}  // namespace OrvanePack
