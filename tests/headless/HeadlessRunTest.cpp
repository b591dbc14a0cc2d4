/*
 * Checks the executable's command line, its script runner and the records it saves at launch. Runs
 * within one test share a data folder, so a later run starts from the save the earlier one left,
 * while each test begins with an empty folder. Exit status tells the outcomes apart: 0 for a
 * finished run, 2 for arguments that cannot be used, and another non-zero value such as 1 for a
 * script that fails on the way. Each run replaces the captured output, so a message has to be
 * checked before the next run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/BuildInfo.h"
#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;

using HeadlessRun = OrvaneTest::HeadlessGame;

TEST_F(HeadlessRun, RunsFramesAndQuitsWithTheSaveFileInTheDataDirectory) {
    EXPECT_EQ(Run("--frames 30 --seed 5 --clock 2024-05-01T12:00:00"), 0) << output;
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite3"));
    // Neither a frame count nor a script is given, so this also shows that the game ends by
    // itself.
    EXPECT_EQ(Run(""), 0) << "60 frames by default: " << output;
}

// Status 0 means that the runner accepted each command here, the comment line included.
TEST_F(HeadlessRun, AScriptRunsToItsEnd) {
    WriteScript("# a short session\nframes 5\nwait 1\nkey back\nbackground\nforeground\nclock +1d\nquit\n");
    EXPECT_EQ(Run("--script script.txt"), 0) << output;
}

TEST_F(HeadlessRun, AFreshLaunchSentToTheBackgroundSavesTheNewPlayer) {
    WriteScript("frames 30\nbackground\nquit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
    // Stops before the parse below, which throws on text that is not JSON, unlike Stored.
    ASSERT_TRUE(store->HasKey("Orvane_User_Player"));
    const auto player = nlohmann::json::parse(store->GetString("Orvane_User_Player"));
    EXPECT_EQ(player["gemBalance"], 300);
    EXPECT_EQ(player["gemCache"], 0);
    EXPECT_EQ(player["addTimeItemCount"], 2);
    EXPECT_EQ(player["hintItemCount"], 2);
    EXPECT_EQ(player["hintAnswerItemCount"], 2);
}

// Both are refused as arguments, hence status 2 and not the 1 of a script that fails while
// running.
TEST_F(HeadlessRun, AScriptThatIsAFolderOrMissingResourcesEndWithStatusTwo) {
    std::filesystem::create_directories(dir / "folder");
    EXPECT_EQ(Run("--script folder"), 2) << output;
    EXPECT_NE(output.find("is a folder"), std::string::npos) << output;
    EXPECT_EQ(Run("--resources nowhere"), 2) << output;
    EXPECT_NE(output.find("'nowhere' is not one"), std::string::npos) << output;
}

// An edited save: a balance near the largest int with gems in flight, one mistyped member
// and a theme out of range. The launch keeps every other value and sums without overflow.
TEST_F(HeadlessRun, AnEditedSaveKeepsItsGoodValuesAndSumsWithoutOverflow) {
    {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Player",
                         R"({"levelDatas":{"English":{"Normal":{"unlockLevel":6,"currentLevel":5}}},"gemBalance":2147483000,)"
                         R"("gemCache":1000,"addTimeItemCount":"4","hintItemCount":7,"hintAnswerItemCount":3})");
        store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":2})");
        store->SetString("Orvane_Application_Version", R"({"installVersion":10,"currentVersion":10,"launchCount":4,"region":"PH"})");
        // Stops the test if the edited records were not saved; the launch would otherwise be
        // judged on the wrong save.
        ASSERT_TRUE(store->Save());
    }
    WriteScript("frames 60\nbackground\nquit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    EXPECT_NE(output.find("Orvane_User_Player: member addTimeItemCount does not read"), std::string::npos) << output;
    EXPECT_NE(output.find("Orvane_User_Theme: member currentTheme is out of range"), std::string::npos) << output;
    const auto player = Stored("Orvane_User_Player");
    // The gems in flight are added at launch: 2147483000 + 1000 = 2147484000 is 353 above the
    // largest int, so the balance stays at 2147483647 and gemCache is emptied.
    EXPECT_EQ(player["gemBalance"], 2147483647);
    EXPECT_EQ(player["gemCache"], 0);
    // The stored "4" is a string, so the member falls back to a new player's 2 and is not
    // converted to 4.
    EXPECT_EQ(player["addTimeItemCount"], 2);
    EXPECT_EQ(player["hintItemCount"], 7);
    EXPECT_EQ(player["hintAnswerItemCount"], 3);
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockLevel"], 6);
    EXPECT_EQ(Stored("Orvane_Application_Version")["launchCount"], 5);
    EXPECT_EQ(Stored("Orvane_User_Theme")["isInitialized"], true);
}

TEST_F(HeadlessRun, ABadScriptEndsNonZeroNamingTheLine) {
    WriteScript("frames 2\n\nfoo 1\n");
    EXPECT_NE(Run("--script script.txt"), 0);
    EXPECT_NE(output.find("script.txt:3: unknown command 'foo'"), std::string::npos) << output;

    EXPECT_EQ(Run("--script missing.txt"), 2);
    EXPECT_NE(output.find("'missing.txt' does not exist"), std::string::npos) << output;

    EXPECT_EQ(Run("--frames soon"), 2);
    EXPECT_NE(output.find("--frames needs a whole number"), std::string::npos) << output;
}

// await-view runs frames until the view is current, and fails naming it once time is up.
TEST_F(HeadlessRun, AwaitViewWaitsForHomeAndNamesAViewThatNeverComes) {
    // There is no quit: reaching the end of the script also ends the run with status 0.
    WriteScript("await-view Home 10\nexpect-view Home\n");
    EXPECT_EQ(Run("--script script.txt"), 0) << output;
    // Win cannot come up without a level being won, so the wait has to run out.
    WriteScript("await-view Win 0.2\n");
    EXPECT_NE(Run("--script script.txt"), 0);
    EXPECT_NE(output.find("await-view: no Win view within 0.2 s"), std::string::npos) << output;
    WriteScript("await-view Home soon\n");
    EXPECT_NE(Run("--script script.txt"), 0);
    EXPECT_NE(output.find("0 to 60 seconds, not 'soon'"), std::string::npos) << output;
}

// The second run finds the first one's save in the same folder and counts on from it. Both runs
// use the same build, so the installed and the current version stay equal.
TEST_F(HeadlessRun, TwoLaunchesCountTwoAndKeepBothVersionCodes) {
    ASSERT_EQ(Run("--frames 120"), 0) << output;
    EXPECT_EQ(Stored("Orvane_Application_Version")["launchCount"], 1);
    ASSERT_EQ(Run("--frames 120"), 0) << output;
    const nlohmann::json version = Stored("Orvane_Application_Version");
    EXPECT_EQ(version["launchCount"], 2);
    EXPECT_EQ(version["installVersion"], Engine::BuildInfo::VersionCode);
    EXPECT_EQ(version["currentVersion"], Engine::BuildInfo::VersionCode);
}

TEST_F(HeadlessRun, AFreshLaunchThatGoesToTheBackgroundLeavesTheStartUpRecords) {
    WriteScript("frames 5\nbackground\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    const nlohmann::json version = Stored("Orvane_Application_Version");
    EXPECT_EQ(version["installVersion"], Engine::BuildInfo::VersionCode);
    EXPECT_EQ(version["currentVersion"], Engine::BuildInfo::VersionCode);
    EXPECT_EQ(version["launchCount"], 1);
    EXPECT_EQ(version["region"], "");
    // Parsed values are compared, so the order of members does not matter, but a missing or
    // additional member fails.
    EXPECT_EQ(Stored("Orvane_User_Settings"),
              nlohmann::json::parse(R"({"language":0,"musicEnable":true,"soundEnable":true,"noticationEnable":true})"));
}

TEST_F(HeadlessRun, UiCommandsScreenshotOffscreenAndATapOnAMissingNodeNamesTheLine) {
    WriteScript("frames 2\ndump-tree tree.txt\nscreenshot shot.png\n# then a node that is not there\ntap Canvas/Nothing/Here\nframes 1\n");
    EXPECT_EQ(Run("--script script.txt"), 1) << output;
    EXPECT_NE(output.find("script.txt:5: tap: no node 'Canvas/Nothing/Here'"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(dir / "tree.txt"));
    ASSERT_TRUE(fs::exists(dir / "shot.png"));
    std::ifstream png(dir / "shot.png", std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with one non-text byte followed by these three letters, so the comparison
    // skips the first.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
