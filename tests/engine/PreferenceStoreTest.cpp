#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
