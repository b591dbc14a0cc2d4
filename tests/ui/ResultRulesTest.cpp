/*
 * Checks the rules behind the result, rating and guide screens as plain functions: numbers or
 * types go in, and a text, a count or a placement comes out. No scene is built, and most tests
 * walk a table of cases whose values double as a record of the rule. The reward claims are the
 * exception, as they live in state shared through static functions, so that test has to begin by
 * declaring a new win.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/guide/GuideViewController.h"
#include "ui/result/RatingTipViewController.h"
#include "ui/result/RatingWidget.h"
#include "ui/result/ResultViewControllers.h"
#include "ui/result/WinRewards.h"
#include "ui/result/WinningStreakWidgets.h"
#include "ui/widget/GemFlight.h"

namespace {
using Orvane::UI::GemFlight;
using Orvane::UI::Result::ScoreWidget;
using Orvane::UI::Result::WinningStreakProgress;
using Orvane::UI::Result::WinRewards;
using Orvane::UI::View::GuideViewController;
using Orvane::UI::View::RatingTipViewController;
using Orvane::UI::View::ResultViewController;
using Orvane::UI::View::WinViewController;
using GuideType = Orvane::Strategy::Guide::GuideType;

// The earned value takes the first colour; the slash and the maximum take the second. The slash
// belongs to the second tag, so it is coloured like the rest even when the full value is reached,
// as in 20 of 20.
TEST(ResultRules, TheBreakdownShowsTheEarnedValueAndTheRestInTheirTwoColours) {
    EXPECT_EQ(ScoreWidget::ValueText(Engine::Color(0, 1, 0), Engine::Color::FromRgba8(0x8B, 0x5A, 0x1E), 7, 10),
              "<color=#00FF00>7</color><color=#8B5A1E>/10</color>");
    // The alpha of a colour stays out of the tag.
    EXPECT_EQ(ScoreWidget::ValueText(Engine::Color(1, 1, 1, 0.5f), Engine::Color::Black(), 20, 20),
              "<color=#FFFFFF>20</color><color=#000000>/20</color>");
}

TEST(ResultRules, TheStreakBarFillsFromItsGroupsStartAndKeepsASliverAfterTheGroupMovedOn) {
    struct Case {
        // The fill is the distance from the group's first entry divided by the span to its last.
        // For 6 to 15 and a count of 12 that is (12 - 6) / (15 - 6) = 2/3.
        std::vector<int> group;
        int count;
        float fill;
    };
    // A count on the start of a later group would give 0, and 0.02 is shown instead; the first
    // group, starting at 0, does show an empty bar. A count of 40 is held at 1. The two-entry
    // group gives 0, although the same division would give 0.5.
    for (const Case& c : std::vector<Case>{{{0, 2, 4, 6}, 0, 0},
                                           {{0, 2, 4, 6}, 3, 0.5f},
                                           {{0, 2, 4, 6}, 6, 1},
                                           {{6, 9, 12, 15}, 6, 0.02f},
                                           {{6, 9, 12, 15}, 12, 2.0f / 3},
                                           {{6, 9, 12, 15}, 40, 1},
                                           {{0, 2}, 1, 0}}) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(WinningStreakProgress::Fill(c.group, c.count), c.fill);
    }
}

TEST(ResultRules, StarsCountRightAnswersWhateverTheNumberOfQuestions) {
    struct Case {
        int correct, questions, stars;
    };
    // Stars are the share of right answers out of three: 7 of 10 comes to 2.1 and earns 2, and a
    // single right answer to a single question earns 3. With 0 questions the result is 0, where a
    // bare division would have no value.
    for (const Case& c : std::vector<Case>{{3, 3, 3}, {2, 3, 2}, {1, 3, 1}, {0, 3, 0}, {1, 1, 3}, {0, 1, 0}, {7, 10, 2}, {10, 10, 3}, {0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.correct) + "/" + std::to_string(c.questions));
        EXPECT_EQ(ResultViewController::ResultStars(c.correct, c.questions), c.stars);
    }
}

TEST(ResultRules, ADailyChallengesRankAndRewardFollowItsScore) {
    struct Case {
        int correct;
        const char* rank;
        int gems;
    };
    // The rank goes by the score, ten points for each right answer, and the gems are that same
    // number. The scores tried are 0, 50, 70, 80 and 100, so the table does not fix the rank at
    // 60. The item reward does not depend on the score: it is 1 even with nothing right.
    for (const Case& c : std::vector<Case>{{5, "Beginner", 50}, {7, "Amateur", 70}, {8, "Expert", 80}, {0, "Beginner", 0}, {10, "Expert", 100}}) {
        SCOPED_TRACE(c.correct);
        EXPECT_STREQ(WinViewController::DailyRankKey(c.correct * 10), c.rank);
        EXPECT_EQ(WinViewController::DailyRewardAmount(c.correct, true), c.gems);
        EXPECT_EQ(WinViewController::DailyRewardAmount(c.correct, false), 1) << "an item reward is one of each";
    }
}

TEST(ResultRules, AWinsRewardsAreClaimedOnceAndANewWinStartsAfresh) {
    // Claims outlive a single test because they are held statically. Starting a new win here keeps
    // the outcome independent of what ran before.
    WinRewards::NewWin();
    EXPECT_TRUE(WinRewards::Claim(WinRewards::Reward::StreakGift));
    EXPECT_FALSE(WinRewards::Claim(WinRewards::Reward::StreakGift)) << "a screen built again pays nothing more";
    EXPECT_TRUE(WinRewards::Claim(WinRewards::Reward::ChapterGift)) << "each gift has its own claim";
    // Asking does not claim: IsClaimed reports the state, while Claim changes it and returns true
    // just for the first call after a new win.
    EXPECT_TRUE(WinRewards::IsClaimed(WinRewards::Reward::StreakGift));
    WinRewards::NewWin();
    EXPECT_FALSE(WinRewards::IsClaimed(WinRewards::Reward::StreakGift));
    EXPECT_TRUE(WinRewards::Claim(WinRewards::Reward::StreakGift));
}

TEST(ResultRules, TheRulesTextLeavesOutLinesWithoutTextAndHighlightsTheGrades) {
    // Stands in for the translations. The values are shorter than the keys, so the expected text
    // shows that the looked-up value was used and not the key itself.
    std::map<std::string, std::string> table{
        {"Your final score consists of Basic Scores and Extra Scores.", "Final."},
        {"No Props Used", "No Props Used"},
        {"One-time Pass", "One-time Pass"},
        {"Perfect Time", "Perfect Time"},
        {"Winning Streak", "Winning Streak"},
        {"Extra Scores include four categories, which are NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), WINNING STREAK(20).",
         "Extra: <color={0}>{1}</color>."},
        {"Complete the level within 25s.", "Within {0}s."},
        {"{Level}: Get at least {value} scores.", "{0}: {1}"},
    };
    // Returns false and leaves the text alone when a key is missing. The table is captured by
    // reference, so the erase further down takes effect on the second call.
    auto lookup = [&table](const std::string& key, std::string& text) {
        auto found = table.find(key);
        if (found == table.end()) return false;
        text = found->second;
        return true;
    };
    // The colour fills the category line and the five grade lines. The four names are written in
    // capitals with their points in brackets, although the table holds them in mixed case, and the
    // same form, "PERFECT TIME(10)", leads the time line.
    const std::string text = RatingTipViewController::GenerateUI(lookup, "#FFF335");
    EXPECT_EQ(text,
              "\t-Final.\n\n"
              "\t-Extra: <color=#FFF335>NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), WINNING STREAK(20)</color>.\n\n"
              "\t-PERFECT TIME(10): Within 25s.\n\n"
              "\t<color=#FFF335>S: 35</color>\n\t<color=#FFF335>A: 25</color>\n\t<color=#FFF335>B: 20</color>\n"
              "\t<color=#FFF335>C: 15</color>\n\t<color=#FFF335>D: 10</color>");
    // Without one of the four names the category lines go; the grades stay.
    table.erase("Perfect Time");
    const std::string shorter = RatingTipViewController::GenerateUI(lookup, "#185803");
    EXPECT_EQ(shorter.find("Extra"), std::string::npos);
    EXPECT_NE(shorter.find("<color=#185803>S: 35</color>"), std::string::npos);
}

TEST(ResultRules, TheGuidesMessageBoxGoesWhereItsStepSays) {
    struct Case {
        GuideType type;
        const char* key;
        bool fromFirst, keepX, centre;
        float offset;
    };
    // The three item steps share one placement with offset 268. The steps from Time to
    // DailyChallenge use negative offsets and keep no x, and BibleTip is the one case here that
    // sets centre. Adding a guide type means choosing all four values as well as the message key.
    for (const Case& c : std::vector<Case>{
             {GuideType::AddTimeItem, "Add 20s if you want more time.", true, true, false, 268},
             {GuideType::HintItem, "Try use ERASER to help you remove a wrong option.", true, true, false, 268},
             {GuideType::HintAnswerItem, "Use \"hint\" to get the correct answer.", true, true, false, 268},
             {GuideType::Time, "Try to find the correct option before the countdown ends.", true, false, false, -400},
             {GuideType::Question, "You will complete this level by completing 3 questions.", true, false, false, -300},
             {GuideType::QuestionAndOptions, "Find the right option based on the question.", false, false, false, -325},
             {GuideType::DailyChallenge, "Daily Challenge Test1 Guide", false, false, false, -375},
             {GuideType::BibleTip, "Click the button to view the original Bible corresponding to the topic", false, false, true, -268}}) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(GuideViewController::MessageKey(c.type), c.key);
        const auto place = GuideViewController::Place(c.type);
        EXPECT_EQ(place.fromFirst, c.fromFirst);
        EXPECT_EQ(place.keepX, c.keepX);
        EXPECT_EQ(place.centre, c.centre);
        EXPECT_FLOAT_EQ(place.offset, c.offset);
    }
}

TEST(ResultRules, AGemBowsOutSidewaysHalfwayAndLaterGemsFlyLonger) {
    // The path is 100 long, so a bow of 0.125 moves the halfway point 12.5 to the side at x = 50.
    // A negative bow goes to the other side: -0.0625 gives -6.25.
    const Engine::Tween::Vector2 start{0, 0}, end{100, 0};
    const auto up = GemFlight::BowPoint(start, end, 0.125f);
    EXPECT_FLOAT_EQ(up.x, 50);
    EXPECT_FLOAT_EQ(up.y, 12.5f);
    const auto down = GemFlight::BowPoint(start, end, -0.0625f);
    EXPECT_FLOAT_EQ(down.y, -6.25f);
    // A gem spawned where it lands has no bow to make.
    EXPECT_FLOAT_EQ(GemFlight::BowPoint(start, start, 0.1f).y, 0);
    // Each later gem adds 0.05 s: 0.5 + 4 * 0.05 = 0.7. With the last argument true the base is
    // the distance over 1920, so gem 2 over 480 units takes 0.25 + 0.1 = 0.35.
    EXPECT_FLOAT_EQ(GemFlight::Duration(0, 960, false), 0.5f);
    EXPECT_FLOAT_EQ(GemFlight::Duration(4, 960, false), 0.7f);
    EXPECT_FLOAT_EQ(GemFlight::Duration(0, 1920, true), 1.0f) << "the new theme's gems take their time by the way they go";
    EXPECT_FLOAT_EQ(GemFlight::Duration(2, 480, true), 0.35f);
}

}  // namespace
