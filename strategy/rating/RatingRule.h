#pragma once

#include <array>

#include "strategy/rating/RatingLevel.h"

namespace Orvane::Strategy::Rating {

class RatingScore;

// How a level end is scored and graded.
class RatingRule {
public:
    static constexpr int fullBasicScore = 10;
    static constexpr int fullItemScore = 5;
    static constexpr int fullOneTimeScore = 10;
    static constexpr int fullTimeScore = 10;
    static constexpr int fullWinningStreakScore = 20;

    // A lost level scores 0; a completed one 10 plus its bonuses (11 to 55).
    static RatingScore GetRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime,
                                      int winningStreakCount);
    static RatingLevel GetRatingLevel(int score);
    // The minimum total shown for a grade: D 10, C 15, B 20, A 25, S 35; F needs 0.
    static int GetRatingLevelNeedScore(RatingLevel level);

private:
    static constexpr std::array<int, 5> ratingLevelNeedScores = {10, 15, 20, 25, 35};
};

}  // namespace Orvane::Strategy::Rating
