#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/GameMode.h"
#include "framework/localization/Language.h"
#include "framework/tools/DateTime.h"
#include "framework/tools/TimeSpan.h"
#include "services/leaderboard/BoardService.h"
#include "strategy/GiftType.h"
#include "strategy/leaderboard/ScoreInfo.h"
#include "strategy/leaderboard/ScoreList.h"
#include "strategy/leaderboard/fake-score/FakeIconType.h"
#include "strategy/leaderboard/fake-score/FakeScoreLanguageData.h"
#include "strategy/leaderboard/fake-score/FakeScoreList.h"
#include "strategy/rating/RatingScore.h"

namespace Orvane::Storage::StorageDatas::UserDatas {
class LeaderboardData;
}

namespace Orvane::Strategy::Leaderboard {

// The weekly simulated boards, the rank reward, and the online leaderboard service: sign-in,
// today's counts per language, score reports and board loading.
class LeaderboardManager {
public:
    using Language = GameFramework::Localization::Language;
    using FakeScoreLanguageData = FakeScore::FakeScoreLanguageData;
    using LoadScoresCallback = std::function<void(const std::optional<OnlineBoard::Score>& playerScore,
                                                  const std::vector<OnlineBoard::Score>& scores)>;
    using LoadUsersCallback = std::function<void(const std::vector<OnlineBoard::UserProfile>& profiles)>;

    // Hours of absence per drift step, and drift steps at most per absence.
    static constexpr int refreshFakeScoreInterval = 12;
    static constexpr int maxRefreshCount = 6;
    static constexpr int scoreRowCount = 25;

    // Over the desktop service (boards in the data directory).
    LeaderboardManager();
    explicit LeaderboardManager(std::unique_ptr<OnlineBoard::BoardService> boardService);
    ~LeaderboardManager();
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    void Initialize();

    // Online service.
    bool IsAuthenticated() const { return isAuthenticated; }
    void Authenticate(std::function<void()> onSuccess = {});
    void AddWinningStreak();
    void ResetWinningStreak();
    void AddLevelPassed();
    void ReportWinningStreak();
    void ReportLevelPassed();
    std::shared_ptr<ScoreList> GetScoreList();
    // `onFailed` runs (on the main thread) instead of the callback when the service gives an invalid result.
    void LoadScores(const std::string& leaderboardId, ScoreList::TimeScope scope, LoadScoresCallback callback,
                    std::function<void()> onFailed = {});
    void LoadUsers(std::vector<std::string> userIds, LoadUsersCallback callback);
    // One row per rank: the first row seen for it, arrays in the order given.
    static std::vector<OnlineBoard::Score> MergeScores(const std::vector<std::vector<OnlineBoard::Score>>& scoresArray);
    std::string GetLevelPassedBoardId() const;
    std::string GetWinningStreakBoardId() const;
    // The settings' identifiers; empty for a language beyond Romanian.
    static std::string GetLevelPassedBoardId(Language language);
    static std::string GetWinningStreakBoardId(Language language);

    // Rank reward of last week's simulated board.
    bool CheckReward();
    static std::map<GiftType, int> GetRewardCount(int rank);
    void Reward();

    // Result screens of the normal mode load their leaderboard variant.
    static bool IsLeaderBoardStyle(::Orvane::Game::GameMode mode) { return mode == ::Orvane::Game::GameMode::Normal; }
    static std::string GetStyle(::Orvane::Game::GameMode mode) { return IsLeaderBoardStyle(mode) ? "Leaderboard" : ""; }

    // Simulated boards. The stored boards are taken into memory once per run, by the first of
    // these operations if the loading screen has not done it: rewriting the stored form from
    // memory must never drop a stored board.
    void LoadFakeScoreLanguageDatas();
    void RefreshFakeScore();
    // A copy of the language's board, made fresh when there is none.
    FakeScoreLanguageData LoadFakeLanguageDatas(Language language);
    void SetLanguageDatas(Language language, FakeScoreLanguageData infos);
    void AddRating(const Rating::RatingScore& score);
    // The weekly reset at the given strategy time.
    void ResetScoreInfos(const System::DateTime& strategyTime);
    // `time`: the strategy time at leaving.
    void UpdateLeaveTime(const System::DateTime& time);
    std::shared_ptr<FakeScore::FakeScoreList> GetFakeScoreList(Language language);
    std::optional<Icon> GetFakeIcon(FakeScore::FakeIconType type) const;
    bool TryGetCurrentLocalUserInfo(ScoreInfo& info);
    bool TryGetPreviousLocalUserInfo(ScoreInfo& info) const;
    bool TryGetPreviousRefreshLocalUserInfo(ScoreInfo& info) const;
    bool TryGetLanguageDataPreviousRefreshInfo(ScoreInfo& info) const;
    // (delay, text) pairs of the rank-drop reminders.
    std::vector<std::pair<System::TimeSpan, std::string>> GetNotification();

    // Leaderboard day change: today's counts start again.
    void LeaderboardDayChanged();

private:
    static Storage::StorageDatas::UserDatas::LeaderboardData& Data();
    void UpdateScoreInfos();
    void Report(bool winningStreak);
    void LoadFlagSprites();
    OnlineBoard::BoardService& Service();

    // The strategy clock's events (leaderboard day, week, leave time).
    struct ClockSubscriptions;
    std::unique_ptr<ClockSubscriptions> clockSubscriptions;
    std::unique_ptr<OnlineBoard::BoardService> boardService;
    // Service answers that arrive after the manager is gone are dropped.
    std::shared_ptr<bool> alive;
    bool isAuthenticated = false;
    // Picture paths by flag number; empty when the set is missing.
    std::vector<Icon> flagSprites;
    std::map<Language, FakeScoreLanguageData> fakeScoreLanguageDatas;
    // The stored boards have been taken into memory in this run.
    bool isFakeScoreLoaded = false;
    std::map<Language, ScoreInfo> previousLocalUserScoreInfo;
    std::map<Language, std::optional<ScoreInfo>> previousRefreshLocalUserScoreInfo;
};

}  // namespace Orvane::Strategy::Leaderboard
