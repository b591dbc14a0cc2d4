/*
 * Persists facts about the installed app in the application group, apart from the player's
 * records. The constructor takes the region from the device, while the other fields start from
 * fixed values and wait for their setters. Visit lists the stored names, some of which differ from
 * the member names.
 */
#pragma once

#include <memory>
#include <string>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::ApplicationDatas {

// About the installation. The region is the network country when the record is first made
// and is never written again.
class VersionData : public GameFramework::Storage::StorageData {
public:
    class Container;

    VersionData();

    int InstallVersionCode() const { return installVersionCode; }
    void SetInstallVersionCode(int value) { SetProperty(installVersionCode, value); }
    int CurrentVersionCode() const { return currentVersionCode; }
    void SetCurrentVersionCode(int value) { SetProperty(currentVersionCode, value); }
    // Can be empty when the device reported no network country, so callers need a fallback.
    const std::string& Region() const { return region; }
    void SetRegion(const std::string& value) { SetProperty(region, value); }
    const std::string& UpdateConfigCache() const { return updateConfigCache; }
    void SetUpdateConfigCache(const std::string& value) { SetProperty(updateConfigCache, value); }
    int LaunchCount() const { return launchCount; }
    void SetLaunchCount(int value) { SetProperty(launchCount, value); }

    template <class V>
    void Visit(V& v) {
        // The bound is -1 and not 0 because -1 is the starting value of both codes; a bound of 0
        // would exclude a fresh record.
        v("installVersion", installVersionCode, GameFramework::Storage::AtLeast(-1));
        v("currentVersion", currentVersionCode, GameFramework::Storage::AtLeast(-1));
        v("region", region);
        // The spaces are part of the stored name and must stay as they are.
        v("update config cache", updateConfigCache);
        v("launchCount", launchCount, GameFramework::Storage::AtLeast(0));
    }

private:
    // Until a setter runs, -1 stands for a version code not yet recorded.
    int installVersionCode = -1;
    int currentVersionCode = -1;
    std::string region;
    std::string updateConfigCache;
    int launchCount = 0;
};

class VersionData::Container final : public GameFramework::Storage::StorageDataContainer<VersionData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::ApplicationVersionDataPath(); }

protected:
    std::unique_ptr<VersionData> GetDefaultData() override { return std::make_unique<VersionData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::ApplicationDatas
