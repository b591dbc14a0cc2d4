/*
 * Gives screens one way to show a board: run the routine from LoadScoreInfos, then read the list
 * and the two optional player entries. The base class owns that state and leaves the filling to
 * its derived classes, so the fields are empty until a load has stored something. Pictures take a
 * separate path: a downloader hands out a request, the screen polls keepWaiting, and GetIcon then
 * gives a picture or nothing.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "services/leaderboard/BoardService.h"
#include "strategy/leaderboard/ScoreInfo.h"

namespace Orvane::Strategy::Leaderboard {

// A board as a screen shows it.
class ScoreListBase {
public:
    virtual ~ScoreListBase() = default;

    const std::vector<ScoreInfo>& ScoreInfos() const { return scoreInfos; }
    // A routine the screen runs and waits for.
    virtual Engine::Routine LoadScoreInfos() = 0;

    bool TryGetLocalUserScoreInfo(ScoreInfo& info) const;
    bool TryGetPreviousLocalUserScoreInfo(ScoreInfo& info) const;

protected:
    std::vector<ScoreInfo> scoreInfos;
    // Without a value when the loaded board has no entry of the player, which is why the getters
    // report success as a bool.
    std::optional<ScoreInfo> localUserScoreInfo;
    std::optional<ScoreInfo> previousLocalUserScoreInfo;
};

// The picture of an online player, once its profile has one.
class IconDownloader final : public IconDownloaderBase, public std::enable_shared_from_this<IconDownloader> {
public:
    class IconRequest final : public IconRequestBase {
    public:
        explicit IconRequest(std::shared_ptr<IconDownloader> iconDownloader);
        bool keepWaiting() const override;
        std::optional<Icon> GetIcon() const override;

    private:
        // Shared ownership keeps the downloader alive for as long as a request on it exists, even
        // if the entry that created it is gone.
        std::shared_ptr<IconDownloader> iconDownloader;
        double startTime;
    };

    explicit IconDownloader(float downloadTimeout) : downloadTimeout(downloadTimeout) {}
    std::shared_ptr<IconRequestBase> GetIconRequest() override;

    float downloadTimeout;
    std::optional<OnlineBoard::UserProfile> userProfile;

private:
    // A profile object alone is not enough: both the name and the image must be non-empty.
    bool HasProfilePicture() const { return userProfile && !userProfile->userName.empty() && !userProfile->image.empty(); }

    std::optional<Icon> icon;
};

// An online board of the service.
class ScoreList final : public ScoreListBase {
public:
    enum class TimeScope : int { Today = 0, Week = 1, AllTime = 2 };

    ScoreList(std::string leaderboardId, TimeScope timeScope) : leaderboardId(std::move(leaderboardId)), timeScope(timeScope) {}

    Engine::Routine LoadScoreInfos() override;
    static ScoreInfo GetScoreInfo(const OnlineBoard::Score& score);

    const std::string& LeaderboardId() const { return leaderboardId; }
    TimeScope Scope() const { return timeScope; }

private:
    std::string leaderboardId;
    TimeScope timeScope;
};

}  // namespace Orvane::Strategy::Leaderboard
