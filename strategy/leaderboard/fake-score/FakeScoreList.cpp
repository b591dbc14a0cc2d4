/*
 * Fills the base class's fields from the simulated board that the strategy's leaderboard manager
 * holds for one language. Everything happens in a single call, so the routine ends without
 * waiting.
 */
#include "strategy/leaderboard/fake-score/FakeScoreList.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "strategy/StrategyManager.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

Engine::Routine FakeScoreList::LoadScoreInfos() {
    Load();
    co_return;
}

void FakeScoreList::Load() {
    auto* strategy = SystemManager::Strategy();
    // Without a strategy the fields keep what an earlier load put there.
    if (strategy == nullptr) return;
    auto& manager = strategy->Leaderboard();
    scoreInfos = manager.LoadFakeLanguageDatas(language).scoreInfos;
    std::stable_sort(scoreInfos.begin(), scoreInfos.end(), [](const ScoreInfo& a, const ScoreInfo& b) { return a.rank < b.rank; });
    localUserScoreInfo.reset();
    if (const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos)) localUserScoreInfo = *local;
    ScoreInfo previous;
    // Cleared before the lookup, so that a failed one does not leave the entry of an earlier load.
    previousLocalUserScoreInfo.reset();
    if (manager.TryGetPreviousLocalUserInfo(previous)) previousLocalUserScoreInfo = previous;
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
