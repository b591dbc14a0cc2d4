/*
 * Gathers the player's records under one parent, so that the game reaches each through an accessor
 * and saves them together. An accessor asks its child container for the record; the child knows
 * the path and how to make a default. Saving goes the same way down, from OnSaveData to each
 * child. The version record has its path in the application group and is not held here. A new
 * record needs three additions: a container member, an accessor and a line in OnSaveData.
 */
#pragma once

#include "records/OtherData.h"
#include "records/SettingsData.h"
#include "records/PlayerData.h"
#include "framework/storage/StorageDataContainer.h"
#include "records/AdjustData.h"
#include "records/ContrastData.h"
#include "records/StrategyData.h"
#include "records/DailyChallengeData.h"
#include "records/DailyRewardData.h"
#include "records/DailyTaskData.h"
#include "records/FavoriteData.h"
#include "records/GuideData.h"
#include "records/LeaderboardData.h"
#include "records/RateData.h"
#include "records/RatingData.h"
#include "records/ThemeData.h"
#include "records/WinningStreakData.h"

namespace Orvane::Storage {

// The player's sixteen records; each property loads its record on first use. Saving walks
// them in this order.
class UserDataContainer : public GameFramework::Storage::StorageDataContainer<> {
public:
    // This container is the top of its tree and has no record of its own, hence the null argument
    // where the children pass their parent.
    UserDataContainer() : StorageDataContainer(nullptr) {}

    // The record stays owned by its container. Callers get a reference and must not keep it beyond
    // the life of this object.
    StorageDatas::UserDatas::PlayerData& Player() { return playerDataContainer.Data(); }
    // The first call may construct the settings, so the default language source has to be set and
    // the configuration loaded before it; otherwise a new player gets English.
    StorageDatas::UserDatas::SettingsData& Settings() { return settingsDataContainer.Data(); }
    StorageDatas::UserDatas::StrategyData& Strategy() { return strategyDataContainer.Data(); }
    StorageDatas::UserDatas::DailyRewardData& DailyReward() { return dailyRewardDataContainer.Data(); }
    StorageDatas::UserDatas::RateData& Rate() { return rateDataContainer.Data(); }
    StorageDatas::UserDatas::GuideData& Guide() { return guideDataContainer.Data(); }
    StorageDatas::UserDatas::WinningStreakData& WinningStreak() { return winningStreakDataContainer.Data(); }
    StorageDatas::UserDatas::ContrastData& Contrast() { return contrastDataContainer.Data(); }
    StorageDatas::UserDatas::OtherData& Other() { return otherDataContainer.Data(); }
    StorageDatas::UserDatas::DailyChallengeData& DailyChallenge() { return dailyChallengeContainer.Data(); }
    StorageDatas::UserDatas::DailyTaskData& DailyTask() { return dailyTaskContainer.Data(); }
    StorageDatas::UserDatas::LeaderboardData& Leaderboard() { return leaderboardContainer.Data(); }
    StorageDatas::UserDatas::AdjustData& Adjust() { return adjustContainer.Data(); }
    StorageDatas::UserDatas::RatingData& Rating() { return ratingContainer.Data(); }
    StorageDatas::UserDatas::ThemeData& Theme() { return themeContainer.Data(); }
    StorageDatas::UserDatas::FavoriteData& Favorite() { return favoriteContainer.Data(); }

protected:
    // Each record has to be named here: one left out would still load and change in memory but
    // would not be written by this walk. No exception is caught, so one thrown by a child's save
    // would skip the records after it.
    void OnSaveData() override {
        playerDataContainer.SaveData();
        settingsDataContainer.SaveData();
        strategyDataContainer.SaveData();
        dailyRewardDataContainer.SaveData();
        rateDataContainer.SaveData();
        guideDataContainer.SaveData();
        winningStreakDataContainer.SaveData();
        contrastDataContainer.SaveData();
        otherDataContainer.SaveData();
        dailyChallengeContainer.SaveData();
        dailyTaskContainer.SaveData();
        leaderboardContainer.SaveData();
        adjustContainer.SaveData();
        ratingContainer.SaveData();
        themeContainer.SaveData();
        favoriteContainer.SaveData();
    }

private:
    // Each child receives this object as its parent. That happens while this object is still being
    // constructed, after its base but before later members, so a child's constructor must not
    // reach for its siblings. Destruction runs the other way: the children go before the base part
    // they were given.
    StorageDatas::UserDatas::PlayerData::Container playerDataContainer{this};
    StorageDatas::UserDatas::SettingsData::Container settingsDataContainer{this};
    StorageDatas::UserDatas::StrategyData::Container strategyDataContainer{this};
    StorageDatas::UserDatas::DailyRewardData::Container dailyRewardDataContainer{this};
    StorageDatas::UserDatas::RateData::Container rateDataContainer{this};
    StorageDatas::UserDatas::GuideData::Container guideDataContainer{this};
    StorageDatas::UserDatas::WinningStreakData::Container winningStreakDataContainer{this};
    StorageDatas::UserDatas::ContrastData::Container contrastDataContainer{this};
    StorageDatas::UserDatas::OtherData::Container otherDataContainer{this};
    StorageDatas::UserDatas::DailyChallengeData::Container dailyChallengeContainer{this};
    StorageDatas::UserDatas::DailyTaskData::Container dailyTaskContainer{this};
    StorageDatas::UserDatas::LeaderboardData::Container leaderboardContainer{this};
    StorageDatas::UserDatas::AdjustData::Container adjustContainer{this};
    StorageDatas::UserDatas::RatingData::Container ratingContainer{this};
    StorageDatas::UserDatas::ThemeData::Container themeContainer{this};
    StorageDatas::UserDatas::FavoriteData::Container favoriteContainer{this};
};

}  // namespace Orvane::Storage
