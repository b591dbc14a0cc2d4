#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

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
        auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
        store->SetInt("count", 42);
        store->SetString("record", "{\"a\":1}");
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
    EXPECT_FALSE(Engine::PreferenceStore::OpenSqlite(dir.File())->HasKey("a"));
    writer->Save();
    EXPECT_TRUE(Engine::PreferenceStore::OpenSqlite(dir.File())->HasKey("a"));
}

TEST(PreferenceStore, UnreadableFileIsMovedAsideAndStoreStartsFresh) {
    TempDir dir;
    { std::ofstream(dir.File()) << "this is not a database, just some text that is long enough to matter......"; }
    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    store->SetInt("a", 7);
    ASSERT_TRUE(store->Save());
    int asideFiles = 0;
    for (auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
    EXPECT_EQ(Engine::PreferenceStore::OpenSqlite(dir.File())->GetInt("a"), 7);
}

// A child process saves round after round of many writes and is killed in the middle of
// one save; the reopened file holds every write of one round and nothing of the next.
class KilledSave : public ::testing::Test {
protected:
    static constexpr int kKeys = 2000;

    static std::string Key(int i) { return "record" + std::to_string(i); }

    // Runs in the child: never returns. Writes 'b' before and 'e' after every save.
    [[noreturn]] static void SaveForever(const std::string& file, int out) {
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
        std::this_thread::sleep_for(saveTime / 2);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        char last = 'b';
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
    for (int attempt = 0; attempt < 5 && !outcome.midSave; ++attempt) outcome = RunAndKill(dir.File());
    ASSERT_TRUE(outcome.midSave) << "no kill landed inside a save";

    auto store = Engine::PreferenceStore::OpenSqlite(dir.File());
    const int round = store->GetInt("round");
    // The interrupted save may have committed just before the kill, never partly.
    EXPECT_GE(round, outcome.completed);
    EXPECT_LE(round, outcome.completed + 1);
    const std::string prefix = std::to_string(round) + ":";
    int matching = 0;
    for (int i = 0; i < kKeys; ++i)
        if (store->GetString(Key(i)).rfind(prefix, 0) == 0) ++matching;
    EXPECT_EQ(matching, kKeys) << "round " << round;
    EXPECT_EQ(store->Count(), static_cast<std::size_t>(kKeys) + 1);
}

}  // namespace
