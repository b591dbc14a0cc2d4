/*
 * Exercises a SQLite-backed key/value store on real files: what a reopen gives back, when changes
 * reach the disk, and what happens when the file is damaged, locked or cut off in the middle of a
 * save. Tests write through one store and open another on the same path, so what the second one
 * reads came from the file. Trouble is made from outside, by raw byte writes, separate SQLite
 * connections and forked children. A replaced log sink and a count of files renamed with
 * ".unreadable-" show which recovery path ran.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace {
namespace fs = std::filesystem;

// The folder is named after the running test, so current_test_info() must not be null when this is
// built. Clearing on entry as well as on exit removes what a killed run left behind. Declare it
// before any store: locals are destroyed in reverse order, so the store closes before its folder
// goes.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("orvane-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::remove_all(path); fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    std::string File() const { return (path / "prefs.sqlite3").string(); }
};

TEST(PreferenceStore, SqliteRoundTripKeepsTypesAndDeletes) {
    TempDir dir;
    {
        // The inner block destroys this store, so the second one has nowhere but the file to take
        // its values from.
        auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
        store->SetInt("count", 42);
        store->SetString("record", "{\"a\":1}");
        // Set and deleted before the same Save: the key must not turn up after the reopen.
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Save());
    }
    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    EXPECT_EQ(store->GetInt("count"), 42);
    EXPECT_EQ(store->GetString("record"), "{\"a\":1}");
    EXPECT_FALSE(store->HasKey("gone"));
    // A string read as an int (and the reverse) gives the default.
    EXPECT_EQ(store->GetInt("record", -1), -1);
    EXPECT_EQ(store->GetString("count", "d"), "d");
}

TEST(PreferenceStore, UnsavedChangesStayOutOfTheFileUntilSave) {
    TempDir dir;
    auto writer = Engine::PreferenceStore::OpenSqlite(dir.File());
    writer->SetInt("a", 1);
    // The temporary store reads what is on disk, not the writer's memory, and is closed again at
    // the end of the statement.
    EXPECT_FALSE(Engine::PreferenceStore::OpenSqlite(dir.File())->HasKey("a"));
    writer->Save();
    EXPECT_TRUE(Engine::PreferenceStore::OpenSqlite(dir.File())->HasKey("a"));
}

TEST(PreferenceStore, UnreadableFileIsMovedAsideAndStoreStartsFresh) {
    TempDir dir;
    { std::ofstream(dir.File()) << "this is not a database, just some text that is long enough to matter......"; }
    // Text without a SQLite header must still yield a usable store; the old file stays in the
    // folder under another name, which the loop below counts.
    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    store->SetInt("a", 7);
    ASSERT_TRUE(store->Save());
    int asideFiles = 0;
    for (auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
    EXPECT_EQ(Engine::PreferenceStore::OpenSqlite(dir.File())->GetInt("a"), 7);
}

// Runs SQL on the file through a connection of its own, as another process would.
void ExecOn(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed assertion returns from this helper alone; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message stays null on success, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives the first column of the first row, or -1 when the statement cannot be prepared or yields
// no row. Callers read -1 as failure, so ask only for values that cannot be negative.
int IntOn(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    // After a failed prepare the statement is still null, and finalizing null does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

int AsideFiles(const fs::path& dir) {
    int count = 0;
    for (auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // A write-ahead log moved along with its database carries both name parts, so the pair
        // counts as one file.
        if (name.find(".unreadable-") != std::string::npos && name.find("-wal") == std::string::npos) ++count;
    }
    return count;
}

// Collects log lines for as long as it lives, then puts the earlier sink back. The sink holds this
// object's address, so it must not be copied or moved.
struct LogLines {
    std::vector<std::string> lines;
    // Must stay below lines: members are built in declaration order, and the sink may write to the
    // vector as soon as it is installed.
    Engine::Log::Sink previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ~LogLines() { Engine::Log::SetSink(previous); }
};

// A store with enough rows to span many pages.
void FillStore(const std::string& file) {
    auto store = Engine::PreferenceStore::OpenSqlite(file);
    // 300 values of 200 bytes make 60,000 bytes of text. The letter follows the index, so a row
    // returned under the wrong key is usually noticed: key27 holds 200 times 'b', as 27 % 26 is 1.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    ASSERT_TRUE(store->Save());
}

// Must repeat the formula of FillStore exactly; it stops at the first row that differs.
void ExpectFilled(Engine::PreferenceStore& store) {
    for (int i = 0; i < 300; ++i) ASSERT_EQ(store.GetString("key" + std::to_string(i)), std::string(200, static_cast<char>('a' + i % 26)));
}

TEST(PreferenceStore, DamagedPagesFoundOnOpenAreRebuiltFromEveryReadableRow) {
    TempDir dir;
    FillStore(dir.File());
    // Garbage over the key index: the rows still read, the structure check fails.
    int page = IntOn(dir.File(), "SELECT rootpage FROM sqlite_master WHERE type='index'");
    int pageSize = IntOn(dir.File(), "PRAGMA page_size");
    // Page 1 carries the file header and the schema, so overwriting it would test another kind of
    // damage.
    ASSERT_GT(page, 1);
    {
        std::fstream file(dir.File(), std::ios::in | std::ios::out | std::ios::binary);
        // Pages are numbered from 1. For page 3 of 4096 bytes the write starts at 2 * 4096 + 8 =
        // 8200 and covers 4080 bytes, leaving the first and last 8 bytes of that page as they
        // were.
        file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 8);
        std::string garbage(static_cast<std::size_t>(pageSize) - 16, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    // SQLite must still answer a query on the damaged file, otherwise the store would meet a file
    // that cannot be read at all.
    ASSERT_NE(IntOn(dir.File(), "SELECT count(*) FROM prefs"), -1);
    {
        // Installed before the store opens, because the damage is reported during the open.
        LogLines log;
        auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
        ExpectFilled(*store);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("integrity check; moved to"), std::string::npos) << log.lines[0];
        store->SetInt("after", 1);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_EQ(AsideFiles(dir.path), 1);
    // A second open shows that the rebuilt rows and the later write are in the new file, not just
    // in the first store's memory.
    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    ExpectFilled(*store);
    EXPECT_EQ(store->GetInt("after"), 1);
}

TEST(PreferenceStore, ASaveThatFindsTheFileMalformedWritesAFreshStoreFromMemory) {
    TempDir dir;
    FillStore(dir.File());
    // Opened while the file is still sound, so all 300 values are in memory before the damage is
    // done.
    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    // Another writer points the table at a page past the end of the file.
    int version = IntOn(dir.File(), "PRAGMA schema_version");
    // Raising the schema version makes the store's open connection drop its cached schema and read
    // the changed root page at its next statement. Without that it could go on using the old,
    // correct page number.
    ExecOn(dir.File(), "PRAGMA writable_schema=ON; UPDATE sqlite_master SET rootpage=100000 WHERE name='prefs'; PRAGMA schema_version=" +
                           std::to_string(version + 1) + ";");
    LogLines log;
    store->SetInt("new", 5);
    EXPECT_TRUE(store->Save());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("is damaged"), std::string::npos) << log.lines.back();
    // The 300 filled rows plus "new", which was set but not yet on disk, make 301.
    EXPECT_NE(log.lines.back().find("fresh store written from the 301 values"), std::string::npos) << log.lines.back();
    // A further save must work on the replacement file, so the store cannot still be tied to the
    // damaged one.
    store->SetInt("later", 6);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(AsideFiles(dir.path), 1);
    auto reopened = Engine::PreferenceStore::OpenSqlite(dir.File());
    ExpectFilled(*reopened);
    EXPECT_EQ(reopened->GetInt("new"), 5);
    EXPECT_EQ(reopened->GetInt("later"), 6);
}

TEST(PreferenceStore, ASaveBlockedByAnotherWriterIsLoggedAndKeptPending) {
    TempDir dir;
    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the Save
    // below cannot get it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogLines log;
        store->SetInt("a", 1);
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("another process holds it"), std::string::npos) << log.lines[0];
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again here: this Save can only write "a" because the failed one kept it
    // pending.
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Engine::PreferenceStore::OpenSqlite(dir.File())->GetInt("a"), 1);
}

// In a folder the game may not change, the log must not claim the file was moved.
TEST(PreferenceStore, AFileThatCannotBeMovedAsideIsReportedSo) {
    TempDir dir;
    { std::ofstream(dir.File()) << "this is not a database, just some text that is long enough to matter......"; }
    // Root may rename anything: the child runs as an ordinary user who owns the folder.
    const bool root = ::geteuid() == 0;
    // The child needs to own the folder once it has given up root, since only an owner may change
    // the permissions.
    if (root && ::chown(dir.path.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot hand the folder to another user";
    // The child cannot report through gtest, whose results would stay in its own copy of memory,
    // so it answers by exit status: 0 for a truthful log, 1 for a wrong one, 3 or 4 when its setup
    // failed. It leaves by _exit, which skips destructors, so the parent's TempDir is not deleted.
    const pid_t child = ::fork();
    if (child == 0) {
        if (root && ::setresuid(65534, 65534, 65534) != 0) ::_exit(3);
        std::error_code ec;
        // Renaming a file needs write permission on its folder, not on the file; without it the
        // move must fail.
        fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec, ec);
        if (ec) ::_exit(4);
        std::vector<std::string> lines;
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
        bool truthful = !lines.empty() && lines.back().find("cannot be moved aside") != std::string::npos;
        // One claim of a move anywhere in the log spoils the result, even if the last line is
        // right.
        for (const auto& line : lines)
            if (line.find("moved to") != std::string::npos) truthful = false;
        ::_exit(truthful && fs::exists(dir.File(), ec) ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::error_code ec;
    // Write permission comes back before the assertions, since a failing one returns early and
    // TempDir must still be able to empty the folder.
    fs::permissions(dir.path, fs::perms::all, ec);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A child process saves round after round of many writes and is killed in the middle of
// one save; the reopened file holds every write of one round and nothing of the next.
class KilledSave : public ::testing::Test {
protected:
    static constexpr int kKeys = 2000;

    static std::string Key(int i) { return "record" + std::to_string(i); }

    // Runs in the child: never returns. Writes 'b' before and 'e' after every save.
    [[noreturn]] static void SaveForever(const std::string& file, int out) {
        // Each round rewrites all 2000 values, about 1 MB, so that a save lasts long enough to be
        // hit. "round" goes out in the same save and tells which round the file holds.
        auto store = Engine::PreferenceStore::OpenSqlite(file);
        const std::string padding(500, 'x');
        for (int round = 1;; ++round) {
            for (int i = 0; i < kKeys; ++i) store->SetString(Key(i), std::to_string(round) + ":" + padding);
            store->SetInt("round", round);
            if (::write(out, "b", 1) != 1) ::_exit(1);
            if (!store->Save()) ::_exit(1);
            if (::write(out, "e", 1) != 1) ::_exit(1);
        }
    }

    // The next marker from the child, or 0 when none comes within ten seconds.
    static char NextMarker(int in) {
        // A child that has died closes the pipe: poll then reports it ready, read gives 0 bytes,
        // and the result is 0 as well.
        pollfd fd{in, POLLIN, 0};
        char marker = 0;
        if (::poll(&fd, 1, 10000) != 1 || ::read(in, &marker, 1) != 1) return 0;
        return marker;
    }

    struct Outcome {
        int completed = 0;       // saves the child saw finish
        bool midSave = false;    // the kill came between a 'b' and its 'e'
    };

    // Starts the child, lets one save finish, kills it half-way through a later one.
    static Outcome RunAndKill(const std::string& file) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        Outcome outcome;
        if (child < 0) {
            ::close(pipeFds[0]);
            return outcome;
        }
        // Time one whole save, then kill half that time into the next one.
        EXPECT_EQ(NextMarker(pipeFds[0]), 'b');
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(NextMarker(pipeFds[0]), 'e');
        const auto saveTime = std::chrono::steady_clock::now() - begin;
        outcome.completed = 1;
        EXPECT_EQ(NextMarker(pipeFds[0]), 'b');
        // If the first save took 40 ms, the kill comes about 20 ms into this one.
        std::this_thread::sleep_for(saveTime / 2);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that gave up through _exit(1), for instance after a failed Save, shows up here.
        EXPECT_TRUE(WIFSIGNALED(status));
        // Starts at 'b' because that was the last marker read. What is left in the pipe decides:
        // nothing means killed in this save, "e" means it had finished, and "eb" means it finished
        // and the next one was hit.
        char last = 'b';
        // Ends at end of file, which comes because the child is dead and the parent closed its own
        // write end.
        for (char marker; ::read(pipeFds[0], &marker, 1) == 1;) {
            last = marker;
            if (marker == 'e') ++outcome.completed;
        }
        ::close(pipeFds[0]);
        outcome.midSave = last == 'b';
        return outcome;
    }
};

TEST_F(KilledSave, LeavesAllOrNoneOfTheSave) {
    TempDir dir;
    // A kill may land just after a commit; try again until one lands inside a save.
    Outcome outcome;
    // Attempts share one file, but each completes at least one save, which rewrites every key, so
    // no value of an earlier attempt remains.
    for (int attempt = 0; attempt < 5 && !outcome.midSave; ++attempt) outcome = RunAndKill(dir.File());
    ASSERT_TRUE(outcome.midSave) << "no kill landed inside a save";

    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    const int round = store->GetInt("round");
    // The interrupted save may have committed just before the kill, never partly.
    EXPECT_GE(round, outcome.completed);
    // With one completed save the file may hold round 1, or round 2 if the commit was done but its
    // 'e' not yet sent.
    EXPECT_LE(round, outcome.completed + 1);
    // The colon keeps round 1 from matching values of round 12.
    const std::string prefix = std::to_string(round) + ":";
    int matching = 0;
    for (int i = 0; i < kKeys; ++i)
        if (store->GetString(Key(i)).rfind(prefix, 0) == 0) ++matching;
    EXPECT_EQ(matching, kKeys) << "round " << round;
    // The extra key is "round".
    EXPECT_EQ(store->Count(), static_cast<std::size_t>(kKeys) + 1);
}

}  // namespace
