#pragma once

#include "engine/Event.h"
#include "framework/tools/DateTime.h"
#include "strategy/TimeChangedData.h"
#include "strategy/adjust/AdjustManager.h"
#include "strategy/ads/AdsManager.h"
#include "strategy/clock-and-contrast/ContrastManager.h"
#include "strategy/daily-challenge/DailyChallengeManager.h"
#include "strategy/daily-reward/DailyRewardManager.h"
#include "strategy/daily-task/DailyTaskManager.h"
#include "strategy/favorite/FavoriteManager.h"
#include "strategy/game/GameManager.h"
#include "strategy/guide/GuideManager.h"
#include "strategy/leaderboard/LeaderboardManager.h"
#include "strategy/rating/RateManager.h"
#include "strategy/rating/RatingManager.h"
#include "strategy/theme-quotes-tips/BibleQuotesManager.h"
#include "strategy/theme-quotes-tips/ThemeManager.h"
#include "strategy/update/UpdateManager.h"
#include "strategy/winning-streak/WinningStreakManager.h"

namespace Orvane::Strategy {

// Owner of the meta-game managers and keeper of the strategy clock: the one "now" against
// which the daily, weekly and monthly features see a new minute, day, week or month.
class StrategyManager {
public:
    using TimeChangedData = Strategy::TimeChangedData;
    using TimeChangedEvent = Strategy::TimeChangedEvent;

    StrategyManager() = default;
    StrategyManager(const StrategyManager&) = delete;
    StrategyManager& operator=(const StrategyManager&) = delete;

    // The clock in leaderboard time (UTC minus 7 hours); raised before OnTimeChanged.
    TimeChangedEvent& OnLeaderboardTimeChanged() { return onLeaderboardTimeChanged; }
    TimeChangedEvent& OnTimeChanged() { return onTimeChanged; }
    // The app left the foreground; `time` is the strategy time.
    TimeChangedEvent& OnLeaveTimeChanged() { return onLeaveTimeChanged; }

    bool Initialized() const { return initialized; }

    // Takes the stored clock and initialises the managers that follow it; the clock first
    // moves on the next frame.
    void Initialize();
    // Draws the contrast groups (once per installation) and lifts the interstitial pause.
    void InitializeContrast();
    // Every frame: moves the clock when the device's second has changed.
    void UpdateStrategyTime();
    // On pause and quit, before the save.
    void UpdateLeaveTime();

    const System::DateTime& StrategyTime() const { return strategyTime; }
    // Moves the clock to `value` as a frame would.
    void SetStrategyTime(const System::DateTime& value) { MoveStrategyTime(value); }

    // UTC minus 7 hours of a device local time; the minimum value stays as it is.
    static System::DateTime GetLeaderboardTime(const System::DateTime& time);

    DailyReward::DailyRewardManager& DailyReward() { return dailyRewardManager; }
    Rating::RateManager& Rate() { return rateManager; }
    Guide::GuideManager& Guide() { return guideManager; }
    Update::UpdateManager& Update() { return updateManager; }
    Ads::AdsManager& Ads() { return adsManager; }
    WinningStreak::WinningStreakManager& WinningStreak() { return winningStreakManager; }
    Contrast::ContrastManager& Contrast() { return contrastManager; }
    DailyChallenge::DailyChallengeManager& DailyChallenge() { return dailyChallengeManager; }
    DailyTask::DailyTaskManager& DailyTask() { return dailyTaskManager; }
    Leaderboard::LeaderboardManager& Leaderboard() { return leaderboardManager; }
    Adjust::AdjustManager& Adjust() { return adjustManager; }
    Rating::RatingManager& Rating() { return ratingManager; }
    BibleQuotes::BibleQuotesManager& BibleQuotes() { return bibleQuotesManager; }
    Game::GameManager& Game() { return gameManager; }
    Theme::ThemeManager& Theme() { return themeManager; }
    Favorite::FavoriteManager& Favorite() { return favoriteManager; }

private:
    void MoveStrategyTime(const System::DateTime& time);
    static TimeChangedData GetTimeChangedData(const System::DateTime& time, bool isLaunch,
                                              const System::DateTime& oldTime, const System::DateTime& newTime);

    TimeChangedEvent onLeaderboardTimeChanged;
    TimeChangedEvent onTimeChanged;
    TimeChangedEvent onLeaveTimeChanged;
    bool initialized = false;

    // Made in this order.
    DailyReward::DailyRewardManager dailyRewardManager;
    Rating::RateManager rateManager;
    Guide::GuideManager guideManager;
    Update::UpdateManager updateManager;
    Ads::AdsManager adsManager;
    WinningStreak::WinningStreakManager winningStreakManager;
    Contrast::ContrastManager contrastManager;
    DailyChallenge::DailyChallengeManager dailyChallengeManager;
    DailyTask::DailyTaskManager dailyTaskManager;
    Leaderboard::LeaderboardManager leaderboardManager;
    Adjust::AdjustManager adjustManager;
    Rating::RatingManager ratingManager;
    BibleQuotes::BibleQuotesManager bibleQuotesManager;
    Game::GameManager gameManager;
    Theme::ThemeManager themeManager;
    Favorite::FavoriteManager favoriteManager;

    System::DateTime strategyTime;
    bool isLaunch = true;
};

}  // namespace Orvane::Strategy
