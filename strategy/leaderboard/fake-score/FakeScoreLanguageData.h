#pragma once

#include <optional>
#include <vector>

#include "strategy/leaderboard/ScoreInfo.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// One simulated board in memory.
struct FakeScoreLanguageData {
    // The player's entry before the last absence refresh; cleared by the next level result.
    std::optional<ScoreInfo> previousRefreshInfo;
    // The board ordered by rank, 999 entries when complete.
    std::vector<ScoreInfo> scoreInfos;

    FakeScoreLanguageData Clone() const { return *this; }
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
