#pragma once

#include <optional>
#include <utility>

#include "core/content/Collection.h"
#include "framework/tools/DateTime.h"
#include "records/DailyChallengeData.h"

namespace Orvane::Strategy::DailyChallenge {

// The monthly calendar and today's challenge.
class DailyChallengeManager {
public:
    // The daily challenge feature fills this (it follows the strategy clock).
    void Initialize() {}

    // Today's challenge and its level: the stored challenge (the one kept at its loss when
    // `recovery`), its question indexes mapped to the current language's questions. Picking
    // new questions when none is stored is left to the daily challenge feature. Indexes with
    // no question are dropped from the stored challenge and its position follows them; a
    // challenge left with no question is discarded (an empty level comes back).
    std::pair<ChallengeInfo, ::Orvane::Game::Level> GetTodayChallenge(bool recovery);
    // Keeps the stored challenge for a recovery and clears it.
    void ChallengeFail();
    // The recovery screen's give-up in a daily challenge; the challenge keeps its state.
    void Fail() {}
    // Marks the day of `time` (the strategy clock) completed; gift boxes within the count of
    // completed days become collectable. Nothing when `time` is in another month.
    void CompleteChallenge(const System::DateTime& time);

private:
    std::optional<ChallengeInfo> challengeInfoCache;
};

}  // namespace Orvane::Strategy::DailyChallenge
