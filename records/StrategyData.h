/*
 * Persists two points in time under one path. Neither setter looks at the other field or at the
 * order of the times, so a caller that needs them to agree must update both. The container makes
 * the starting record with both times at their default.
 */
#pragma once

#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "framework/tools/DateTime.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// The strategy clock and the last time the app left the foreground (minimum value: never).
class StrategyData : public GameFramework::Storage::StorageData {
public:
    class Container;

    const System::DateTime& StrategyTime() const { return strategyTime; }
    void SetStrategyTime(const System::DateTime& value) { SetProperty(strategyTime, value); }
    // Returns a reference to the field, so copy the old time before calling the setter if both are
    // needed, for example to work out the time spent away.
    const System::DateTime& LeaveTime() const { return leaveTime; }
    void SetLeaveTime(const System::DateTime& value) { SetProperty(leaveTime, value); }

    template <class V>
    void Visit(V& v) {
        v("strategyTime", strategyTime);
        // The leaderboard's simulated boards store a leaveTime too, but in their own record; the
        // two are set independently.
        v("leaveTime", leaveTime);
    }

private:
    System::DateTime strategyTime;
    System::DateTime leaveTime;
};

class StrategyData::Container final : public GameFramework::Storage::StorageDataContainer<StrategyData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserStrategyDataPath(); }

protected:
    std::unique_ptr<StrategyData> GetDefaultData() override { return std::make_unique<StrategyData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
