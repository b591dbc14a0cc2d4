/*
 * Groups the installation's records under one container: Version hands out the version record, and
 * a save is passed on to that record's own container.
 */
#pragma once

#include "records/VersionData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage {

// The records about the installation.
class ApplicationDataContainer : public GameFramework::Storage::StorageDataContainer<> {
public:
    ApplicationDataContainer() : StorageDataContainer(nullptr) {}

    StorageDatas::ApplicationDatas::VersionData& Version() { return versionDataContainer.Data(); }

protected:
    void OnSaveData() override { versionDataContainer.SaveData(); }

private:
    // Receives this container as its constructor argument.
    StorageDatas::ApplicationDatas::VersionData::Container versionDataContainer{this};
};

}  // namespace Orvane::Storage
