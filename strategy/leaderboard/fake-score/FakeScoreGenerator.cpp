/*
 * Builds a full board around the entries it is given. The player's entry is ensured first, kept
 * entries claim the places of their ranks, and the gaps are filled outward from the player, first
 * down and then up, so that each new value can lean on its neighbour's. The places are then sorted
 * by value, and only after that are ids, names and icons turned into entries.
 */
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

// The rank picks the score band, and lower and upper keep the value in line with the neighbours.
// At rank 500 with bounds 20 and 50 the draw is 36 to 50; with bounds 0 and 10 both ends become
// 10.
int CompetitorScore(int rank, int lower, int upper) {
    using R = FakeScoreRandom;
    if (rank <= 979) return R::Draw(R::Clamp(36, lower, upper), upper);
    if (rank <= 994) return R::Draw(R::Clamp(11, lower, upper), R::Clamp(35, lower, upper));
    if (rank <= 997) {
        const bool low = Engine::Random::Value() < 0.5f;
        // Ranks 995 to 997 get zero about half the time, but only if the lower bound allows it.
        return low && lower <= 0 ? 0 : FakeScoreUtility::minLevelScore;
    }
    return 0;
}

}  // namespace

int FakeScoreRandom::Draw(int lo, int hi) {
    // Equal bounds also end here, without using up a random number.
    if (lo >= hi) return hi;
    return Engine::Random::Range(lo, hi + 1);
}

std::vector<ScoreInfo> FakeScoreGenerator::Generate(std::vector<ScoreInfo> infos, GameFramework::Localization::Language language) {
    const FakeUserNames names(language);
    const FakeIconDownloaders icons;
    const std::string localId(FakeScoreUtility::localUserId);

    if (infos.empty() || FakeScoreUtility::GetLocalUserScoreInfo(infos) == nullptr) {
        // An empty list is a normal new board; a filled one without the player is not, so only
        // that case is logged.
        if (!infos.empty()) Engine::Log::Warning("Leaderboard without the player's entry; generating a fresh board");
        infos.clear();
        infos.emplace_back(localId, names.Get(localId), UserCount, 0, icons.Get(static_cast<int>(FakeIconType::Local)));
    }

    // The board is drawn as light places first (rank - 1 is the index); the entries are made
    // once, in their final order.
    struct Place {
        int value = 0;
        int stored = -1;  // index into infos, or -1 for a created competitor
        int iconType = 0;
        std::uint32_t code = 0;
        bool filled = false;
    };
    std::vector<Place> places(UserCount);
    FakeIdSet ids;
    // An index is kept because entries are later moved out of infos by position.
    const int localIndex = static_cast<int>(FakeScoreUtility::GetLocalUserScoreInfo(infos) - infos.data());
    // A rank outside the board is pulled to its nearest end, as it is used as an index below.
    const int localRank = std::clamp(infos[localIndex].rank, 1, UserCount);
    const int localValue = infos[localIndex].value;
    // The player claims a place before the others do, so an entry with the same rank cannot push
    // the player out.
    places[localRank - 1] = {localValue, localIndex, 0, 0, true};
    ids.Add(localId);
    for (int i = 0; i < static_cast<int>(infos.size()); ++i) {
        const auto& info = infos[i];
        if (i == localIndex || info.id.empty() || info.id == localId) continue;
        const int rank = info.rank;
        // The first entry with a rank keeps it; later ones with that rank, or with a rank off the
        // board, are dropped.
        if (rank < 1 || rank > UserCount || places[rank - 1].filled) continue;
        // Kept ids are registered before any code is created, so a new competitor cannot receive
        // one of them.
        ids.Add(info.id);
        places[rank - 1] = {info.value, i, 0, 0, true};
    }

    auto create = [&](int rank, int lower, int upper) {
        Place& place = places[rank - 1];
        place.value = CompetitorScore(rank, lower, upper);
        // Positions 1 to 24 of the competitor icons (every type but China): Denmark ... Spain.
        int position = 0;
        place.code = FakeIdCreator::CreateCode(ids, 24, position);
        // The draw is 0 to 23, so adding 2 gives types 2 to 25 and leaves out Local and China.
        place.iconType = position + 2;
        place.filled = true;
    };
    int current = 0;
    // Starts at the player's own filled place, which sets current before the first competitor is
    // made. Each new one below is then at most 35 points under the place above it.
    for (int rank = localRank; rank <= UserCount; ++rank) {
        if (!places[rank - 1].filled) create(rank, std::max(0, current - 35), current);
        current = places[rank - 1].value;
    }
    for (int rank = localRank; rank >= 1; --rank) {
        if (!places[rank - 1].filled) {
            // Third place, or 45 while it is empty, is the ceiling for new competitors above the
            // player, as is ten points over the player. With the player at 30 and no third place,
            // the upper bound is 40, unless current is already higher.
            const int top = places[2].filled ? places[2].value : 45;
            create(rank, current, std::max(current, std::min(top, localValue + 10)));
        }
        current = places[rank - 1].value;
    }

    // Ranking: highest value first, the player first among equal values, otherwise by place.
    std::vector<FakeScoreRanking::Slot> slots, buffer;
    slots.reserve(UserCount);
    for (int i = 0; i < UserCount; ++i) {
        const bool local = places[i].stored >= 0 && FakeScoreUtility::IsLocalUserScoreInfo(infos[places[i].stored]);
        // The third member, the player mark, can stay false: Sort looks only at value and local.
        slots.push_back({places[i].value, local, false, static_cast<std::uint32_t>(i)});
    }
    // Kept entries may hold values that do not match their ranks, so the order is settled by value
    // here.
    FakeScoreRanking::Sort(slots, buffer);

    std::vector<ScoreInfo> board;
    board.reserve(UserCount);
    for (int rank = 1; rank <= UserCount; ++rank) {
        const Place& place = places[slots[rank - 1].index];
        if (place.stored >= 0) {
            // Each stored entry belongs to exactly one place, so it can be moved out.
            board.push_back(std::move(infos[place.stored]));
        } else {
            ScoreInfo& info = board.emplace_back();
            FakeIdCreator::WriteId(place.code, info.id);
            // The name is built from the id, so the id has to be written first.
            names.Write(info.id, info.userName);
            info.value = place.value;
            info.iconDownloader = icons.Get(place.iconType);
        }
        board.back().rank = rank;
    }
    return board;
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
