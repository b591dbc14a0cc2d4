/*
 * Keeps the leaderboard state as one persisted record. Its container names the storage path and
 * makes the starting record; callers then read and change that record through the accessors. Visit
 * hands each field with its stored name to a visitor, and the nested board structs carry a Visit
 * of their own for their parts. The plain map accessors mark the record dirty even if the caller
 * only looks, so code that just reads should take the View ones.
 */
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "framework/tools/DateTime.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The stored simulated boards.
struct FakeScoreSaveData {
    // One language's board: entries as [id, rank, value, icon type] arrays.
    struct LanguageData {
        // Both start as empty arrays because a default-constructed json is null: a fresh board is
        // written as [] and not as null.
        nlohmann::json previousRefreshInfo = nlohmann::json::array();
        nlohmann::json scoreInfos = nlohmann::json::array();

        template <class V>
        void Visit(V& v) {
            v("previousRefreshInfo", previousRefreshInfo);
            v("scoreInfos", scoreInfos);
        }
    };

    System::DateTime resetTime;
    System::DateTime leaveTime;
    // A language without a board has no entry. Indexing with [] inserts an empty board for it, so
    // use find to test whether one exists.
    std::map<GameFramework::Localization::Language, LanguageData> languageDatas;

    template <class V>
    void Visit(V& v) {
        v("resetTime", resetTime);
        v("leaveTime", leaveTime);
        v("languageDatas", languageDatas);
    }
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore

namespace Orvane::Storage::StorageDatas::UserDatas {

// Today's leaderboard counts, the simulated boards and the sign-in choice.
class LeaderboardData : public GameFramework::Storage::StorageData {
public:
    // Defined below the class, because its base template takes LeaderboardData as argument and its
    // GetDefaultData builds one, which needs the complete type.
    class Container;

    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, int>& TodayWinningStreakCount() { return GetPropertyDirty(todayWinningStreakCount); }
    // Replaces the counts of all languages at once; to change one language, go through the
    // accessor above.
    void SetTodayWinningStreakCount(std::map<GameFramework::Localization::Language, int> value) { SetPropertyDirty(todayWinningStreakCount, std::move(value)); }
    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, int>& TodayLevelPassedCount() { return GetPropertyDirty(todayLevelPassedCount); }
    void SetTodayLevelPassedCount(std::map<GameFramework::Localization::Language, int> value) { SetPropertyDirty(todayLevelPassedCount, std::move(value)); }
    // Marks the record dirty: the caller may change it in place.
    Orvane::Strategy::Leaderboard::FakeScore::FakeScoreSaveData& FakeScoreSaveData() { return GetPropertyDirty(fakeScoreSaveData); }
    // For reading only: leave the record clean.
    const Orvane::Strategy::Leaderboard::FakeScore::FakeScoreSaveData& FakeScoreSaveDataView() const { return fakeScoreSaveData; }
    const std::map<GameFramework::Localization::Language, int>& TodayWinningStreakCountView() const { return todayWinningStreakCount; }
    const std::map<GameFramework::Localization::Language, int>& TodayLevelPassedCountView() const { return todayLevelPassedCount; }
    void SetFakeScoreSaveData(Orvane::Strategy::Leaderboard::FakeScore::FakeScoreSaveData value) { SetPropertyDirty(fakeScoreSaveData, std::move(value)); }
    int PreviousWeekRank() const { return previousWeekRank; }
    void SetPreviousWeekRank(int value) { SetProperty(previousWeekRank, value); }
    bool AutoAuthenticate() const { return autoAuthenticate; }
    void SetAutoAuthenticate(bool value) { SetProperty(autoAuthenticate, value); }

    template <class V>
    void Visit(V& v) {
        // The lower bound concerns the counts, not the language keys; 0 is allowed, so a day
        // without a streak can be stored.
        v("todayWinningStreakCount", todayWinningStreakCount, GameFramework::Storage::AtLeast(0));
        v("todayLevelPassedCount", todayLevelPassedCount, GameFramework::Storage::AtLeast(0));
        v("fakeScoreSaveData", fakeScoreSaveData);
        v("previousWeekRank", previousWeekRank, GameFramework::Storage::AtLeast(0));
        v("autoAuthenticate", autoAuthenticate);
    }

private:
    std::map<GameFramework::Localization::Language, int> todayWinningStreakCount;
    std::map<GameFramework::Localization::Language, int> todayLevelPassedCount;
    // The type is spelled out in full because inside this class the bare name FakeScoreSaveData
    // means the accessor.
    Orvane::Strategy::Leaderboard::FakeScore::FakeScoreSaveData fakeScoreSaveData;
    int previousWeekRank = 0;
    bool autoAuthenticate = false;
};

class LeaderboardData::Container final : public GameFramework::Storage::StorageDataContainer<LeaderboardData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::LeaderboardPath(); }

protected:
    std::unique_ptr<LeaderboardData> GetDefaultData() override { return std::make_unique<LeaderboardData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
