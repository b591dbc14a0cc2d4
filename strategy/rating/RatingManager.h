#pragma once

#include <optional>

#include "framework/localization/Language.h"
#include "strategy/rating/RatingScore.h"

namespace Orvane::Strategy::Rating {

// Scores level ends and keeps the best score per language and level.
class RatingManager {
public:
    // The rating feature fills this: the score from the rules and the winning streak.
    RatingScore CalculateRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime) { return {}; }
    // The rating feature fills this: keeps the best total; for now only the last score.
    void SetRatingScore(GameFramework::Localization::Language language, int levelIndex, const RatingScore& score) { lastRatingScore = score; }

    // Empty until the first scored level end.
    const std::optional<RatingScore>& LastRatingScore() const { return lastRatingScore; }

private:
    std::optional<RatingScore> lastRatingScore;
};

}  // namespace Orvane::Strategy::Rating
