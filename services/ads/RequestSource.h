#pragma once

namespace Orvane::Ads {

// Why an interstitial is requested.
enum class InterRequestSource : int {
    Win = 0,
    Failed = 1,
    AppPause = 2,
    HomeBibleSource = 3,
    GameBibleSource = 4,
    FailedBibleSource = 5,
    WinBibleSource = 6,
    TipBibleSource = 7,
    FavoriteBibleSource = 8,
    FavoriteChallengeWin = 9,
    FavoriteChallengeFailed = 10,
};

// Which result screen places a native advert.
enum class NativeRequestSource : int { Win = 0, Failed = 1, Recovery = 2 };

// Why a rewarded video is requested.
enum class RewardRequestSource : int {
    ChapterComplete = 0,
    LevelComplete = 1,
    FailedTryAgain = 2,
    FailedRecovery = 3,
    GameIcon = 4,
    FreeDiamonds = 5,
    DailyReward = 6,
    SkipLevel = 7,
    FailedBibleSource = 8,
    DailyTask = 9,
    DailyChallenge1 = 10,
    DailyChallenge2 = 11,
    BibleTip = 12,
    AddCapacity = 13,
    FavoriteFailedTryAgain = 14,
    FavoriteLevelComplete = 15,
};

}  // namespace Orvane::Ads
