#pragma once

#include <optional>

#include "framework/localization/Language.h"
#include "records/RatingData.h"
#include "strategy/rating/RatingScore.h"

namespace Orvane::Strategy::Rating {

// Scores level ends and keeps the best score per language and level.
class RatingManager {
public:
    Storage::StorageDatas::UserDatas::RatingData& Data();

    // The score of a level end, with the current winning streak.
    RatingScore CalculateRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime);
    // Keeps the total when it beats the level's best (or the level has none); the score
    // becomes the last one in every case.
    void SetRatingScore(GameFramework::Localization::Language language, int levelIndex, const RatingScore& score);

    // Empty until the first scored level end.
    const std::optional<RatingScore>& LastRatingScore() const { return lastRatingScore; }

private:
    std::optional<RatingScore> lastRatingScore;
};

}  // namespace Orvane::Strategy::Rating
