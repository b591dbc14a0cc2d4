/*
 * Checks the weekly leaderboard, its prize, the daily reward, the daily tasks and the challenge
 * calendar by playing the game at chosen dates. Each test stores records that place the player at
 * a known moment, plays a script with the clock set to a later one, and compares the saved records
 * and the dumped tree with the expected result. Several tests play twice on the same data: the
 * second run starts from what the first one saved, which is how a reward is shown to be paid only
 * once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;

// The weekly board, its prize and the daily screens, reached through the real game on the
// virtual clock.
class BoardsAndDaily : public OrvaneTest::HeadlessGame {
protected:
    void Store(std::initializer_list<std::pair<const char*, std::string>> records) {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        // The finished guide is written first, so that no guide step covers the screens under
        // test; a test that passes its own guide record replaces this one.
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        for (const auto& [key, value] : records) store->SetString(key, value);
        store->Save();
    }
    // The last run was an hour earlier on the same day, unless the records say otherwise.
    static std::string RanAt(const std::string& time) {
        return R"({"strategyTime":")" + time + R"(","leaveTime":")" + time + R"("})";
    }
    // The clock is the date and time at which the run starts. Calling this again with a later
    // value, without storing anew, continues the same player an hour or a day later.
    int Play(const std::string& script, const std::string& clock) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt --clock " + clock);
    }
    // Every command ends in a newline, the last one included, so the result can be joined with
    // other script text.
    static std::string Lines(std::initializer_list<std::string> lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }
    // Starts on Home and ends there again. `questions` must equal the number the level asks, since
    // Win is expected right after the last answer.
    static std::string WinLevel(int questions) {
        std::string text = "key return\nwait 3\nexpect-view Game\n";
        for (int i = 0; i < questions; ++i) text += "answer right\nwait 3\n";
        return text + "expect-view Win\nkey back\nwait 2\nexpect-view Home\n";
    }
    // A record without a balance gives -1, which cannot be mistaken for an empty purse.
    int Gems() const { return Stored("Orvane_User_Player").value("gemBalance", -1); }

    static constexpr const char* Popups = "Canvas/GameLayer/PopupLayer/";
};

TEST_F(BoardsAndDaily, AWonLevelMovesThePlayerUpTheWeeklyBoardWithItsAnimation) {
    // Earlier today, with today's reward taken: home opens no popup after the level.
    Store({{"Orvane_User_Strategy", RanAt("2026-06-10T09:00:00")},
           {"Orvane_User_DailyReward", R"({"strategyTime":true,"isCanShowPopup":false})"}});
    ASSERT_EQ(Play("await-view Home 20\n" + WinLevel(3) +
                       Lines({"enter-view Leaderboard", "wait 1", "board-update", "wait 1", "screenshot moving.png", "wait 8",
                              "screenshot moved.png", "dump-tree", "quit"}),
                   "2026-06-10T10:00:00"),
              0)
        << output;
    // The size only shows that a picture with some content was written halfway through the move;
    // what it depicts is not compared.
    EXPECT_GT(fs::file_size(dir / "moving.png"), 10000u);
    // The moving row ends on the player's new place, above the old one (998 of 999 at 0).
    const std::string mark = "WeeklyPanel/AnimLayer/RowTemplate/Content/Rank  [Text \"";
    // The mark ends at the quote before the number, so stoi starts on the digits and stops at the
    // closing quote: a row reading "997" gives 997.
    const std::size_t at = output.find(mark);
    ASSERT_NE(at, std::string::npos) << output;
    const int shown = std::stoi(output.substr(at + mark.size()));
    EXPECT_LT(shown, 998);
    const auto board = Stored("Orvane_User_leaderboard")["fakeScoreSaveData"]["languageDatas"]["English"]["scoreInfos"];
    // An entry holds the name first and the rank second. Starting from -1 makes the comparison
    // fail if the board has no `_local_` entry.
    int stored = -1;
    for (const auto& entry : board)
        if (entry[0] == "_local_") stored = entry[1];
    EXPECT_EQ(shown, stored) << board.dump();
}

TEST_F(BoardsAndDaily, AFailedSignInIsToldByTheToastAndThePromptStays) {
    Store({{"Orvane_User_Strategy", RanAt("2026-06-10T09:00:00")}});
    const std::string view = "Canvas/GameLayer/ViewLayer/Leaderboard/";
    for (const char* outcome : {"network", "error"}) {
        ::setenv("ORVANE_BOARD_SIGNIN", outcome, 1);
        // The exit code is kept and asserted only after the variable is unset, because a failed
        // ASSERT leaves the test at once and would pass the setting on to later tests. The second
        // tap on the login button, after the dump, relies on the prompt still being there.
        const int code = Play(Lines({"await-view Home 20", "enter-view Leaderboard", "wait 2", "tap " + view + "Tabs/Tab1", "wait 1",
                                     "tap " + view + "Area1/Login/Card/ButtonLogin", "wait 1", "dump-tree", "tap " + view + "Area1/Login/Card/ButtonLogin",
                                     "wait 1", "quit"}),
                              "2026-06-10T10:00:00");
        ::unsetenv("ORVANE_BOARD_SIGNIN");
        ASSERT_EQ(code, 0) << output;
        // Each outcome has its own message, so a dropped connection is not reported as a refused
        // sign-in.
        const std::string text = std::string(outcome) == "network" ? "Network Error" : "Sign-in failed";
        EXPECT_NE(output.find("ToastLayer/Toast/Message  [Text \"" + text + "\"]"), std::string::npos) << outcome << "\n" << output;
        EXPECT_NE(output.find("Area1/Online  [CanvasGroup alpha=0.00"), std::string::npos) << "the online board stays hidden";
    }
}

TEST_F(BoardsAndDaily, ANewWeekPaysLastWeeksTopThreePrizeOnce) {
    // Last week's board with the player second; nothing drifted since.
    Store({{"Orvane_User_Strategy", RanAt("2026-06-01T09:00:00")},
           {"Orvane_User_leaderboard",
            R"({"fakeScoreSaveData":{"resetTime":"2026-06-07T00:00:00","leaveTime":"0001-01-01T00:00:00","languageDatas":)"
            R"({"English":{"scoreInfos":[["PLAYER-AAAAAA",1,6000,1],["_local_",2,5000,0],["PLAYER-BBBBBB",3,4000,2]]}}}})"}});
    const std::string get = std::string("tap ") + Popups + "LeaderboardReward/Box/ButtonGet";
    // The first home of the week opens the prize by itself.
    ASSERT_EQ(Play(Lines({"await-view LeaderboardReward 20", "wait 1", "screenshot prize.png", get, "wait 1", "expect-view Home",
                          "key return", "wait 2", "expect-view Game", "quit"}),
                   "2026-06-10T10:00:00"),
              0)
        << output;
    const auto player = Stored("Orvane_User_Player");
    // No player record was stored, so the sums start from a new player's 300 gems and 2 of each
    // item. Second place adds 800 gems and 3 of each.
    EXPECT_EQ(player["gemBalance"], 300 + 800);
    EXPECT_EQ(player["addTimeItemCount"], 2 + 3);
    EXPECT_EQ(player["hintItemCount"], 2 + 3);
    // The rank of the past week is back to 0 once the prize is paid, and this is saved, so the
    // next run finds nothing left to pay.
    EXPECT_EQ(Stored("Orvane_User_leaderboard")["previousWeekRank"], 0);
    // Neither the next home nor the next play of the week opens it again.
    ASSERT_EQ(Play(Lines({"await-view DailyReward 20", "wait 1", "key escape", "wait 2", "expect-view Home", "key return", "wait 2",
                          "expect-view Game", "quit"}),
                   "2026-06-10T11:00:00"),
              0)
        << output;
    // The day's reward (20) came in between; the prize did not come again.
    EXPECT_EQ(Stored("Orvane_User_Player")["gemBalance"], 300 + 800 + 20);
}

TEST_F(BoardsAndDaily, TheDailyRewardIsCollectedOnceADayAndTheNextDayOffersTheNextDay) {
    // The last run lies on the day before, so the first play begins a new day with its reward
    // still to collect.
    Store({{"Orvane_User_Strategy", RanAt("2026-06-09T09:00:00")}, {"Orvane_User_DailyReward", R"({"strategyTime":true})"}});
    const std::string day1 = std::string("tap ") + Popups + "DailyReward/Box/Day1";
    // The first home of the day opens it; collected, it does not come back that day.
    ASSERT_EQ(Play(Lines({"await-view DailyReward 20", "wait 1", "screenshot reward.png", day1, "wait 2", "expect-view Home", "show daily-reward",
                          "wait 1", "expect-view Home", "enter-view Settings", "wait 1", "key escape", "wait 1", "expect-view Home", "quit"}),
                   "2026-06-10T10:00:00"),
              0)
        << output;
    EXPECT_EQ(Gems(), 300 + 20);
    // The next day offers day 2; the back key collects it.
    ASSERT_EQ(Play(Lines({"await-view DailyReward 20", "wait 1", "dump-tree", "key escape", "wait 2", "expect-view Home", "quit"}), "2026-06-11T10:00:00"), 0)
        << output;
    EXPECT_NE(output.find("DailyReward/Box/Day2/CanCollect  ["), std::string::npos) << "day 2 is the one to collect";
    const auto reward = Stored("Orvane_User_DailyReward");
    EXPECT_EQ(reward["rewardDay"], 2);
    // Both collected days hold 2 in the map. The JSON library keeps object keys sorted, so
    // comparing the dumped text does not depend on the order in which the days were added.
    EXPECT_EQ(reward["collectMap"].dump(), R"({"1":2,"2":2})");
    // Days 1 and 2 of the configured cycle: 20 and 30 gems.
    EXPECT_EQ(Gems(), 300 + 20 + 30);
}

TEST_F(BoardsAndDaily, DailyTasksCountAWonLevelAndAnItemUseAndTheGiftPaysOnce) {
    // The three tasks are stored at progress 0 with targets 1, 1 and 3, so the amounts below do
    // not depend on which tasks the game would have picked for the day.
    Store({{"Orvane_User_Strategy", RanAt("2026-06-10T09:00:00")},
           {"Orvane_User_DailyTask",
            R"({"isInitialize":true,"todayEnable":true,"todayComplete":false,"todayTasks":[)"
            R"({"type":0,"progress":0,"target":1,"isCompleted":false},{"type":6,"progress":0,"target":1,"isCompleted":false},)"
            R"({"type":2,"progress":0,"target":3,"isCompleted":false}]})"}});
    const std::string box = std::string(Popups) + "DailyTask/Box/";
    // The hint is tapped before the first answer, so that one level covers both the item use and
    // the win. The gift is opened, its offer declined with ButtonNo, and the gift tapped again to
    // show that the second tap pays nothing.
    ASSERT_EQ(Play(Lines({"await-view Home 20", "key return", "wait 3", "expect-view Game",
                          "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint", "wait 1", "answer right", "wait 3", "answer right",
                          "wait 3", "answer right", "wait 3", "expect-view Win", "key back", "wait 2", "expect-view Home",
                          "show daily-task", "wait 2", "expect-view DailyTask", "screenshot tasks.png", "tap " + box + "Gift/ButtonGift",
                          "wait 5", "screenshot gift.png", "tap " + box + "AnimationArea/ButtonNo", "wait 2", "tap " + box + "Gift/ButtonGift",
                          "wait 5", "quit"}),
                   "2026-06-10T10:00:00"),
              0)
        << output;
    const auto tasks = Stored("Orvane_User_DailyTask");
    for (const auto& task : tasks["todayTasks"]) EXPECT_TRUE(task["isCompleted"].get<bool>()) << tasks.dump();
    EXPECT_TRUE(tasks["todayComplete"].get<bool>());
    // Three right answers (2 each), three tasks (20 each) and the gift box (100), once.
    EXPECT_EQ(Gems(), 300 + 6 + 60 + 100);
}

TEST_F(BoardsAndDaily, TheCalendarStartsTodaysChallengeAndItsFifthDayOpensTheFirstBox) {
    std::string days;
    // Builds 30 day entries separated by commas: days 1 to 4 are started and completed, the other
    // 26 are empty objects that fall back to their defaults.
    for (int d = 1; d <= 30; ++d) days += std::string(d > 1 ? "," : "") + (d <= 4 ? R"({"isStart":true,"isCompleted":true})" : "{}");
    Store({{"Orvane_User_Strategy", RanAt("2026-06-05T09:00:00")},
           {"Orvane_User_Player", R"({"levelDatas":{"English":{"Normal":{"unlockLevel":12,"currentLevel":11}}},"gemBalance":300})"},
           {"Orvane_User_DailyChallenge", R"({"isInitialize":true,"challengeDay":4,"challengedQueue":[],"monthInfo":{"time":"2026-06-01T00:00:00","dayInfos":[)" +
                                              days + R"(],"collectInfos":[{"day":5,"reward":200,"state":0},{"day":15,"reward":500,"state":0},)"
                                              R"({"day":30,"reward":800,"state":0}]}})"}});
    // This tap comes while only four days are complete, one short of the box's fifth day, and must
    // therefore pay nothing.
    const std::string box = std::string("tap ") + Popups + "Calendar/Box/RewardProgress/GiftBox0/Button";
    std::string script = Lines({"await-view Home 20", "show calendar", "wait 1", "expect-view Calendar", box, "wait 1",
                                "tap " + std::string(Popups) + "Calendar/Box/ButtonPlay", "wait 3", "expect-view Game"});
    // The challenge takes ten right answers, where the ordinary levels in these tests take three.
    for (int i = 0; i < 10; ++i) script += "answer right\nwait 3\n";
    // Back home after the challenge the calendar opens by itself.
    script += Lines({"expect-view Win", "key back", "await-view Calendar 5", "wait 1", "screenshot calendar.png", "quit"});
    ASSERT_EQ(Play(script, "2026-06-05T10:00:00"), 0) << output;
    const auto month = Stored("Orvane_User_DailyChallenge")["monthInfo"];
    // The array starts at 0, so index 4 is 5 June, the date of the run.
    EXPECT_TRUE(month["dayInfos"][4]["isCompleted"].get<bool>());
    EXPECT_EQ(month["collectInfos"][0]["state"], 1) << "the tap before the fifth day left the box waiting";
    // The balance is read between the two runs, because the challenge itself may have paid gems;
    // only the box's share is measured afterwards.
    const int before = Gems();
    // The box pays its 200 once, however often it is tapped.
    ASSERT_EQ(Play(Lines({"await-view Home 20", "show calendar", "wait 1", box, "wait 2", box, "wait 2", "quit"}), "2026-06-05T11:00:00"), 0)
        << output;
    const auto after = Stored("Orvane_User_DailyChallenge")["monthInfo"];
    // The first box has gone from 0 (not reached) through 1 (waiting) to 2 (paid), while the box
    // for day 15 is still at 0.
    EXPECT_EQ(after["collectInfos"][0]["state"], 2);
    EXPECT_EQ(after["collectInfos"][1]["state"], 0);
    EXPECT_EQ(Gems(), before + 200);
}

}  // namespace
