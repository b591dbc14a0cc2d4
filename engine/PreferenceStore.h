#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

// Key-value preference store. Reads and writes go to memory; Save() writes every change
// since the last save in one transaction, so a save is kept whole or not at all.
// Main thread only.
class PreferenceStore {
public:
    using Value = std::variant<std::int64_t, std::string>;

    virtual ~PreferenceStore() = default;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes in one transaction; false (changes kept pending) on failure.
    bool Save();
    bool HasPendingChanges() const { return !pending.empty() || pendingDeleteAll; }
    std::size_t Count() const { return values.size(); }

    // The store the game uses; an in-memory store until one is set.
    static PreferenceStore& Current();
    static void SetCurrent(std::unique_ptr<PreferenceStore> store);

    static std::unique_ptr<PreferenceStore> CreateInMemory();
    // Opens (or creates) the SQLite file; a file that is not a readable store is moved aside
    // with a log line and a fresh store starts.
    static std::unique_ptr<PreferenceStore> OpenSqlite(const std::string& path);

protected:
    // Writes the changes; `deleteAll` first clears the whole store. nullopt marks a deleted key.
    virtual bool Flush(bool deleteAll, const std::map<std::string, std::optional<Value>>& changes) = 0;

    std::map<std::string, Value> values;

private:
    std::map<std::string, std::optional<Value>> pending;
    bool pendingDeleteAll = false;
};

}  // namespace Engine
