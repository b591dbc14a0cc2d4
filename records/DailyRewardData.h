/*
 * Keeps the daily reward cycle as a record of two flags, a day number and a map from day to
 * collect state. Code reads it through the const accessors and changes it through the setters or
 * CollectMap. Visit names the fields and their ranges for storage, and the Container supplies
 * paths and a default record.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// The daily reward cycle: whether it is active, the day last offered and each day's state.
class DailyRewardData : public GameFramework::Storage::StorageData {
public:
    class Container;
    enum class CollectState : int { CanNotCollect = 0, CanCollect = 1, Collected = 2 };

    bool IsEnable() const { return isEnable; }
    void SetIsEnable(bool value) { SetProperty(isEnable, value); }
    bool IsCanShowPopup() const { return isCanShowPopup; }
    void SetIsCanShowPopup(bool value) { SetProperty(isCanShowPopup, value); }
    int RewardDay() const { return rewardDay; }
    void SetRewardDay(int value) { SetProperty(rewardDay, value); }
    // Marks the record dirty: the caller may change it in place.
    std::map<int, CollectState>& CollectMap() { return GetPropertyDirty(collectMap); }
    // The const map has no operator[], so look days up with find or at. On the mutable map,
    // CollectMap()[3] for an absent day inserts it as CanNotCollect, the zero value.
    const std::map<int, CollectState>& CollectMapView() const { return collectMap; }
    void SetCollectMap(std::map<int, CollectState> value) { SetPropertyDirty(collectMap, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        // The isEnable flag is kept under the key strategyTime, so look for that key in stored
        // data.
        v("strategyTime", isEnable);
        v("isCanShowPopup", isCanShowPopup);
        v("rewardDay", rewardDay, GameFramework::Storage::AtLeast(0));
        // The range consists of states, so it applies to the map's values and not to its day keys.
        v("collectMap", collectMap, GameFramework::Storage::Within(CollectState::CanNotCollect, CollectState::Collected));
    }

private:
    bool isEnable = false;
    bool isCanShowPopup = false;
    int rewardDay = 0;
    std::map<int, CollectState> collectMap;
};

class DailyRewardData::Container final : public GameFramework::Storage::StorageDataContainer<DailyRewardData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserDailyRewardDataPath(); }

protected:
    // A default record is disabled, shows no popup, and has day 0 and an empty map.
    std::unique_ptr<DailyRewardData> GetDefaultData() override { return std::make_unique<DailyRewardData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
