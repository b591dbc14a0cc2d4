#pragma once

#include "strategy/adjust/AdjustManager.h"
#include "strategy/clock-and-contrast/ContrastManager.h"
#include "strategy/daily-challenge/DailyChallengeManager.h"
#include "strategy/daily-task/DailyTaskManager.h"
#include "strategy/favorite/FavoriteManager.h"
#include "strategy/game/GameManager.h"
#include "strategy/guide/GuideManager.h"
#include "strategy/leaderboard/LeaderboardManager.h"
#include "strategy/rating/RatingManager.h"

namespace Orvane::Strategy {

// Owner of the meta-game managers, the strategy clock and the contrast groups.
class StrategyManager {
public:
    // The meta-game fills this: creates and initialises its managers.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    // Assigns the contrast groups once per launch; the contrast feature fills it.
    void InitializeContrast() {}
    // Moves the strategy clock, every frame; the strategy clock fills it.
    void UpdateStrategyTime() {}
    // Records the time the app left the foreground; the strategy clock fills it.
    void UpdateLeaveTime() {}

    // The owned managers (the meta-game adds the others in their order).
    Guide::GuideManager& Guide() { return guideManager; }
    Contrast::ContrastManager& Contrast() { return contrastManager; }
    DailyChallenge::DailyChallengeManager& DailyChallenge() { return dailyChallengeManager; }
    DailyTask::DailyTaskManager& DailyTask() { return dailyTaskManager; }
    Leaderboard::LeaderboardManager& Leaderboard() { return leaderboardManager; }
    Adjust::AdjustManager& Adjust() { return adjustManager; }
    Rating::RatingManager& Rating() { return ratingManager; }
    Game::GameManager& Game() { return gameManager; }
    Favorite::FavoriteManager& Favorite() { return favoriteManager; }

private:
    bool isInitialize = false;
    Guide::GuideManager guideManager;
    Contrast::ContrastManager contrastManager;
    DailyChallenge::DailyChallengeManager dailyChallengeManager;
    DailyTask::DailyTaskManager dailyTaskManager;
    Leaderboard::LeaderboardManager leaderboardManager;
    Adjust::AdjustManager adjustManager;
    Rating::RatingManager ratingManager;
    Game::GameManager gameManager;
    Favorite::FavoriteManager favoriteManager;
};

}  // namespace Orvane::Strategy
