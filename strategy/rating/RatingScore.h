/*
 * Holds the parts of a score and derives the total, the grade and the breakdown's denominators at
 * each call, so none of them goes stale after a setter. RatingRule fills the parts and grades the
 * total; its header only forward-declares RatingScore, which lets this one include it.
 */
#pragma once

#include <algorithm>

#include "strategy/rating/RatingLevel.h"
#include "strategy/rating/RatingRule.h"

namespace Orvane::Strategy::Rating {

// The score of one level end, in five parts.
class RatingScore {
public:
    int BasicScore() const { return basicScore; }
    void SetBasicScore(int value) { basicScore = value; }
    int ItemScore() const { return itemScore; }
    void SetItemScore(int value) { itemScore = value; }
    int OneTimeScore() const { return oneTimeScore; }
    void SetOneTimeScore(int value) { oneTimeScore = value; }
    int TimeScore() const { return timeScore; }
    void SetTimeScore(int value) { timeScore = value; }
    int WinningStreakScore() const { return winningStreakScore; }
    void SetWinningStreakScore(int value) { winningStreakScore = value; }

    int TotalScore() const { return basicScore + itemScore + oneTimeScore + timeScore + winningStreakScore; }
    // The return type is qualified because inside the class the plain name RatingLevel means this
    // method.
    Rating::RatingLevel RatingLevel() const { return RatingRule::GetRatingLevel(TotalScore()); }

    // The denominators of the breakdown.
    int FullBasicScore() const { return std::max(RatingRule::fullBasicScore, basicScore); }
    // The setters do not limit a part, so the denominator grows with it: an item part of 8 gives
    // 8, not 5.
    int FullItemScore() const { return std::max(RatingRule::fullItemScore, itemScore); }
    int FullOneTimeScore() const { return std::max(RatingRule::fullOneTimeScore, oneTimeScore); }
    int FullTimeScore() const { return std::max(RatingRule::fullTimeScore, timeScore); }
    int FullWinningStreakScore() const { return std::max(RatingRule::fullWinningStreakScore, winningStreakScore); }

private:
    // With every part at 0 a fresh score totals 0 and grades as F, which is what GetRatingScore
    // returns for a level not completed.
    int basicScore = 0;
    int itemScore = 0;
    int oneTimeScore = 0;
    int timeScore = 0;
    int winningStreakScore = 0;
};

}  // namespace Orvane::Strategy::Rating
