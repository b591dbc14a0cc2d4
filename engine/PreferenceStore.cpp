/*
 * Answers preference reads from a map in memory and records changes in a pending map until Save
 * hands them to a virtual Flush. One store accepts each flush without writing anything; the other
 * writes the pending rows to SQLite in one transaction. Opening loads the table into memory; a
 * file that cannot be read is moved aside, and a memory store is the last resort. Because memory
 * holds the full set of values, a damaged database can be rewritten from it.
 */
#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string_view>

#include "engine/Log.h"

namespace Engine {

bool PreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

// A value of the other type counts as missing: a key stored as text gives defaultValue here.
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
    // An empty optional marks a row to delete, so the key stays in pending although it has left
    // values.
    pending[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    values.clear();
    // Earlier changes are moot once the table is wiped. SetInt("a", 1), DeleteAll(), SetInt("b",
    // 2) flushes a full delete followed by b alone.
    pending.clear();
    pendingDeleteAll = true;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) return true;
    // Pending state is cleared only after a successful flush, so a failed save is repeated in full
    // by the next one.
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

using Changes = std::map<std::string, std::optional<PreferenceStore::Value>>;

// How long one attempt to take the write lock waits, and how many attempts a save makes.
constexpr int BusyTimeoutMs = 250;
// With 250 ms per attempt, a save waits about one second in all for a lock that stays busy.
constexpr int LockAttempts = 4;

sqlite3* OpenDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and that handle still has to be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Set before the setup statements, so that they too wait for a busy database instead of
    // failing at once.
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    const char* setup =
        // The log folds back into the database every 1,000 pages and is cut to 1 MB after, so
        // it stays small through a long session (folding back more often costs a save point
        // its sync).
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=1000;"
        "PRAGMA journal_size_limit=1048576;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// True when the file passes the database's own quick structural check.
bool PassesQuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return false;
    // An intact file yields exactly one row reading "ok"; problems come back as other text, so the
    // row's content and the end of the results are both checked.
    bool ok = sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        ok = text != nullptr && std::string_view(text) == "ok" && sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return ok;
}

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Moves the file (and its write-ahead log) to a new name beside it; false with the reason
// when the file cannot be moved.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    namespace fs = std::filesystem;
    // The clock's tick count keeps the names of files set aside at different times apart.
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::string target = path + ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        aside.clear();
        error = ec.message();
        return false;
    }
    // SQLite finds a log by the database's name plus "-wal", so the log must take the new name
    // too. It may not exist, so the error is ignored. The "-shm" file is only an index that SQLite
    // can rebuild from the log.
    fs::rename(path + "-wal", target + "-wal", ec);
    fs::remove(path + "-shm", ec);
    aside = std::move(target);
    return true;
}

class SqlitePreferenceStore final : public PreferenceStore {
public:
    SqlitePreferenceStore(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}
    ~SqlitePreferenceStore() override {
        // Saving has to happen in this destructor: by the time the base destructor runs, this
        // class's Flush can no longer be reached and the connection is closed.
        Save();
        sqlite3_close(db);
    }

    // Reads every row; false when the table cannot be read to its end.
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
                // The text is fetched before its byte count, since fetching may convert the value
                // and change its length. Passing the count keeps embedded zero bytes.
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                values[key] = std::string(text ? text : "", sqlite3_column_bytes(stmt, 1));
            }
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    bool QuickCheck() { return PassesQuickCheck(db); }

    // Replaces a damaged file by a fresh one holding every value in memory, with one log line
    // that says what happened. False when the file cannot be moved aside or the fresh one not
    // written: progress then stays in memory and the next save tries again.
    bool Rebuild(const std::string& why) {
        // The connection is closed before the rename, so SQLite does not go on using the moved
        // file through its old handle.
        sqlite3_close(db);
        db = nullptr;
        std::string aside;
        std::string error;
        if (!MoveAside(path, aside, error)) {
            // The original file stays in place, so it is opened again for later saves. If that
            // gives null, the next Flush comes straight back to Rebuild.
            db = OpenDatabase(path);
            Log::Error("Preference store: " + path + " " + why + ", but it cannot be moved aside (" + error +
                       "); progress stays in memory");
            return false;
        }
        db = OpenDatabase(path);
        // The values in memory already include the pending changes, and deleted keys are simply
        // absent, so writing them all also completes the flush that led here.
        if (db == nullptr || !WriteRows(true, AllValues())) {
            Log::Error("Preference store: " + path + " " + why + "; moved to " + aside +
                       ", but a fresh store cannot be written; progress stays in memory");
            return false;
        }
        Log::Error("Preference store: " + path + " " + why + "; moved to " + aside + " and a fresh store written from the " +
                   std::to_string(values.size()) + " values in memory");
        return true;
    }

protected:
    bool Flush(bool deleteAll, const Changes& changes) override {
        if (db == nullptr) return Rebuild("could not be reopened");
        int code = SQLITE_OK;
        if (WriteRows(deleteAll, changes, &code)) return true;
        // Only damage leads to a rebuild. Other failures, such as a lock held elsewhere, leave the
        // file alone and the changes pending.
        if (IsDamage(code)) return Rebuild("is damaged (" + std::string(sqlite3_errstr(code)) + ")");
        return false;
    }

private:
    Changes AllValues() const {
        Changes all;
        for (const auto& [key, value] : values) all.emplace(key, value);
        return all;
    }

    // Writes the rows in one transaction. Taking the write lock is tried a few times, each
    // attempt waiting a short while, before the save gives up for now (changes stay pending).
    bool WriteRows(bool deleteAll, const Changes& changes, int* failure = nullptr) {
        // Starting as busy lets the loop make its first attempt; success or an error other than
        // busy ends it early.
        int code = SQLITE_BUSY;
        for (int attempt = 0; attempt < LockAttempts && (code & 0xff) == SQLITE_BUSY; ++attempt) code = Exec("BEGIN IMMEDIATE");
        if (code != SQLITE_OK) {
            if (failure) *failure = code;
            Log::Error(std::string("Preference store: save failed, the store cannot be locked for writing (") + sqlite3_errstr(code) +
                       ((code & 0xff) == SQLITE_BUSY ? "; another process holds it" : "") + "); changes stay pending");
            return false;
        }
        // The wipe belongs to the same transaction as the inserts, so a later failure rolls it
        // back and the old rows remain.
        code = deleteAll ? Exec("DELETE FROM prefs") : SQLITE_OK;
        sqlite3_stmt* put = nullptr;
        sqlite3_stmt* del = nullptr;
        if (code == SQLITE_OK && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &put, nullptr) != SQLITE_OK)
            code = sqlite3_extended_errcode(db);
        if (code == SQLITE_OK && sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) != SQLITE_OK)
            code = sqlite3_extended_errcode(db);
        for (auto it = changes.begin(); code == SQLITE_OK && it != changes.end(); ++it) {
            sqlite3_stmt* stmt = it->second ? put : del;
            // A statement that has been stepped must be reset before it takes new bindings. Both
            // statements are reused across rows.
            sqlite3_reset(stmt);
            // SQLITE_STATIC makes SQLite keep the pointer without copying, which works because the
            // strings in changes outlive the step below.
            sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
            if (it->second) {
                if (auto* i = std::get_if<std::int64_t>(&*it->second)) {
                    sqlite3_bind_int64(stmt, 2, *i);
                } else {
                    const auto& s = std::get<std::string>(*it->second);
                    sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) code = sqlite3_extended_errcode(db);
        }
        // Finalizing null does nothing, so this also covers a failure before either statement was
        // prepared.
        sqlite3_finalize(put);
        sqlite3_finalize(del);
        if (code == SQLITE_OK) code = Exec("COMMIT");
        if (code == SQLITE_OK) return true;
        if (failure) *failure = code;
        // The message is read before the rollback, which would replace the connection's last
        // error.
        Log::Error(std::string("Preference store: save failed: ") + sqlite3_errstr(code) + " (" + sqlite3_errmsg(db) + ")");
        Exec("ROLLBACK");
        return false;
    }

    int Exec(const char* sql) {
        int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return code == SQLITE_OK ? code : sqlite3_extended_errcode(db);
    }

    // Owned by this store. Null while Rebuild swaps files, and afterwards if the database could
    // not be opened again.
    sqlite3* db;
    std::string path;
};

// The holder starts with a memory store, and SetCurrent replaces null with another, so Current can
// dereference it without a check.
std::unique_ptr<PreferenceStore>& CurrentStore() {
    static std::unique_ptr<PreferenceStore> store = PreferenceStore::CreateInMemory();
    return store;
}

}  // namespace

PreferenceStore& PreferenceStore::Current() { return *CurrentStore(); }

// The replaced store is destroyed here, which for the SQLite one means a last save and a close.
// References obtained earlier from Current become invalid.
void PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
    CurrentStore() = store ? std::move(store) : CreateInMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::CreateInMemory() { return std::make_unique<MemoryPreferenceStore>(); }

std::unique_ptr<PreferenceStore> PreferenceStore::OpenSqlite(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An error here is not checked; if the directory is missing, opening the database fails and
    // the code below deals with it.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The first pass tries the file as it is; the second starts with a new one after an unreadable
    // file has been moved away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3* db = OpenDatabase(path)) {
            auto store = std::make_unique<SqlitePreferenceStore>(db, path);
            if (store->LoadAll()) {
                // Damaged pages that the rows did not touch: keep every row, in a fresh file.
                if (!store->QuickCheck()) store->Rebuild("fails its integrity check");
                return store;
            }
        }
        // A store that failed to load has gone out of scope by now, closing its connection, so the
        // file can be renamed.
        if (attempt == 0 && fs::exists(path)) {
            // Keep the unreadable file for inspection rather than overwrite it.
            std::string aside;
            std::string error;
            if (!MoveAside(path, aside, error)) {
                Log::Error("Preference store: " + path + " is not readable and cannot be moved aside (" + error +
                           "); progress stays in memory");
                return CreateInMemory();
            }
            Log::Error("Preference store: " + path + " is not readable; moved to " + aside + ", starting fresh");
        }
    }
    Log::Error("Preference store: cannot open " + path + "; progress stays in memory");
    return CreateInMemory();
}

}  // namespace Engine
