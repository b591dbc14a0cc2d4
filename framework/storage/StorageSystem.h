#pragma once

#include <memory>
#include <string>

#include "engine/Log.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/storage/Path.h"

namespace GameFramework::Storage {

// Reads and writes records in the preference store and whole files in the app's data
// directory. Leaf containers reach the store through Instance, the storage system made last.
class StorageSystem {
public:
    // Captures the engine's persistent data directory.
    StorageSystem();
    explicit StorageSystem(std::string persistentDataPath);
    StorageSystem(const StorageSystem&) = delete;
    StorageSystem& operator=(const StorageSystem&) = delete;
    virtual ~StorageSystem();

    // The most recently constructed storage system (null once it is destroyed).
    static StorageSystem* Instance() { return instance; }

    const std::string& PersistentDataPath() const { return persistentDataPath; }

    bool SaveFile(const std::string& contents, const PathArray& paths);
    bool TryLoadFile(std::string& contents, const PathArray& hierarchy);

    void SaveStringStorageData(const std::string& data, const PathArray& paths);
    bool TryLoadStringStorageData(std::string& data, const PathArray& paths);

    template <class T>
    void SaveStorageData(const T& data, const PathArray& paths) {
        SaveStringStorageData(JsonSerializer::Serialize(data), paths);
    }

    // A stored text that is not a readable record counts as no record (one log line).
    template <class T>
    bool TryLoadStorageData(std::unique_ptr<T>& data, const PathArray& paths) {
        data.reset();
        std::string text;
        if (!TryLoadStringStorageData(text, paths)) return false;
        auto record = std::make_unique<T>();
        if (!JsonSerializer::TryDeserialize(text, *record)) {
            Engine::Log::Warning("Stored record " + Path::GetPrefKey(paths) + " is not readable; using its defaults");
            return false;
        }
        data = std::move(record);
        return true;
    }

private:
    static inline StorageSystem* instance = nullptr;
    std::string persistentDataPath;
};

}  // namespace GameFramework::Storage
