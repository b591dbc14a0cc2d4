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
    infos.reserve(UserCount);

    FakeIdSet ids;
    std::array<int, UserCount + 1> byRank;
    byRank.fill(-1);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        ids.Add(infos[i].id);
        const int rank = infos[i].rank;
        if (rank >= 1 && rank <= UserCount && byRank[rank] < 0) byRank[rank] = static_cast<int>(i);
    }
    const ScoreInfo& local = *FakeScoreUtility::GetLocalUserScoreInfo(infos);
    const int localRank = std::clamp(local.rank, 1, UserCount);
    const int localValue = local.value;
    byRank[localRank] = static_cast<int>(&local - infos.data());

    auto create = [&](int rank, int lower, int upper) {
        const int value = CompetitorScore(rank, lower, upper);
        // Positions 1 to 24 of the competitor icons (every type but China): Denmark ... Spain.
        const int iconType = Engine::Random::Range(1, 25) + 1;
        std::string id = FakeIdCreator::Create(ids);
        ids.Add(id);
        std::string name = names.Get(id);
        byRank[rank] = static_cast<int>(infos.size());
        infos.emplace_back(std::move(id), std::move(name), rank, value, icons.Get(iconType));
    };

    int current = 0;
    for (int rank = localRank; rank <= UserCount; ++rank) {
        if (byRank[rank] < 0) create(rank, std::max(0, current - 35), current);
        current = infos[byRank[rank]].value;
    }
    for (int rank = localRank; rank >= 1; --rank) {
        if (byRank[rank] < 0) {
            const int top = byRank[3] >= 0 ? infos[byRank[3]].value : 45;
            create(rank, current, std::max(current, std::min(top, localValue + 10)));
        }
        current = infos[byRank[rank]].value;
    }

    std::vector<ScoreInfo> ordered;
    ordered.reserve(infos.size());
    for (int rank = 1; rank <= UserCount; ++rank)
        if (byRank[rank] >= 0) ordered.push_back(std::move(infos[byRank[rank]]));
    FakeScoreUtility::UpdateRank(ordered);
    return ordered;
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
