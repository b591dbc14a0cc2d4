#pragma once

#include "strategy/rating/RatingScore.h"

namespace Orvane::Strategy::Leaderboard {

// The weekly boards and the online leaderboard counts.
class LeaderboardManager {
public:
    // The leaderboard feature fills these: its clock subscriptions and the streak counts.
    void Initialize() {}
    void AddWinningStreak() {}
    void ResetWinningStreak() {}
    // The leaderboard feature fills this: a new normal level passed for the first time.
    void AddLevelPassed() {}
    // The leaderboard feature fills this: a scored end of a new normal level.
    void AddRating(const Rating::RatingScore& score) {}
};

}  // namespace Orvane::Strategy::Leaderboard
