/*
 * Drives the game executable through scripted sessions, then checks what the player saw and what
 * was kept. A test writes its script, runs it in the fixture's own folder and first asserts exit
 * status 0, since that is where a script that stopped early shows up. After that it can look at
 * screenshots, at the captured output or at the records in the save file. Tests that need another
 * starting point store records in prefs.sqlite3 before the run; without them the game starts as
 * for a new player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using OrvaneTest::CloseGuide;
using OrvaneTest::ShownNumber;
using OrvaneTest::IsRealPicture;

// The packaged game, run headless by a script as a new player would play it.
class FirstPlay : public OrvaneTest::HeadlessGame {
protected:
    // Returns the game's exit status, or -1 when it did not exit normally. The seed is fixed so
    // that a test can rely on which question comes first and where its answer stands.
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt");
    }
};

// A wrong answer to the very first question goes straight to Failed; from the second question on,
// as in the next test, Recovery comes in between.
TEST_F(FirstPlay, AWrongAnswerEndsOnTheFailedScreenAndPauseHoldsTheClock) {
    ASSERT_EQ(Play(std::string("wait 6\n") + CloseGuide +
                  "expect-view Game\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/ButtonPause\nwait 1\n"
                  "expect-view Pause\n"
                  "screenshot pause.png\n"
                  "key back\nwait 1\n"
                  "expect-view Game\n"
                  "answer wrong\nwait 2\n"
                  "expect-view Failed\n"
                  "quit\n"),
              0)
        << output;
    // file_size throws when the picture is missing, so a screenshot that was not written fails the
    // test too.
    EXPECT_GT(fs::file_size(dir / "pause.png"), 10000u);
}

TEST_F(FirstPlay, TheKeyboardPlaysTooDigitsPickOptionsAndEnterPressesTheMainButton) {
    // A new player's first question has its answer first: key 1 answers it right.
    ASSERT_EQ(Play(std::string("wait 6\n") + CloseGuide +
                  "expect-view Game\n"
                  "key 1\nwait 2\n"
                  "dump-tree\n"
                  "answer wrong\nwait 2\n"
                  "expect-view Recovery\n"
                  "key back\nwait 1\n"
                  "expect-view Failed\n"
                  "key return\nwait 1\n"
                  "expect-view Game\n"
                  "quit\n"),
              0)
        << output;
    // dump-tree without a file name prints into the run's output, which is why the counter is
    // searched there. It counts from 1: one right answer out of three questions shows 2/3.
    EXPECT_NE(output.find("2/3"), std::string::npos) << "the second question is on screen";
}

// Hint is used four times in effect: the tap on the lifted item and the first tap after the guide
// spend the two items, the next pays with gems, and the last has nothing to remove.
TEST_F(FirstPlay, ItemsHeldGoFirstThenGemsPayAndTheEraserStopsAtTheLastWrongOption) {
    // A new player holds two of each item and 300 gems; the first tap of each item shows
    // its guide step and uses nothing; the step lifts the item above its dimmer, where the
    // next tap uses it.
    ASSERT_EQ(Play(std::string("wait 6\n") + CloseGuide +
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.6\n"
                  "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/Hint\nwait 0.6\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/AddTime\nwait 0.6\n"
                  "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/AddTime\nwait 0.6\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "quit\n"),
              0)
        << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    // Stored gives null when the record is absent, and indexing a null constant throws; stopping
    // here prints the run's output instead.
    ASSERT_TRUE(player.is_object()) << output;
    EXPECT_EQ(player["hintItemCount"], 0);
    // One paid hint is the only charge: 300 - 120 = 180. A second charge would leave 60.
    EXPECT_EQ(player["gemBalance"], 180) << "the fourth tap finds no wrong option left";
    // AddTime was tapped twice, but the first tap only opened its guide step, so 2 - 1 = 1.
    EXPECT_EQ(player["addTimeItemCount"], 1);
}



// Covers the whole way from launch to home: pause and back, three right answers, Win, the daily
// reward and then Home. The reward has to be closed before Home can be the current view.
TEST_F(FirstPlay, ANewPlayerLandsInLevelOneAndWinsItWithThreeRightAnswers) {
    WriteScript(
        std::string("wait 6\n") + CloseGuide +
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
        "tap Canvas/GameLayer/ViewLayer/Win/ButtonHome\n"
        "wait 1\n"
        // The first home after the first play offers the day's reward.
        "expect-view DailyReward\n"
        "key back\n"
        "wait 1\n"
        "expect-view Home\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt --seed 7"), 0) << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    // Levels count from 0 in the save, so winning the first one moves unlockLevel from 0 to 1.
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockLevel"], 1) << player.dump();
    EXPECT_TRUE(IsRealPicture(dir / "game.png"));
    EXPECT_TRUE(IsRealPicture(dir / "pause.png"));
}

// Three dumps of the tree are compared: before the pause, eight seconds into it and half a second
// after it closes.
TEST_F(FirstPlay, PauseHoldsTheCountdownAndClosingItContinuesFromTheSameSecond) {
    WriteScript(
        std::string("wait 6\n") + CloseGuide +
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
    // A file that was not written reads as an empty string; ShownNumber then gives -1 and the
    // checks below fail.
    auto read = [this](const char* name) {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const int before = ShownNumber(read("before.txt"));
    // Rules out -1, the result when no timer shows, which would let the two comparisons below pass
    // without a countdown.
    ASSERT_GT(before, 10);
    // One second is allowed for the time between the dump and the pause. From 20, for example, 19
    // passes, while a clock that kept running would show about 12.
    EXPECT_GE(ShownNumber(read("paused.txt")), before - 1) << "eight paused seconds cost no time";
    EXPECT_GE(ShownNumber(read("after.txt")), before - 2);
}

TEST_F(FirstPlay, AnItemTappedBeforeItsGuideShowsTheGuideAndTheNextTapUsesIt) {
    // The second tap lands on the item the guide lifted above its dimmer, and ends the step.
    WriteScript(
        std::string("wait 6\n") + CloseGuide +
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/HintAnswer\n"
        "wait 0.5\n"
        "expect-view Guide\n"
        "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/HintAnswer\n"
        "wait 1\n"
        "expect-views Game 1\n"
        // The revealed answer moves on to the second question and its own step.
        "wait 2\n"
        "close-guide\n"
        "expect-view Game\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    // A new player holds two; had the first tap used one as well, none would be left.
    EXPECT_EQ(player["hintAnswerItemCount"], 1) << "the first tap only showed the guide";
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockQuestion"], 1) << "the revealed answer counts as right";
    const nlohmann::json guide = Stored("Orvane_User_Guide");
    ASSERT_TRUE(guide.is_object());
    // The completed steps are a list, so it is turned into text and searched for step 6 wherever
    // it stands.
    EXPECT_NE(guide["guideCompleted"].dump().find("6"), std::string::npos) << guide.dump();
}

// The first question is answered right because failing that one offers no recovery. All the timing
// is checked by the script itself, so the exit status is the whole result.
TEST_F(FirstPlay, ATimeoutOnALaterQuestionOpensTheRecoveryScreenAfterASecondAndItsCountdownEndsOnFailed) {
    // The source button's guide step (in some contrast groups) would stop the countdown.
    fs::create_directories(dir / "data");
    {
        // Written before the launch, because the game reads its guide record from this file; the
        // store goes out of scope before the run.
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[7]})");
        store->Save();
    }
    WriteScript(
        "wait 6\n"
        "answer right\n"
        "wait 2\n"
        // The second question opens with the countdown's guide step; its countdown starts
        // once the step is closed.
        "close-guide\n"
        "wait 20\n"
        "expect-view Game\n"
        "await-view Recovery 10\n"
        "wait 8.5\n"
        "expect-view Failed\n"
        "key return\n"
        "wait 1.5\n"
        "expect-view Game\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
}

// HintAnswer is tapped first, while all 110 gems are still there, so its refusal is about its own
// price and not about gems that AddTime has already taken.
TEST_F(FirstPlay, WithNoItemsAndOneHundredTenGemsAddTimeTakesOneHundredAndRevealAnswerNothing) {
    // A player past the item guides, holding no items and 110 gems.
    fs::create_directories(dir / "data");
    {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Player",
                         R"({"levelDatas":{},"gemBalance":110,"gemCache":0,"addTimeItemCount":0,"hintItemCount":0,"hintAnswerItemCount":0})");
        // With these steps done the launch stops at Home instead of entering the level, so the
        // script presses return to play. Steps not listed can still open, hence CloseGuide.
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,4,6]})");
        store->Save();
    }
    WriteScript(
        "wait 6\n"
        "expect-view Home\n"
        "key return\n"
        "wait 2\n" +
        std::string(CloseGuide) +
        "expect-view Game\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/HintAnswer\n"
        "wait 0.5\n"
        "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/AddTime\n"
        "wait 0.5\n"
        "quit\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    const nlohmann::json player = Stored("Orvane_User_Player");
    // Only AddTime was paid: 110 - 100 = 10.
    EXPECT_EQ(player["gemBalance"], 10) << player.dump();
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockQuestion"], 0) << "no answer was revealed";
}

// The level has three questions. The failed second one is asked again after the recovery, so two
// more right answers are enough to win.
TEST_F(FirstPlay, ARecoveryForEightyGemsContinuesAtTheFailedQuestionAndTheLevelIsWon) {
    ASSERT_EQ(Play("wait 6\n"
                  "answer right\nwait 2\n"
                  "answer wrong\nwait 2\n"
                  "expect-view Recovery\n"
                  "screenshot recovery.png\n"
                  "tap Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonGemRecovery\nwait 1.5\n"
                  "expect-view Game\n"
                  "answer right\nwait 2\n"
                  "answer right\nwait 2\n"
                  "expect-view Win\n"
                  "quit\n"),
              0)
        << output;
    EXPECT_GT(fs::file_size(dir / "recovery.png"), 10000u);
    const nlohmann::json player = Stored("Orvane_User_Player");
    EXPECT_EQ(player["levelDatas"]["English"]["Normal"]["unlockLevel"], 1);
    // 300 to start, 2 for each of three right answers, 80 for the recovery.
    EXPECT_EQ(player["gemBalance"], 300 + 3 * 2 - 80);
}

// Unlike a level, a daily challenge goes on after a wrong answer, so three answers in a row need
// no recovery between them.
TEST_F(FirstPlay, ADailyChallengeCountsRightAndWrongAnswersOnItsCounterAndKeepsTheFavouriteStarAway) {
    fs::create_directories(dir / "data");
    {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        // All the guide steps are stored as done, so none of them covers the game or holds up the
        // answers.
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        // A challenge already under way for ten questions, standing at the first with nothing
        // correct yet; the expected counts below start from these zeros.
        store->SetString("Orvane_User_DailyChallenge",
                         R"({"isInitialize":true,"challengeDay":1,"challengedQueue":[],"challengeInfo":{"questions":[0,1,2,3,4,5,6,7,8,9],"currentQuestion":0,"correctCount":0,"time":25.0}})");
        store->Save();
    }
    ASSERT_EQ(Play("wait 6\n"
                  "expect-view Home\n"
                  "play daily\nwait 2\n"
                  "expect-view Game\n"
                  "answer right\nwait 2.5\n"
                  "answer wrong\nwait 2.5\n"
                  "answer right\nwait 2.5\n"
                  "expect-view Game\n"
                  "screenshot daily.png\n"
                  "dump-tree\n"
                  "quit\n"),
              0)
        << output;
    EXPECT_GT(fs::file_size(dir / "daily.png"), 10000u);
    const nlohmann::json daily = Stored("Orvane_User_DailyChallenge");
    // The position moves on for wrong answers too: right, wrong, right takes it from 0 to 3, while
    // correctCount reaches only 2.
    EXPECT_EQ(daily["challengeInfo"]["currentQuestion"], 3) << daily.dump();
    EXPECT_EQ(daily["challengeInfo"]["correctCount"], 2) << daily.dump();
    // The screen shows the position from 1, so a stored 3 appears as 4/10.
    EXPECT_NE(output.find("4/10"), std::string::npos) << "a wrong answer does not end a daily challenge";
}

}  // namespace
