#pragma once

#include <memory>

#include "engine/Log.h"
#include "framework/storage/DirtyFlag.h"
#include "framework/storage/Path.h"
#include "framework/storage/StorageSystem.h"

namespace GameFramework::Storage {

template <class T = void>
class StorageDataContainer;

// A node of the container tree. A change below marks the node dirty once and passes the
// signal to its parent; SaveData on a dirty node saves what changed below it.
template <>
class StorageDataContainer<void> : public DirtyFlag {
public:
    explicit StorageDataContainer(StorageDataContainer<void>* parent) {
        if (parent != nullptr) OnDirty().Add([parent] { parent->DirtyHandler(); });
    }
    StorageDataContainer(const StorageDataContainer&) = delete;
    StorageDataContainer& operator=(const StorageDataContainer&) = delete;
    virtual ~StorageDataContainer() = default;

    void SaveData() {
        if (!IsDirty()) return;
        OnSaveData();
        SetIsDirty(false);
    }

protected:
    void DirtyHandler() { SetIsDirty(true); }

    virtual void OnSaveData() = 0;
};

// A leaf that owns one record, loaded on first access of Data().
template <class T>
class StorageDataContainer : public StorageDataContainer<void> {
public:
    using StorageDataContainer<void>::StorageDataContainer;

    // The record: loaded on first access; when nothing (readable) is stored, the default
    // record is made and written at once.
    T& Data() {
        if (storageData) return *storageData;
        std::unique_ptr<T> loaded;
        if (TryLoadStorageData(loaded) && loaded) {
            storageData = std::move(loaded);
        } else {
            storageData = GetDefaultData();
            SaveStorageData(*storageData);
        }
        storageData->OnDirty().Add([this] { DirtyHandler(); });
        return *storageData;
    }

    // Where the record is stored.
    virtual PathArray StoragePaths() const = 0;

protected:
    void OnSaveData() override {
        T& data = Data();
        if (!data.IsDirty()) return;
        SaveStorageData(data);
        data.SetIsDirty(false);
    }

    virtual void SaveStorageData(const T& data) {
        if (auto* system = StorageSystem::Instance()) {
            system->SaveStorageData(data, StoragePaths());
        } else {
            Engine::Log::Error("No storage system: record " + Path::GetPrefKey(StoragePaths()) + " not written");
        }
    }
    virtual bool TryLoadStorageData(std::unique_ptr<T>& data) {
        auto* system = StorageSystem::Instance();
        return system != nullptr && system->TryLoadStorageData(data, StoragePaths());
    }
    virtual std::unique_ptr<T> GetDefaultData() = 0;

private:
    std::unique_ptr<T> storageData;
};

}  // namespace GameFramework::Storage
