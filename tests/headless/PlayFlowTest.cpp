/*
 * Sends the packaged game along scripted routes and judges each one by the exit code of the run,
 * by files dumped on the way and by the records and log text left behind. A test first stores
 * whatever records the player should start with, then calls Play, which writes the script and
 * launches the game with a fixed seed, and only afterwards reads dumps, stored JSON or output. The
 * order matters: the game meets the stored state at launch, and the dumps exist once the script
 * has reached them. The script's own expectations reach the test through the exit code, so zero is
 * asserted before anything else is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using OrvaneTest::ShownNumber;

// Routes through the packaged game that must end where the player is, with one game screen.
class PlayFlow : public OrvaneTest::HeadlessGame {
protected:
    // Stores records before the run: (key, JSON text) pairs.
    void Store(std::initializer_list<std::pair<const char*, const char*>> records) {
        // SQLite does not create missing parent folders, so the folder is made first. An existing
        // folder is no error, which lets a test call the store helpers several times before one
        // run.
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        for (const auto& [key, value] : records) store->SetString(key, value);
        store->Save();
    }
    // An empty clock leaves the option out and the run gets no fixed date. The parentheses round
    // the conditional are needed because + binds tighter than ?: and would otherwise become part
    // of the condition.
    int Play(const std::string& script, const std::string& clock = "") {
        WriteScript(script);
        return Run("--seed 3 --script script.txt" + (clock.empty() ? "" : " --clock " + clock));
    }
    // The last run was earlier today: no day change at launch.
    void StoreRanToday() { Store({{"Orvane_User_Strategy", R"({"strategyTime":"2026-06-10T09:00:00","leaveTime":"2026-06-10T09:00:00"})"}}); }
    // One hour after the times written by StoreRanToday and on the same date. The two belong
    // together: moving one to another date would turn the launch into a day change.
    static constexpr const char* today = "2026-06-10T10:00:00";
    // A file that is not there reads as an empty string, so a missing dump shows up in the check
    // that searches it.
    std::string Read(const char* name) const {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // Counts hits in the run's output. The search resumes one character after each hit, so
    // overlapping hits count too: "aa" is found twice in "aaa".
    int Count(const std::string& part) const {
        int count = 0;
        for (std::size_t at = output.find(part); at != std::string::npos; at = output.find(part, at + 1)) ++count;
        return count;
    }
    // Each missing step falls back to an empty object and the last one to -1, so an absent record
    // cannot be mistaken for a streak of 0.
    int StoredStreak() const {
        const nlohmann::json streak = Stored("Orvane_User_WinningStreak");
        return streak.value("winningStreakInfos", nlohmann::json::object()).value("English", nlohmann::json::object()).value("winningStreakCount", -1);
    }
};

// The two back presses fall in the gap between the third right answer and the win screen, one at
// once and one 0.2 seconds later. Neither may open Pause or add a second Game.
TEST_F(PlayFlow, BackRightAfterTheLastAnswerOpensNothingAndTheNextWinCountsOnce) {
    ASSERT_EQ(Play("wait 6\n"
                   "expect-view Guide\n"
                   "answer right\nwait 3\n"
                   "answer right\nwait 3\n"
                   "answer right\n"
                   "key back\nwait 0.2\n"
                   "key back\nwait 2\n"
                   "expect-view Win\n"
                   "expect-views Pause 0\n"
                   "expect-views Game 1\n"
                   "key back\nwait 1.5\n"
                   // The first home after a first play offers the day's reward.
                   "expect-view DailyReward\nkey back\nwait 1\n"
                   "expect-view Home\n"
                   "expect-views Game 0\n"
                   "key return\nwait 2\n" +
                   // The second level opens with the reveal-answer step.
                   std::string(OrvaneTest::CloseGuide) +
                   "expect-view Game\n"
                   "expect-views Game 1\n"
                   "answer right\nwait 3\n"
                   "answer right\nwait 3\n"
                   "answer right\nwait 3\n"
                   "expect-view Win\n"
                   "expect-views Win 1\n"
                   "expect-views Game 1\n"
                   "quit\n"),
              0)
        << output;
    // Two levels were won, so 1 would mean a lost win and 3 a win counted twice.
    EXPECT_EQ(StoredStreak(), 2) << "each win counts once";
}

TEST_F(PlayFlow, PauseThenHomeLeavesNoGameScreenBehind) {
    // With the guides done the script starts on Home; without this record the same six seconds end
    // in the Guide.
    StoreGuidesDone();
    ASSERT_EQ(Play("wait 6\n"
                   "expect-view Home\n"
                   "key return\nwait 2\n"
                   "key back\nwait 1\n"
                   "expect-view Pause\n"
                   "tap Canvas/GameLayer/PopupLayer/Pause/Box/ButtonHome\nwait 1.5\n"
                   "expect-view DailyReward\nkey back\nwait 1\n"
                   "expect-view Home\n"
                   "expect-views Game 0\n"
                   "expect-views Pause 0\n"
                   "quit\n"),
              0)
        << output;
}

TEST_F(PlayFlow, ThirtySecondsInTheBackgroundKeepTheQuestionTimerWhereItWas) {
    ASSERT_EQ(Play(std::string("wait 6\n") + OrvaneTest::CloseGuide +
                   "expect-view Game\n"
                   "dump-tree before.txt\n"
                   "background\nwait 30\nforeground\n"
                   "wait 0.5\n"
                   "expect-view Game\n"
                   "dump-tree after.txt\n"
                   "wait 3\n"
                   "dump-tree later.txt\n"
                   "quit\n"),
              0)
        << output;
    // With 25 shown before, the number after the return must be at least 24, since the half second
    // may cross one tick, and three seconds later at most 23. More than 10 is required first, so
    // that the timer has room for these waits.
    const int before = ShownNumber(Read("before.txt"));
    ASSERT_GT(before, 10);
    EXPECT_GE(ShownNumber(Read("after.txt")), before - 1);
    EXPECT_LE(ShownNumber(Read("later.txt")), before - 2) << "back in front, the countdown goes on";
}

// The 30 seconds away are longer than the countdown itself, so Recovery would be gone if they
// counted. No key closes it afterwards: the remaining nine seconds alone must lead to Failed.
TEST_F(PlayFlow, ThirtySecondsInTheBackgroundKeepTheRecoveryCountdown) {
    ASSERT_EQ(Play("wait 6\n"
                   "answer right\nwait 2\n"
                   "answer wrong\nwait 2\n"
                   "expect-view Recovery\n"
                   "background\nwait 30\nforeground\n"
                   "wait 0.5\n"
                   "expect-view Recovery\n"
                   "wait 9\n"
                   "expect-view Failed\n"
                   "quit\n"),
              0)
        << output;
}

TEST_F(PlayFlow, PlaysWithNoQuestionKeepThePlayerOnTheHomeScreen) {
    StoreGuidesDone();
    ASSERT_EQ(Play("wait 6\n"
                   "expect-view Home\n"
                   "play favorite\nwait 2\n"
                   "dump-tree favorite.txt\n"
                   "expect-view Home\n"
                   "expect-views Game 0\n"
                   "quit\n"),
              0)
        << output;
    EXPECT_NE(Read("favorite.txt").find("No questions yet."), std::string::npos) << "the toast tells the player";
    // The log line differs from the toast's text, and exactly one is expected for the one request.
    EXPECT_EQ(Count("No favourite question to play."), 1) << output;
}

TEST_F(PlayFlow, ADailyChallengeLeftWithNoQuestionIsDiscardedAndNotPlayed) {
    StoreGuidesDone();
    StoreRanToday();
    // Neither number belongs to a question, one being far too high and the other negative, so
    // nothing is left to play once they are dropped.
    Store({{"Orvane_User_DailyChallenge",
            R"({"isInitialize":true,"challengeDay":1,"challengedQueue":[],"challengeInfo":{"questions":[99999999,-4],"currentQuestion":1,"correctCount":1,"time":25.0}})"}});
    ASSERT_EQ(Play("wait 6\n"
                   "expect-view Home\n"
                   "play daily\nwait 2\n"
                   "expect-view Home\n"
                   "quit\n",
                   today),
              0)
        << output;
    EXPECT_TRUE(Stored("Orvane_User_DailyChallenge")["challengeInfo"].is_null()) << output;
}

TEST_F(PlayFlow, ADailyChallengePointingPastItsQuestionsGoesOnAtItsLastKeptQuestion) {
    StoreGuidesDone();
    StoreRanToday();
    // Ten questions, one gone, and a position past the end.
    Store({{"Orvane_User_DailyChallenge",
            R"({"isInitialize":true,"challengeDay":1,"challengedQueue":[],"challengeInfo":{"questions":[0,1,2,3,99999999,5,6,7,8,9],"currentQuestion":14,"correctCount":14,"time":25.0}})"}});
    // Dropping 99999999 leaves nine of the ten questions, and position 14 is pulled back to the
    // last of them, shown as 9/9. That is why a single right answer ends the challenge in a win.
    ASSERT_EQ(Play("wait 6\n"
                   "expect-view Home\n"
                   "play daily\nwait 2\n"
                   "expect-view Game\n"
                   "dump-tree game.txt\n"
                   "answer right\nwait 3\n"
                   "expect-view Win\n"
                   "quit\n",
                   today),
              0)
        << output;
    EXPECT_NE(Read("game.txt").find("9/9"), std::string::npos) << "the last of the nine kept questions";
    const nlohmann::json daily = Stored("Orvane_User_DailyChallenge");
    EXPECT_EQ(daily["challengeInfo"]["questions"].size(), 9u) << daily.dump();
}

TEST_F(PlayFlow, AStoredCurrentLevelBeyondTheLevelsPlaysTheLastAndAllCompleteFollowsItsWin) {
    StoreGuidesDone();
    // The rate record marks the prompt as already shown, so it does not cut into the route between
    // Home and the level.
    Store({{"Orvane_User_Player",
            R"({"levelDatas":{"English":{"Normal":{"currentLevel":100000,"unlockLevel":100000,"unlockQuestion":0}}},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"},
           {"Orvane_User_Rate", R"({"isRateShown":true})"}});
    ASSERT_EQ(Play("wait 6\n"
                   "expect-view Home\n"
                   "key return\nwait 2\n"
                   "expect-view Game\n"
                   "answer right\nwait 3\n"
                   "answer right\nwait 3\n"
                   "answer right\nwait 3\n"
                   "expect-view Win\n"
                   "key return\nwait 1.5\n"
                   "expect-view AllComplete\n"
                   "quit\n"),
              0)
        << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    const int current = player["levelDatas"]["English"]["Normal"]["currentLevel"];
    // The test checks a range and not an exact level, so it holds however many levels the game
    // ships with.
    EXPECT_GT(current, 0);
    EXPECT_LT(current, 100000) << player.dump();
    EXPECT_EQ(Count("Stored current level 100000"), 1) << output;
}

}  // namespace
