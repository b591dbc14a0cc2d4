#include "strategy/leaderboard/fake-score/FakeScoreUpdater.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/Random.h"
#include "framework/utility/MathUtility.h"
#include "strategy/leaderboard/fake-score/FakeScoreGenerator.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {
namespace {

using R = FakeScoreRandom;

// Grade of a total: F, D, C, B, A, S as 0 to 5.
int Grade(int total) {
    if (total >= 35) return 5;
    if (total >= 25) return 4;
    if (total >= 20) return 3;
    if (total >= 15) return 2;
    if (total >= 1) return 1;
    return 0;
}

// Climb ranges by rank band (10-29, 30-99, 100-499, 500+) and grade D to S.
constexpr std::array<std::array<std::pair<int, int>, 5>, 4> climbRanges = {{
    {{{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 5}}},
    {{{2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}}},
    {{{3, 5}, {4, 7}, {6, 9}, {9, 12}, {12, 15}}},
    {{{5, 7}, {7, 9}, {9, 12}, {12, 15}, {15, 20}}},
}};

// Every competitor at ranks from..to (inclusive) gets value.
void RaiseRange(std::vector<ScoreInfo>& scoreInfos, int from, int to, int value) {
    for (auto& info : scoreInfos)
        if (!FakeScoreUtility::IsLocalUserScoreInfo(info) && info.rank >= from && info.rank <= to) info.value = value;
}

}  // namespace

int FakeScoreUpdater::GetTargetRankUp(int rank, const Rating::RatingScore& score) {
    const int grade = Grade(score.TotalScore());
    if (rank < 10 || grade == 0) return -1;
    const int band = rank < 30 ? 0 : rank < 100 ? 1 : rank < 500 ? 2 : 3;
    if (band == 0 && grade == 1) return Engine::Random::Value() < 0.2f ? 0 : 1;
    const auto [lo, hi] = climbRanges[band][grade - 1];
    return R::Draw(lo, hi);
}

int FakeScoreUpdater::GetTargetRankDown(const ScoreInfo& scoreInfo, int offset) {
    const int rank = scoreInfo.rank;
    if (rank >= 1000) return 0;
    if (rank > 500) return R::Draw(8, 15);
    if (rank > 100) return R::Draw(5, 12);
    if (rank > 10) return R::Draw(2, 5);
    if (rank < 1) return 0;
    if (rank == 1 && offset > 150) return 0;
    std::vector<std::pair<int, float>> weights = {{1, 0.28f}, {2, 0.28f}, {3, 0.28f}};
    if (offset > 10) weights.emplace_back(0, 0.16f);
    return GameFramework::MathUtility::GetRandomValueWithWeight(weights);
}

int FakeScoreUpdater::GetScoreInterval(int rank) { return R::Draw(20, 60); }

void FakeScoreUpdater::Update(std::vector<ScoreInfo>& scoreInfos, const Rating::RatingScore& score) {
    ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    if (local == nullptr) return;
    const int s = score.TotalScore();
    const int oldValue = local->value;
    const int oldRank = local->rank;
    const int cap = GetTargetRankUp(oldRank, score);

    local->value = std::max(0, oldValue + s);
    FakeScoreUtility::UpdateRank(scoreInfos);
    if (s < 1) return;

    local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    if (cap != -1) {
        const int target = R::Clamp(oldRank - cap, 1, static_cast<int>(scoreInfos.size()));
        RaiseRange(scoreInfos, local->rank + 1, target, local->value + 1);
        FakeScoreUtility::UpdateRank(scoreInfos);
        local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    }

    const int pRank = local->rank;
    const int pValue = local->value;
    for (int i = static_cast<int>(scoreInfos.size()) - 1; i >= 0; --i) {
        ScoreInfo& info = scoreInfos[i];
        if (FakeScoreUtility::IsLocalUserScoreInfo(info)) continue;
        const int rank = info.rank;
        if (rank > oldRank) {
            info.value += R::Draw(0, std::min(oldValue - info.value, 35));
        } else if (rank > pRank) {
            info.value += R::Draw(0, std::min(pValue - info.value, 35));
        } else if (rank < pRank) {
            const int d = pRank - rank;
            info.value += R::Draw(d < 10 ? 0 : 10, std::max(0, (d < 10 ? 10 : 35) + pValue - info.value - 1));
        }
        const bool last = i == static_cast<int>(scoreInfos.size()) - 1;
        if (oldRank >= 21 && !last && rank <= 8) {
            const int c = GetScoreInterval(rank);
            info.value = std::max(info.value, scoreInfos[i + 1].value + c);
        }
    }
    FakeScoreUtility::UpdateRank(scoreInfos);
}

void FakeScoreUpdater::AutoUpdate(std::vector<ScoreInfo>& scoreInfos) {
    ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    if (local == nullptr) return;
    const ScoreInfo* second = nullptr;
    for (const auto& info : scoreInfos)
        if (info.rank == 2) second = &info;
    const int offset = second != nullptr ? std::abs(local->value - second->value) : 0;

    const int fall = GetTargetRankDown(*local, offset);
    const int target = R::Clamp(local->rank + fall, 1, static_cast<int>(scoreInfos.size()));
    if (target != local->rank) {
        RaiseRange(scoreInfos, local->rank + 1, target, local->value + 1);
        FakeScoreUtility::UpdateRank(scoreInfos);
        local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    }

    const int pRank = local->rank;
    const int pValue = local->value;
    for (int i = static_cast<int>(scoreInfos.size()) - 1; i >= 0; --i) {
        ScoreInfo& info = scoreInfos[i];
        if (FakeScoreUtility::IsLocalUserScoreInfo(info)) continue;
        const int rank = info.rank;
        if (rank > pRank) {
            if (rank == 2 && pRank == 1 && std::abs(pValue - info.value) > 150) info.value += R::Draw(70, 150);
            else info.value += R::Draw(0, std::min(pValue - info.value, 35));
        } else if (rank < pRank) {
            const int d = pRank - rank;
            const int base = rank <= 9 ? d * 100 : (d < 10 ? 10 : 35);
            info.value += R::Draw(d < 10 ? 0 : 10, std::max(0, base + pValue - info.value - 1));
        }
    }
    FakeScoreUtility::UpdateRank(scoreInfos);
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
