/*
 * Moves a board after a level result or a step of absence. Both cases copy the entries into
 * ranking slots, settle the player's place by lifting competitors over the player, and then let
 * the competitors drift within bounds taken from the player's score. Values change only in the
 * slots until Apply writes them back and reorders the entries. Each re-ranking can shift the
 * player, so the player's place is looked up again after it.
 */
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

// Climb ranges by rank band (10-29, 30-99, 100-499, 500+) and grade D to S.
constexpr std::array<std::array<std::pair<int, int>, 5>, 4> climbRanges = {{
    {{{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 5}}},
    {{{2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}}},
    {{{3, 5}, {4, 7}, {6, 9}, {9, 12}, {12, 15}}},
    {{{5, 7}, {7, 9}, {9, 12}, {12, 15}, {15, 20}}},
}};

// Every competitor at ranks from..to (inclusive) gets value.
void RaiseRange(std::vector<FakeScoreRanking::Slot>& slots, int from, int to, int value) {
    // The range is cut to the board, and from above to changes nothing, which callers use when
    // there is nothing to lift.
    for (int rank = std::max(from, 1); rank <= to && rank <= static_cast<int>(slots.size()); ++rank)
        if (!slots[rank - 1].local) slots[rank - 1].value = value;
}

}  // namespace

// The top nine and the lowest grade have no cap. Otherwise rank and grade pick a range: rank 120
// with grade 3 draws 6 to 9 places.
int FakeScoreUpdater::GetTargetRankUp(int rank, const Rating::RatingScore& score) {
    const int grade = static_cast<int>(score.RatingLevel());
    if (rank < 10 || grade == 0) return -1;
    const int band = rank < 30 ? 0 : rank < 100 ? 1 : rank < 500 ? 2 : 3;
    // Replaces the table's first range: one place in about four of five cases, otherwise none.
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
    // A leader more than 150 points ahead does not fall.
    if (rank == 1 && offset > 150) return 0;
    // Ranks 1 to 10 fall one to three places with equal weight; a distance above 10 adds the
    // chance to stay.
    std::vector<std::pair<int, float>> weights = {{1, 0.28f}, {2, 0.28f}, {3, 0.28f}};
    if (offset > 10) weights.emplace_back(0, 0.16f);
    return GameFramework::MathUtility::GetRandomValueWithWeight(weights);
}

int FakeScoreUpdater::GetScoreInterval(int rank) { return R::Draw(20, 60); }

// Both moves work on the ranking's slots, where rank = place + 1, and move the entries once.
void FakeScoreUpdater::Update(std::vector<ScoreInfo>& scoreInfos, const Rating::RatingScore& score) {
    const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    if (local == nullptr) return;
    const int s = score.TotalScore();
    // Value and rank are copied now, because Apply later moves the entries under this pointer.
    const int oldValue = local->value;
    const int oldRank = local->rank;
    const int cap = GetTargetRankUp(oldRank, score);

    FakeScoreRanking ranking(scoreInfos);
    auto& slots = ranking.Slots();
    for (auto& slot : slots)
        if (slot.player) slot.value = std::max(0, oldValue + s);
    ranking.Rank();
    // A result without points only re-ranks the board; the competitors do not drift.
    if (s < 1) return ranking.Apply();

    const int count = static_cast<int>(slots.size());
    int place = ranking.PlayerPlace();
    if (cap != -1) {
        const int target = R::Clamp(oldRank - cap, 1, count);
        // Holds back a climb beyond the cap. From rank 120 with cap 7 the target is 113; if the
        // points alone lead to rank 101, the competitors at 102 to 113 get one point more than the
        // player, who so lands on 113. After a smaller climb the range is empty.
        RaiseRange(slots, place + 2, target, slots[place].value + 1);
        ranking.Rank();
        place = ranking.PlayerPlace();
    }

    const int pRank = place + 1;
    const int pValue = slots[place].value;
    // Goes from the bottom up, because the gap rule at the end needs the final value of the place
    // below. Ranks here are those before the drift.
    for (int i = count - 1; i >= 0; --i) {
        auto& slot = slots[i];
        if (slot.local) continue;
        const int rank = i + 1;
        if (rank > oldRank) {
            // Those below the player's old rank gain at most 35 points and do not pass the old
            // score.
            slot.value += R::Draw(0, std::min(oldValue - slot.value, 35));
        } else if (rank > pRank) {
            // Those the player has just passed may reach the new score but not exceed it, and a
            // tie goes to the player.
            slot.value += R::Draw(0, std::min(pValue - slot.value, 35));
        } else if (rank < pRank) {
            // Far above the player the upper bound can fall below 10: Draw then gives the upper bound.
            const int d = pRank - rank;
            // Example for 4 places above: with the player at 200 and the competitor at 203, the
            // draw is 0 to 6, so the lead stays below 10. From 10 places on, the gain starts at 10
            // and the lead limit is 35. The upper bound is never negative, so nobody loses points
            // here.
            slot.value += R::Draw(d < 10 ? 0 : 10, std::max(0, (d < 10 ? 10 : 35) + pValue - slot.value - 1));
        }
        // When the player started at rank 21 or lower, the top eight are spread out, each at least
        // 20 points above the place below. The last slot has no neighbour to measure from.
        if (oldRank >= 21 && i != count - 1 && rank <= 8)
            slot.value = std::max(slot.value, slots[i + 1].value + GetScoreInterval(rank));
    }
    ranking.Rank();
    ranking.Apply();
}

void FakeScoreUpdater::AutoUpdate(std::vector<ScoreInfo>& scoreInfos) {
    const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos);
    if (local == nullptr) return;
    const ScoreInfo* second = nullptr;
    for (const auto& info : scoreInfos)
        if (info.rank == 2) second = &info;
    // Without a second entry the distance counts as 0.
    const int offset = second != nullptr ? std::abs(local->value - second->value) : 0;
    const int fall = GetTargetRankDown(*local, offset);
    const int localRank = local->rank;

    // The slots take the order of the list and are not ranked first here, so the list must arrive
    // ordered by rank for rank - 1 to be the right index.
    FakeScoreRanking ranking(scoreInfos);
    auto& slots = ranking.Slots();
    const int count = static_cast<int>(slots.size());
    const int target = R::Clamp(localRank + fall, 1, count);
    int place = ranking.PlayerPlace();
    if (target != localRank) {
        // Example: a fall of 8 from rank 300 lifts ranks 301 to 308 one point above the player,
        // who ends at 308. Nothing is lifted when the fall is 0.
        RaiseRange(slots, localRank + 1, target, slots[place].value + 1);
        ranking.Rank();
        place = ranking.PlayerPlace();
    }

    const int pRank = place + 1;
    const int pValue = slots[place].value;
    for (int i = count - 1; i >= 0; --i) {
        auto& slot = slots[i];
        if (slot.local) continue;
        const int rank = i + 1;
        if (rank > pRank) {
            // A runner-up more than 150 points behind catches up by 70 to 150, which is still too
            // little to pass the player.
            if (rank == 2 && pRank == 1 && std::abs(pValue - slot.value) > 150) slot.value += R::Draw(70, 150);
            else slot.value += R::Draw(0, std::min(pValue - slot.value, 35));
        } else if (rank < pRank) {
            // Inverted bounds (a lead beyond what the gap allows) give the upper bound alone.
            const int d = pRank - rank;
            // The top nine may lead by up to 100 points per place: at rank 9, with the player at
            // 12, the limit is 300 and the lead stays below it.
            const int base = rank <= 9 ? d * 100 : (d < 10 ? 10 : 35);
            slot.value += R::Draw(d < 10 ? 0 : 10, std::max(0, base + pValue - slot.value - 1));
        }
    }
    ranking.Rank();
    ranking.Apply();
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
