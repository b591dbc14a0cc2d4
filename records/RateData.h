/*
 * Persists a single flag. The container makes a record with the flag off and names its path; the
 * flag changes only through its setter or a visitor, so whoever shows the prompt must set it.
 */
#pragma once

#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// Whether the store-rating prompt has been shown.
class RateData : public GameFramework::Storage::StorageData {
public:
    class Container;

    bool IsRateShown() const { return isRateShown; }
    void SetIsRateShown(bool value) { SetProperty(isRateShown, value); }

    template <class V>
    void Visit(V& v) {
        v("isRateShown", isRateShown);
    }

private:
    // Starts false, so a new record counts as not yet prompted.
    bool isRateShown = false;
};

class RateData::Container final : public GameFramework::Storage::StorageDataContainer<RateData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserRateDataPath(); }

protected:
    std::unique_ptr<RateData> GetDefaultData() override { return std::make_unique<RateData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
