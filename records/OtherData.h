/*
 * Stores an update-reminder count and a list of strings as one persisted record. The setters
 * change the fields through the base class, Visit gives them their stored names, and the container
 * supplies the path and the starting values.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// Small values no manager owns.
class OtherData : public GameFramework::Storage::StorageData {
public:
    class Container;

    int AppUpdateRemindCount() const { return appUpdateRemindCount; }
    void SetAppUpdateRemindCount(int value) { SetProperty(appUpdateRemindCount, value); }
    // Marks the record dirty: the caller may change it in place.
    std::vector<std::string>& IsLogAdjustLevelComplete() { return GetPropertyDirty(isLogAdjustLevelComplete); }
    void SetIsLogAdjustLevelComplete(std::vector<std::string> value) { SetPropertyDirty(isLogAdjustLevelComplete, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        // The spaces and the capital C belong to the stored name; another spelling would no longer
        // match the name in existing saves.
        v("app update remind Count", appUpdateRemindCount, GameFramework::Storage::AtLeast(0));
        v("isLogAdjustLevelComplete", isLogAdjustLevelComplete);
    }

private:
    int appUpdateRemindCount = 0;
    // A list, not a flag as the name suggests. A vector keeps repeats, so a caller that wants each
    // string once must look before adding.
    std::vector<std::string> isLogAdjustLevelComplete;
};

class OtherData::Container final : public GameFramework::Storage::StorageDataContainer<OtherData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserOtherDataPath(); }

protected:
    std::unique_ptr<OtherData> GetDefaultData() override { return std::make_unique<OtherData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
