#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/Log.h"

namespace Engine {

bool PreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* i = std::get_if<std::int64_t>(&it->second)) return static_cast<int>(*i);
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values[key] = static_cast<std::int64_t>(value);
    pending[key] = values[key];
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    auto& slot = values[key];
    slot = std::move(value);
    pending[key] = slot;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    pending[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    values.clear();
    pending.clear();
    pendingDeleteAll = true;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) return true;
    if (!Flush(pendingDeleteAll, pending)) return false;
    pending.clear();
    pendingDeleteAll = false;
    return true;
}

namespace {

class MemoryPreferenceStore final : public PreferenceStore {
protected:
    bool Flush(bool, const std::map<std::string, std::optional<Value>>&) override { return true; }
};

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(sqlite3* db) : db(db) {}
    ~SqlitePreferenceStore() override {
        Save();
        sqlite3_close(db);
    }

    bool LoadAll() {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) return false;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (!key) continue;
            if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
                values[key] = static_cast<std::int64_t>(sqlite3_column_int64(stmt, 1));
            } else {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                values[key] = std::string(text ? text : "", sqlite3_column_bytes(stmt, 1));
            }
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

protected:
    bool Flush(bool deleteAll, const std::map<std::string, std::optional<Value>>& changes) override {
        if (!Exec("BEGIN IMMEDIATE")) return false;
        bool ok = !deleteAll || Exec("DELETE FROM prefs");
        sqlite3_stmt* put = nullptr;
        sqlite3_stmt* del = nullptr;
        ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &put, nullptr) == SQLITE_OK;
        ok = ok && sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
        for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
            sqlite3_stmt* stmt = it->second ? put : del;
            sqlite3_reset(stmt);
            sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
            if (it->second) {
                if (auto* i = std::get_if<std::int64_t>(&*it->second)) {
                    sqlite3_bind_int64(stmt, 2, *i);
                } else {
                    const auto& s = std::get<std::string>(*it->second);
                    sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            ok = sqlite3_step(stmt) == SQLITE_DONE;
        }
        sqlite3_finalize(put);
        sqlite3_finalize(del);
        if (ok && Exec("COMMIT")) return true;
        Log::Error(std::string("Preference store: save failed: ") + sqlite3_errmsg(db));
        Exec("ROLLBACK");
        return false;
    }

private:
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    sqlite3* db;
};

sqlite3* OpenDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

std::unique_ptr<PreferenceStore>& CurrentStore() {
    static std::unique_ptr<PreferenceStore> store = PreferenceStore::CreateInMemory();
    return store;
}

}  // namespace

PreferenceStore& PreferenceStore::Current() { return *CurrentStore(); }

void PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
    CurrentStore() = store ? std::move(store) : CreateInMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::CreateInMemory() { return std::make_unique<MemoryPreferenceStore>(); }

std::unique_ptr<PreferenceStore> PreferenceStore::OpenSqlite(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3* db = OpenDatabase(path)) {
            auto store = std::make_unique<SqlitePreferenceStore>(db);
            if (store->LoadAll()) return store;
        }
        if (attempt == 0 && fs::exists(path)) {
            // Keep the unreadable file for inspection rather than overwrite it.
            auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
            std::string aside = path + ".unreadable-" + std::to_string(stamp);
            fs::rename(path, aside, ec);
            fs::rename(path + "-wal", aside + "-wal", ec);
            fs::remove(path + "-shm", ec);
            Log::Error("Preference store: " + path + " is not readable; moved to " + aside + ", starting fresh");
        }
    }
    Log::Error("Preference store: cannot open " + path + "; progress stays in memory");
    return CreateInMemory();
}

}  // namespace Engine
