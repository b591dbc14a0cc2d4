/*
 * Turns the facts of a level end into points, and a point total into a grade, without any state of
 * its own. Grading takes its limits for C to S from the same table that GetRatingLevelNeedScore
 * reads.
 */
#include "strategy/rating/RatingRule.h"

#include <algorithm>
#include <cmath>

#include "strategy/rating/RatingScore.h"

namespace Orvane::Strategy::Rating {

RatingScore RatingRule::GetRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime,
                                       int winningStreakCount) {
    RatingScore score;
    if (!levelCompleted) return score;
    score.SetBasicScore(fullBasicScore);
    score.SetItemScore(itemUsed ? 0 : fullItemScore);
    score.SetOneTimeScore(oneTimePass ? fullOneTimeScore : 0);
    // Each started 5 s beyond 25 s costs a point, down to 1.
    float lost = std::ceil((totalTime - 25.0f) / 5.0f);
    // At 32 s, 7 / 5 = 1.4 rounds up to 2 lost points and leaves 8; at 20 s the loss is -1 and the
    // upper bound holds the result at 10.
    float time = std::clamp(static_cast<float>(fullTimeScore) - lost, 1.0f, static_cast<float>(fullTimeScore));
    // A NaN time passes through clamp as NaN, and converting that to int is undefined, so it
    // scores 1 instead.
    score.SetTimeScore(std::isnan(time) ? 1 : static_cast<int>(time));
    score.SetWinningStreakScore(std::clamp(winningStreakCount, 0, fullWinningStreakScore));
    return score;
}

RatingLevel RatingRule::GetRatingLevel(int score) {
    // The order must stay highest first, since the first limit met decides: 27 misses 35 but meets
    // 25, an A.
    for (auto level : {RatingLevel::S, RatingLevel::A, RatingLevel::B, RatingLevel::C})
        if (score >= GetRatingLevelNeedScore(level)) return level;
    // Any positive total is a D, though the table shows 10 (a completed level scores 11 or more).
    return score >= 1 ? RatingLevel::D : RatingLevel::F;
}

int RatingRule::GetRatingLevelNeedScore(RatingLevel level) {
    // The table starts at D, so F gives index -1 and needs 0.
    int index = static_cast<int>(level) - 1;
    if (index < 0 || index >= static_cast<int>(ratingLevelNeedScores.size())) return 0;
    return ratingLevelNeedScores[static_cast<std::size_t>(index)];
}

}  // namespace Orvane::Strategy::Rating
