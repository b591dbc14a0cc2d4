/*
 * Gathers the inputs of a score, hands them to RatingRule and keeps the best totals in the user's
 * stored data. Calculating stores nothing; the result counts only once it is passed to
 * SetRatingScore.
 */
#include "strategy/rating/RatingManager.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::Rating {

Storage::StorageDatas::UserDatas::RatingData& RatingManager::Data() { return SystemManager::Storage()->UserData().Rating(); }

RatingScore RatingManager::CalculateRatingScore(bool levelCompleted, bool itemUsed, bool oneTimePass, float totalTime) {
    auto* strategy = SystemManager::Strategy();
    // Without a strategy object the streak is 0, which costs only the streak bonus.
    int streak = strategy ? strategy->WinningStreak().CurrentInfo().winningStreakCount : 0;
    return RatingRule::GetRatingScore(levelCompleted, itemUsed, oneTimePass, totalTime, streak);
}

void RatingManager::SetRatingScore(GameFramework::Localization::Language language, int levelIndex, const RatingScore& score) {
    auto& levels = Data().RatingDatas()[language];
    auto found = levels.find(levelIndex);
    // An equal total writes nothing: with 30 stored, 28 or 30 leaves it and 31 replaces it.
    if (found == levels.end() || found->second < score.TotalScore()) levels[levelIndex] = score.TotalScore();
    lastRatingScore = score;
}

}  // namespace Orvane::Strategy::Rating
