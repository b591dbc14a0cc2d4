#pragma once

#include <memory>
#include <string>
#include <vector>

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

    // Reads a stored record member by member: a value that does not read or lies outside
    // its declared range keeps the member's default, with one warning naming the key and the
    // member. A text that is not a JSON object counts as no record. Either way the stored text
    // is first kept under the key with UnreadableSuffix, so nothing is overwritten unseen.
    template <class T>
    bool TryLoadStorageData(std::unique_ptr<T>& data, const PathArray& paths) {
        data.reset();
        std::string text;
        if (!TryLoadStringStorageData(text, paths)) return false;
        auto record = std::make_unique<T>();
        std::vector<ReadProblem> problems;
        std::size_t problemCount = 0;
        if (!JsonSerializer::TryDeserializeRecord(text, *record, problems, problemCount)) {
            ReportUnreadable(text, paths);
            return false;
        }
        if (problemCount != 0) ReportProblems(text, paths, problems, problemCount);
        data = std::move(record);
        return true;
    }

    // Suffix of the key under which a stored text that did not wholly read is kept.
    static constexpr const char* UnreadableSuffix = ".unreadable";

private:
    static PathArray AsidePaths(const PathArray& paths);
    void KeepAside(const std::string& text, const PathArray& paths);
    void ReportUnreadable(const std::string& text, const PathArray& paths);
    void ReportProblems(const std::string& text, const PathArray& paths, const std::vector<ReadProblem>& problems,
                        std::size_t problemCount);

    static inline StorageSystem* instance = nullptr;
    std::string persistentDataPath;
};

}  // namespace GameFramework::Storage
