/*
 * Turns the answers of the leaderboard manager into board entries for a screen, and lets the
 * screen wait for their pictures. LoadScoreInfos is a routine in two stages: it waits for the
 * scores, publishes them with user ids as names, then waits for the profiles and fills in names
 * and pictures. Each entry carries its own downloader, which receives the profile in the second
 * stage, and an icon request polls that downloader until a picture or the timeout comes.
 */
#include "strategy/leaderboard/ScoreList.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/SystemManager.h"
#include "engine/Time.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::Leaderboard {

bool ScoreListBase::TryGetLocalUserScoreInfo(ScoreInfo& info) const {
    info = localUserScoreInfo.value_or(ScoreInfo{});
    return localUserScoreInfo.has_value();
}

bool ScoreListBase::TryGetPreviousLocalUserScoreInfo(ScoreInfo& info) const {
    info = previousLocalUserScoreInfo.value_or(ScoreInfo{});
    return previousLocalUserScoreInfo.has_value();
}

// The timeout runs from the making of the request, so each request for the same downloader has its
// own clock.
IconDownloader::IconRequest::IconRequest(std::shared_ptr<IconDownloader> iconDownloader)
    : iconDownloader(std::move(iconDownloader)), startTime(Engine::Time::RealtimeSinceStartup()) {}

bool IconDownloader::IconRequest::keepWaiting() const {
    const auto& downloader = *iconDownloader;
    if (downloader.icon) return false;
    if (Engine::Time::RealtimeSinceStartup() - startTime >= downloader.downloadTimeout) return false;
    return !downloader.HasProfilePicture();
}

std::optional<Icon> IconDownloader::IconRequest::GetIcon() const {
    auto& downloader = *iconDownloader;
    // The picture path is stored in the downloader and not in the request, so later requests, and
    // copies of the entry that share the downloader, find it at once.
    if (!downloader.icon && downloader.userProfile && !downloader.userProfile->image.empty())
        downloader.icon = downloader.userProfile->image;
    return downloader.icon;
}

std::shared_ptr<IconRequestBase> IconDownloader::GetIconRequest() {
    // The downloader must already be owned by a shared_ptr, as GetScoreInfo makes it, or
    // shared_from_this fails.
    return std::make_shared<IconRequest>(shared_from_this());
}

ScoreInfo ScoreList::GetScoreInfo(const OnlineBoard::Score& score) {
    // The service's value is wider than int, so it is clamped and not wrapped: 3000000000 becomes
    // 2147483647. The user id also serves as the name until a profile arrives.
    return ScoreInfo(score.userId, score.rank, static_cast<int>(std::clamp<long long>(score.value, INT32_MIN, INT32_MAX)),
                     std::make_shared<IconDownloader>(4.0f));
}

Engine::Routine ScoreList::LoadScoreInfos() {
    // Results land here, on the main thread; the list may be gone by then.
    struct Load {
        bool scoresDone = false;
        std::optional<ScoreInfo> local;
        std::vector<ScoreInfo> infos;
        bool usersDone = false;
        std::vector<OnlineBoard::UserProfile> profiles;
    };
    auto load = std::make_shared<Load>();
    scoreInfos.clear();
    auto* strategy = SystemManager::Strategy();
    if (strategy == nullptr) co_return;
    auto& manager = strategy->Leaderboard();

    manager.LoadScores(
        leaderboardId, timeScope,
        [load](const std::optional<OnlineBoard::Score>& player, const std::vector<OnlineBoard::Score>& scores) {
            // A rank of -1 is treated as no place on the board, so the list has no local entry
            // then.
            if (player && player->rank != -1) load->local = GetScoreInfo(*player);
            for (const auto& score : scores) load->infos.push_back(GetScoreInfo(score));
            // The player is added only if no row has the same id, which avoids showing the player
            // twice.
            if (load->local && std::none_of(load->infos.begin(), load->infos.end(),
                                            [&](const ScoreInfo& info) { return info.id == load->local->id; }))
                load->infos.push_back(*load->local);
            // The rows around the player arrive ahead of the top rows, so 24 to 48 followed by 1
            // to 23 has to be put in order here.
            std::stable_sort(load->infos.begin(), load->infos.end(),
                             [](const ScoreInfo& a, const ScoreInfo& b) { return a.rank < b.rank; });
            load->scoresDone = true;
        },
        // An invalid answer ends the list empty instead of leaving the screen waiting.
        [load] { load->scoresDone = true; });
    Engine::WaitUntil scoresLoaded([load] { return load->scoresDone; });
    co_await scoresLoaded;
    scoreInfos = load->infos;
    localUserScoreInfo = load->local;
    // Without entries there are no users to ask for; a failed load also ends here.
    if (scoreInfos.empty()) co_return;

    std::vector<std::string> ids;
    for (const auto& info : scoreInfos) ids.push_back(info.id);
    manager.LoadUsers(ids, [load](const std::vector<OnlineBoard::UserProfile>& profiles) {
        load->profiles = profiles;
        load->usersDone = true;
    });
    Engine::WaitUntil usersLoaded([load] { return load->usersDone; });
    co_await usersLoaded;
    // The pointers lead into load->profiles, which stays alive because this routine holds load
    // until it ends.
    std::map<std::string, const OnlineBoard::UserProfile*> byId;
    for (const auto& profile : load->profiles) byId[profile.id] = &profile;
    for (auto& info : scoreInfos) {
        auto it = byId.find(info.id);
        // An entry without a profile keeps its id as the name and gets no picture.
        if (it == byId.end()) continue;
        info.userName = it->second->userName;
        if (auto* downloader = dynamic_cast<IconDownloader*>(info.iconDownloader.get())) downloader->userProfile = *it->second;
    }
}

}  // namespace Orvane::Strategy::Leaderboard
