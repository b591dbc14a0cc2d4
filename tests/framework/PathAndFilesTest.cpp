/*
 * Covers the storage helpers that share one way of naming things, a list of path segments. Path
 * joins the segments differently for preferences, resources and files, and PlayerPrefs,
 * StorageSystem and Resources are each tested through such lists. A load that finds nothing
 * returns false and resets its output. The preference store, log sink and resource roots are
 * global, so the tests set them up and release them themselves.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "framework/FinishLoad.h"
#include "engine/Resources.h"
#include "framework/storage/File.h"
#include "framework/storage/Path.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/storage/Resources.h"
#include "framework/storage/StorageSystem.h"

namespace {
namespace fs = std::filesystem;
using namespace GameFramework::Storage;

// A folder of its own for each test, named by process id and test name and deleted with the
// object. The name comes from the running test, so one of these can only be created inside a test.
struct TempDir {
    fs::path path = fs::temp_directory_path() /
                    ("orvane-storage-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        // Clears what an aborted run with the same name may have left behind.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// The same segments give a key joined with underscores and a resource path joined with slashes. A
// file path also gets the data folder in front, and an empty list gives an empty key.
TEST(Path, JoinsSegmentsPerUse) {
    PathArray paths = Path::GetPathArray({"Orvane", "Application", "Version"});
    EXPECT_EQ(Path::GetPrefKey(paths), "Orvane_Application_Version");
    EXPECT_EQ(Path::GetResourcePath(paths), "Orvane/Application/Version");
    EXPECT_EQ(Path::GetFilePath("/data", {"a", "b.txt"}), "/data/a/b.txt");
    EXPECT_EQ(Path::GetPrefKey({}), "");
}

TEST(PlayerPrefs, TryGetReportsMissingKeysWithTypeDefaults) {
    Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
    // Neither start value is a default, so the checks below prove that a missing key overwrites
    // them with 0 and "".
    int number = 7;
    std::string text = "x";
    EXPECT_FALSE(PlayerPrefs::TryGetPrefInt(number, {"A", "B"}));
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(PlayerPrefs::TryGetPrefString(text, {"A", "B"}));
    EXPECT_EQ(text, "");
    PlayerPrefs::SetPrefInt(12, {"A", "B"});
    PlayerPrefs::SetPrefString("hello", {"A", "C"});
    EXPECT_TRUE(Engine::PreferenceStore::Current().HasKey("A_B"));
    EXPECT_TRUE(PlayerPrefs::TryGetPrefInt(number, {"A", "B"}));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(PlayerPrefs::TryGetPrefString(text, {"A", "C"}));
    EXPECT_EQ(text, "hello");
    Engine::PreferenceStore::SetCurrent(nullptr);
}

TEST(File, SaveCreatesFoldersAndReplacesTheText) {
    TempDir dir;
    StorageSystem system(dir.path.string());
    // The first text is the longer one on purpose: a save that did not cut the old file would
    // leave its tail behind "second".
    ASSERT_TRUE(system.SaveFile("first, longer text", {"cache", "deep", "a.txt"}));
    ASSERT_TRUE(system.SaveFile("second", {"cache", "deep", "a.txt"}));
    std::string contents = "stale";
    ASSERT_TRUE(system.TryLoadFile(contents, {"cache", "deep", "a.txt"}));
    EXPECT_EQ(contents, "second");
    contents = "stale";
    EXPECT_FALSE(system.TryLoadFile(contents, {"cache", "missing.txt"}));
    EXPECT_EQ(contents, "");
    EXPECT_FALSE(system.TryLoadFile(contents, {"cache"}));  // a folder is no file
    // A file in the way of the folder makes the save fail, with a log line, rather than pretend.
    ASSERT_TRUE(system.SaveFile("x", {"blocker"}));
    int lines = 0;
    // The handler refers to the local counter, so the earlier sink has to be back before the test
    // ends.
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view) { ++lines; });
    // The name "blocker" already belongs to a file, so no folder of that name can be created to
    // hold inside.txt.
    EXPECT_FALSE(system.SaveFile("y", {"blocker", "inside.txt"}));
    Engine::Log::SetSink(previous);
    EXPECT_EQ(lines, 1);
}

TEST(Resources, LoadsTextAssetsAndReportsMissingOnes) {
    TempDir dir;
    fs::create_directories(dir.path / "Orvane" / "Configs");
    std::ofstream(dir.path / "Orvane" / "Configs" / "Config.txt") << "payload";
    Engine::Resources::ClearRoots();
    Engine::Resources::AddRoot(dir.path.string());

    TextAsset asset;
    // The asset is requested without .txt, and its name is the last segment, also without the
    // ending.
    ASSERT_TRUE(Resources::TryLoadResource(asset, {"Orvane", "Configs", "Config"}));
    EXPECT_EQ(asset.text, "payload");
    EXPECT_EQ(asset.name, "Config");
    EXPECT_EQ(asset.Bytes().size(), 7u);
    // The asset still holds "payload" from the load above, so the empty text afterwards shows that
    // a failed load clears it.
    EXPECT_FALSE(Resources::TryLoadResource(asset, {"Orvane", "Configs", "Missing"}));
    EXPECT_EQ(asset.text, "");

    // Both requests are driven to their end by FinishLoad. A missing asset still counts as done,
    // so callers have to check Asset() for null and not rely on IsDone alone.
    auto request = Resources::LoadResourceAsync<TextAsset>({"Orvane", "Configs", "Config"});
    auto missing = Resources::LoadResourceAsync<TextAsset>({"Orvane", "Nothing"});
    OrvaneTest::FinishLoad(*request);
    OrvaneTest::FinishLoad(*missing);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->keepWaiting());
    ASSERT_NE(request->Asset(), nullptr);
    EXPECT_EQ(request->Asset()->text, "payload");
    EXPECT_EQ(request->Asset()->name, "Config");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
    // Drops the root to the temporary folder, which is deleted when dir goes out of scope.
    Engine::Resources::ClearRoots();
}

}  // namespace
