#pragma once

#include <vector>

#include "strategy/leaderboard/ScoreInfo.h"
#include "strategy/rating/RatingScore.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// Moves a simulated board: the player's level results and the drift while away.
class FakeScoreUpdater {
public:
    // Adds a level result to the player and moves the competitors; the board ends ranked.
    static void Update(std::vector<ScoreInfo>& scoreInfos, const Rating::RatingScore& score);
    // One drift step of absence; the board ends ranked.
    static void AutoUpdate(std::vector<ScoreInfo>& scoreInfos);

    // Places the player may climb with this result from `rank`; -1 for no cap.
    static int GetTargetRankUp(int rank, const Rating::RatingScore& score);
    // Places the player falls in one absence step; `offset` is the distance to second place.
    static int GetTargetRankDown(const ScoreInfo& scoreInfo, int offset);
    // The least gap kept between neighbours in the top places.
    static int GetScoreInterval(int rank);
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
