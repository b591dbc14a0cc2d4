#include "strategy/leaderboard/fake-score/FakeScoreGenerator.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Random.h"
#include "strategy/leaderboard/fake-score/FakeIdCreator.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {
namespace {

constexpr int UserCount = FakeScoreUtility::scoreListUserCount;

int CompetitorScore(int rank, int lower, int upper) {
    using R = FakeScoreRandom;
    if (rank <= 979) return R::Draw(R::Clamp(36, lower, upper), upper);
    if (rank <= 994) return R::Draw(R::Clamp(11, lower, upper), R::Clamp(35, lower, upper));
    if (rank <= 997) {
        const bool low = Engine::Random::Value() < 0.5f;
        return low && lower <= 0 ? 0 : FakeScoreUtility::minLevelScore;
    }
    return 0;
}

}  // namespace

int FakeScoreRandom::Draw(int lo, int hi) {
    if (lo >= hi) return hi;
    return Engine::Random::Range(lo, hi + 1);
}

std::vector<ScoreInfo> FakeScoreGenerator::Generate(std::vector<ScoreInfo> infos, GameFramework::Localization::Language language) {
    const FakeUserNames names(language);
    const FakeIconDownloaders icons;
    const std::string localId(FakeScoreUtility::localUserId);

    if (infos.empty() || FakeScoreUtility::GetLocalUserScoreInfo(infos) == nullptr) {
        if (!infos.empty()) Engine::Log::Warning("Leaderboard without the player's entry; generating a fresh board");
        infos.clear();
        infos.emplace_back(localId, names.Get(localId), UserCount, 0, icons.Get(static_cast<int>(FakeIconType::Local)));
    }

    // The board by place: board[rank - 1]; stored entries go to their ranks, the player first.
    std::vector<ScoreInfo> board(UserCount);
    std::array<bool, UserCount + 1> filled{};
    FakeIdSet ids;
    ScoreInfo& stored = *FakeScoreUtility::GetLocalUserScoreInfo(infos);
    const int localRank = std::clamp(stored.rank, 1, UserCount);
    const int localValue = stored.value;
    board[localRank - 1] = std::move(stored);
    board[localRank - 1].rank = localRank;
    filled[localRank] = true;
    ids.Add(localId);
    for (auto& info : infos) {
        if (info.id.empty() || info.id == localId) continue;
        const int rank = info.rank;
        if (rank < 1 || rank > UserCount || filled[rank]) continue;
        ids.Add(info.id);
        board[rank - 1] = std::move(info);
        filled[rank] = true;
    }

    auto create = [&](int rank, int lower, int upper) {
        ScoreInfo& info = board[rank - 1];
        info.value = CompetitorScore(rank, lower, upper);
        // Positions 1 to 24 of the competitor icons (every type but China): Denmark ... Spain.
        const int position = 1 + FakeIdCreator::CreateAndAdd(ids, info.id, 24);
        info.iconDownloader = icons.Get(position + 1);
        info.userName = names.Get(info.id);
        info.rank = rank;
        filled[rank] = true;
    };

    int current = 0;
    for (int rank = localRank; rank <= UserCount; ++rank) {
        if (!filled[rank]) create(rank, std::max(0, current - 35), current);
        current = board[rank - 1].value;
    }
    for (int rank = localRank; rank >= 1; --rank) {
        if (!filled[rank]) {
            const int top = filled[3] ? board[2].value : 45;
            create(rank, current, std::max(current, std::min(top, localValue + 10)));
        }
        current = board[rank - 1].value;
    }
    FakeScoreUtility::UpdateRank(board);
    return board;
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
