/*
 * Holds the saved winning streaks: a map with one entry per language, plus flat fields of the same
 * shape. Both data types list their fields in a Visit template, which hands the visitor each
 * field's name and a reference to it, with a lower bound for the numbers. The nested container
 * supplies the storage path and a blank record. Changes made through the setters and the non-const
 * getters pass through the base class's property helpers, whereas Visit exposes the fields
 * directly.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "records/StorageDataPath.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Strategy::WinningStreak {

// The streak of one language.
struct WinningStreakInfo {
    int winningStreakCount = 0;
    // A default entry has index 0 and an empty group, so compare the index with the group's size
    // before using it.
    int winningStreakGroupIndex = 0;
    std::vector<int> winningStreakGroup;

    // The visitor decides what is done with each field, so a new field must be added to this list
    // for a visitor to reach it.
    template <class V>
    void Visit(V& v) {
        v("winningStreakCount", winningStreakCount, GameFramework::Storage::AtLeast(0));
        v("winningStreakGroupIndex", winningStreakGroupIndex, GameFramework::Storage::AtLeast(0));
        v("winningStreakGroup", winningStreakGroup, GameFramework::Storage::AtLeast(0));
    }
};

}  // namespace Orvane::Strategy::WinningStreak

namespace Orvane::Storage::StorageDatas::UserDatas {

// The winning streak of each language, and the single-language fields of older saves (never written).
class WinningStreakData : public GameFramework::Storage::StorageData {
public:
    // Declared here but defined below, because GetDefaultData constructs a WinningStreakData and
    // needs the complete class.
    class Container;

    bool IsInitialize() const { return isInitialize; }
    void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
    int WinningStreakCount() const { return winningStreakCount; }
    void SetWinningStreakCount(int value) { SetProperty(winningStreakCount, value); }
    int WinningStreakGroupIndex() const { return winningStreakGroupIndex; }
    void SetWinningStreakGroupIndex(int value) { SetProperty(winningStreakGroupIndex, value); }
    // Marks the record dirty: the caller may change it in place.
    std::optional<std::vector<int>>& WinningStreakGroup() { return GetPropertyDirty(winningStreakGroup); }
    void SetWinningStreakGroup(std::optional<std::vector<int>> value) { SetPropertyDirty(winningStreakGroup, std::move(value)); }
    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, Orvane::Strategy::WinningStreak::WinningStreakInfo>& WinningStreakInfos() { return GetPropertyDirty(winningStreakInfos); }
    void SetWinningStreakInfos(std::map<GameFramework::Localization::Language, Orvane::Strategy::WinningStreak::WinningStreakInfo> value) { SetPropertyDirty(winningStreakInfos, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        v("isInitialize", isInitialize);
        v("winningStreakCount", winningStreakCount, GameFramework::Storage::AtLeast(0));
        v("winningStreakGroupIndex", winningStreakGroupIndex, GameFramework::Storage::AtLeast(0));
        v("winningStreakGroup", winningStreakGroup, GameFramework::Storage::AtLeast(0));
        // Takes no bound of its own; the limits for the numbers inside are given in
        // WinningStreakInfo::Visit.
        v("winningStreakInfos", winningStreakInfos);
    }

private:
    bool isInitialize = false;
    int winningStreakCount = 0;
    int winningStreakGroupIndex = 0;
    // An empty optional means that no group is held, which is different from holding a group with
    // no members.
    std::optional<std::vector<int>> winningStreakGroup;
    std::map<GameFramework::Localization::Language, Orvane::Strategy::WinningStreak::WinningStreakInfo> winningStreakInfos;
};

class WinningStreakData::Container final : public GameFramework::Storage::StorageDataContainer<WinningStreakData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserWinningStreakDataPath(); }

protected:
    // The blank record is not initialised, has zero counts, no group and an empty language map.
    std::unique_ptr<WinningStreakData> GetDefaultData() override { return std::make_unique<WinningStreakData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
