#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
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
    EXPECT_EQ(Run(""), 0) << "60 frames by default: " << output;
}

TEST_F(HeadlessRun, AScriptRunsToItsEnd) {
    WriteScript("# a short session\nframes 5\nwait 1\nkey back\nbackground\nforeground\nclock +1d\nquit\n");
    EXPECT_EQ(Run("--script script.txt"), 0) << output;
}

TEST_F(HeadlessRun, AFreshLaunchSentToTheBackgroundSavesTheNewPlayer) {
    WriteScript("frames 30\nbackground\nquit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
    ASSERT_TRUE(store->HasKey("Orvane_User_Player"));
    const auto player = nlohmann::json::parse(store->GetString("Orvane_User_Player"));
    EXPECT_EQ(player["gemBalance"], 300);
    EXPECT_EQ(player["gemCache"], 0);
    EXPECT_EQ(player["addTimeItemCount"], 2);
    EXPECT_EQ(player["hintItemCount"], 2);
    EXPECT_EQ(player["hintAnswerItemCount"], 2);
}

TEST_F(HeadlessRun, ABadScriptEndsNonZeroNamingTheLine) {
    WriteScript("frames 2\n\nfoo 1\n");
    EXPECT_NE(Run("--script script.txt"), 0);
    EXPECT_NE(output.find("script.txt:3: unknown command 'foo'"), std::string::npos) << output;

    EXPECT_NE(Run("--script missing.txt"), 0);
    EXPECT_NE(output.find("missing.txt: cannot read the script"), std::string::npos) << output;

    EXPECT_EQ(Run("--frames soon"), 2);
    EXPECT_NE(output.find("--frames needs a whole number"), std::string::npos) << output;
}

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
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace

namespace {

// A picture with real content: a PNG far larger than a flat fill of the screen would be.
bool IsRealPicture(const fs::path& png) {
    std::error_code error;
    if (!fs::exists(png, error) || fs::file_size(png, error) < 20000) return false;
    std::ifstream file(png, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    return std::string(magic + 1, 3) == "PNG";
}

TEST_F(HeadlessRun, ANewPlayerLandsInLevelOneAndWinsItWithThreeRightAnswers) {
    WriteScript(
        "wait 6\n"
        "expect-view Game\n"
        "screenshot game.png\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/ButtonPause\n"
        "wait 1\n"
        "expect-view Pause\n"
        "screenshot pause.png\n"
        "key back\n"
        "wait 1\n"
        "expect-view Game\n"
        "answer right\n"
        "wait 3\n"
        "answer right\n"
        "wait 3\n"
        "answer right\n"
        "wait 3\n"
        "expect-view Win\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt --seed 7"), 0) << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockLevel"], 1) << player.dump();
    EXPECT_TRUE(IsRealPicture(dir / "game.png"));
    EXPECT_TRUE(IsRealPicture(dir / "pause.png"));
}

// The countdown number on the game screen, from a dump of the UI tree.
int ShownNumber(const std::string& tree) {
    const std::string mark = "Game/Timer/Number[";
    int number = -1;
    for (std::size_t at = tree.find(mark); at != std::string::npos; at = tree.find(mark, at + 1)) {
        const std::size_t line = tree.find('\n', at);
        const std::size_t quote = tree.find("Text \"", at);
        if (quote < line) number = std::stoi(tree.substr(quote + 6));
    }
    return number;
}

TEST_F(HeadlessRun, PauseHoldsTheCountdownAndClosingItContinuesFromTheSameSecond) {
    WriteScript(
        "wait 6\n"
        "expect-view Game\n"
        "dump-tree before.txt\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/ButtonPause\n"
        "wait 8\n"
        "expect-view Pause\n"
        "dump-tree paused.txt\n"
        "key back\n"
        "wait 0.5\n"
        "expect-view Game\n"
        "dump-tree after.txt\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    auto read = [this](const char* name) {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const int before = ShownNumber(read("before.txt"));
    ASSERT_GT(before, 10);
    EXPECT_GE(ShownNumber(read("paused.txt")), before - 1) << "eight paused seconds cost no time";
    EXPECT_GE(ShownNumber(read("after.txt")), before - 2);
}

TEST_F(HeadlessRun, AnItemTappedBeforeItsGuideShowsTheGuideAndTheNextTapUsesIt) {
    WriteScript(
        "wait 6\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/HintAnswer\n"
        "wait 0.5\n"
        "expect-view Game\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/HintAnswer\n"
        "wait 3\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    EXPECT_EQ(player["hintAnswerItemCount"], 1) << "the first tap only showed the guide";
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockQuestion"], 1) << "the revealed answer counts as right";
    const nlohmann::json guide = Stored("Orvane_User_Guide");
    ASSERT_TRUE(guide.is_object());
    EXPECT_NE(guide["guideCompleted"].dump().find("6"), std::string::npos) << guide.dump();
}

TEST_F(HeadlessRun, ATimeoutOnALaterQuestionEndsOnTheFailedScreenAfterASecond) {
    WriteScript(
        "wait 6\n"
        "answer right\n"
        "wait 2\n"
        "wait 25.5\n"
        "expect-view Game\n"
        "wait 1.5\n"
        "expect-view Failed\n"
        "key return\n"
        "wait 1.5\n"
        "expect-view Game\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
}

TEST_F(HeadlessRun, WithNoItemsAndOneHundredTenGemsAddTimeTakesOneHundredAndRevealAnswerNothing) {
    // A player past the item guides, holding no items and 110 gems.
    fs::create_directories(dir / "data");
    {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Player",
                         R"({"levelDatas":{},"gemBalance":110,"gemCache":0,"addTimeItemCount":0,"hintItemCount":0,"hintAnswerItemCount":0})");
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,4,6]})");
        store->Save();
    }
    WriteScript(
        "wait 6\n"
        "expect-view Home\n"
        "key return\n"
        "wait 2\n"
        "expect-view Game\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/HintAnswer\n"
        "wait 0.5\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/AddTime\n"
        "wait 0.5\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    EXPECT_EQ(player["gemBalance"], 10) << player.dump();
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockQuestion"], 0) << "no answer was revealed";
}

}  // namespace
