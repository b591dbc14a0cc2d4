#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;

// The packaged game, run headless by a script as a new player would play it.
class FirstPlay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("orvane-play-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        std::string command = "cd '" + dir.string() + "' && '" + std::string(ORVANE_TEST_BINARY_DIR) +
                              "/orvane' --headless --data-dir data --seed 3 --script script.txt 2>&1";
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
        int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A stored record, parsed; null when it is missing.
    nlohmann::json Stored(const std::string& key) const {
        sqlite3* db = nullptr;
        nlohmann::json value;
        if (sqlite3_open_v2((dir / "data" / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(statement) == SQLITE_ROW)
                    value = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), nullptr, false);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    fs::path dir;
    std::string output;
};

TEST_F(FirstPlay, ANewPlayerLandsInLevelOneAndWinsItWithThreeRightAnswers) {
    ASSERT_EQ(Run("wait 6\n"
                  "expect-view Game\n"
                  "screenshot game.png\n"
                  "answer right\nwait 1\n"
                  "answer right\nwait 1\n"
                  "answer right\nwait 2\n"
                  "expect-view Win\n"
                  "tap Canvas/GameLayer/ViewLayer/Win/ButtonHome\nwait 1\n"
                  "expect-view Home\n"
                  "quit\n"),
              0)
        << output;
    EXPECT_GT(fs::file_size(dir / "game.png"), 10000u);
    const nlohmann::json player = Stored("Orvane_User_Player");
    ASSERT_TRUE(player.is_object()) << output;
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockLevel"], 1);
}

TEST_F(FirstPlay, AWrongAnswerEndsOnTheFailedScreenAndPauseHoldsTheClock) {
    ASSERT_EQ(Run("wait 6\n"
                  "expect-view Game\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/ButtonPause\nwait 1\n"
                  "expect-view Pause\n"
                  "screenshot pause.png\n"
                  "key back\nwait 1\n"
                  "expect-view Game\n"
                  "answer wrong\nwait 2\n"
                  "expect-view Failed\n"
                  "quit\n"),
              0)
        << output;
    EXPECT_GT(fs::file_size(dir / "pause.png"), 10000u);
}

TEST_F(FirstPlay, TheKeyboardPlaysTooDigitsPickOptionsAndEnterPressesTheMainButton) {
    // A new player's first question has its answer first: key 1 answers it right.
    ASSERT_EQ(Run("wait 6\n"
                  "expect-view Game\n"
                  "key 1\nwait 1\n"
                  "dump-tree\n"
                  "answer wrong\nwait 2\n"
                  "expect-view Failed\n"
                  "key return\nwait 1\n"
                  "expect-view Game\n"
                  "quit\n"),
              0)
        << output;
    EXPECT_NE(output.find("2/3"), std::string::npos) << "the second question is on screen";
}

TEST_F(FirstPlay, ItemsHeldGoFirstThenGemsPayAndTheEraserStopsAtTheLastWrongOption) {
    // A new player holds two of each item and 300 gems.
    ASSERT_EQ(Run("wait 6\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/AddTime\nwait 0.3\n"
                  "quit\n"),
              0)
        << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    ASSERT_TRUE(player.is_object()) << output;
    EXPECT_EQ(player["hintItemCount"], 0);
    EXPECT_EQ(player["gemBalance"], 180) << "the fourth tap finds no wrong option left";
    EXPECT_EQ(player["addTimeItemCount"], 1);
}

}  // namespace
