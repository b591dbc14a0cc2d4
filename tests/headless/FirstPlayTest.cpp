#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;

// The packaged game, run headless by a script as a new player would play it.
class FirstPlay : public OrvaneTest::HeadlessGame {
protected:
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt");
    }
};

TEST_F(FirstPlay, ANewPlayerLandsInLevelOneAndWinsItWithThreeRightAnswers) {
    ASSERT_EQ(Play("wait 6\n"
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
    ASSERT_EQ(Play("wait 6\n"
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
    EXPECT_GT(fs::file_size(dir / "pause.png"), 10000u);
}

TEST_F(FirstPlay, TheKeyboardPlaysTooDigitsPickOptionsAndEnterPressesTheMainButton) {
    // A new player's first question has its answer first: key 1 answers it right.
    ASSERT_EQ(Play("wait 6\n"
                  "expect-view Game\n"
                  "key 1\nwait 2\n"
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
    // A new player holds two of each item and 300 gems; the first tap of each item shows
    // its guide step and uses nothing.
    ASSERT_EQ(Play("wait 6\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/AddTime\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/Hint\nwait 0.3\n"
                  "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/AddTime\nwait 0.3\n"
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
