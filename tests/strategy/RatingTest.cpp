/*
 * Checks how a played level is scored, graded and remembered, and when the rate prompt may appear.
 * The rule tests pass plain numbers straight to the scoring rule. The store test hands ready-made
 * scores to a manager, then reads the best totals back from the user data, also after a restart.
 * The play tests run a game, so the streak, the answers and the rate screen come from the running
 * strategy and view systems, and the screen's JSON has to be on disk before it is shown.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/StorageFixture.h"
#include "engine/Application.h"
#include "core/PlayFixture.h"
#include "strategy/StrategyManager.h"
#include "strategy/rating/RatingRule.h"

namespace {
using GameFramework::Localization::Language;
using Orvane::Game::GameMode;
using Orvane::Strategy::Rating::RatingLevel;
using Orvane::Strategy::Rating::RatingManager;
using Orvane::Strategy::Rating::RatingRule;
using Orvane::Strategy::Rating::RatingScore;
using Orvane::UI::View::ViewType;

// The grades step at 35, 25, 20, 15 and 1. A total from 1 to 9 already grades as D although the
// needed score for D is 10, so the two lookups are not exact inverses.
TEST(RatingRule, GradesAtTheirThresholds) {
    struct Case {
        int total;
        RatingLevel level;
    } const cases[] = {{55, RatingLevel::S}, {35, RatingLevel::S}, {34, RatingLevel::A}, {25, RatingLevel::A},
                       {24, RatingLevel::B}, {20, RatingLevel::B}, {19, RatingLevel::C}, {15, RatingLevel::C},
                       {14, RatingLevel::D}, {10, RatingLevel::D}, {1, RatingLevel::D},  {0, RatingLevel::F},
                       {-3, RatingLevel::F}};
    for (const auto& c : cases) EXPECT_EQ(RatingRule::GetRatingLevel(c.total), c.level) << c.total;

    // A value outside the enum needs 0, the same as F.
    const std::pair<RatingLevel, int> needs[] = {{RatingLevel::F, 0},  {RatingLevel::D, 10}, {RatingLevel::C, 15},
                                                 {RatingLevel::B, 20}, {RatingLevel::A, 25}, {RatingLevel::S, 35},
                                                 {static_cast<RatingLevel>(9), 0}};
    for (const auto& [level, need] : needs) EXPECT_EQ(RatingRule::GetRatingLevelNeedScore(level), need);
}

// Up to 25 seconds cost nothing, then each started block of five takes a point, down to a floor of
// 1. At 31 seconds the excess is six, which starts two blocks, so 10 - 2 = 8. A negative time
// scores like zero.
TEST(RatingRule, TimeScoreLosesAPointPerStartedFiveSeconds) {
    const std::pair<float, int> cases[] = {{0, 10}, {24, 10}, {25, 10}, {26, 9},  {30, 9},
                                           {31, 8}, {65, 2},  {70, 1},  {500, 1}, {-40, 10}};
    for (const auto& [time, score] : cases)
        EXPECT_EQ(RatingRule::GetRatingScore(true, true, false, time, 0).TimeScore(), score) << time;
}

TEST(RatingRule, PartsOfACompletedAndALostLevel) {
    // The streak of 25 is capped at 20, so the total is 10 + 5 + 10 + 10 + 20 = 55.
    auto best = RatingRule::GetRatingScore(true, false, true, 12, 25);
    EXPECT_EQ(best.BasicScore(), 10);
    EXPECT_EQ(best.ItemScore(), 5);
    EXPECT_EQ(best.OneTimeScore(), 10);
    EXPECT_EQ(best.TimeScore(), 10);
    EXPECT_EQ(best.WinningStreakScore(), 20);
    EXPECT_EQ(best.FullWinningStreakScore(), 20);
    EXPECT_EQ(best.TotalScore(), 55);
    EXPECT_EQ(best.RatingLevel(), RatingLevel::S);

    // With the second argument true and the third false, the item and one-time parts give nothing.
    // 90 seconds leaves the time floor of 1, so the total is 10 + 1 = 11.
    auto least = RatingRule::GetRatingScore(true, true, false, 90, 0);
    EXPECT_EQ(least.TotalScore(), 11);
    EXPECT_EQ(least.RatingLevel(), RatingLevel::D);

    // A loss earns nothing despite the quick time and the streak of 12, while the full values
    // still tell what each part could have given.
    auto lost = RatingRule::GetRatingScore(false, false, true, 3, 12);
    EXPECT_EQ(lost.TotalScore(), 0);
    EXPECT_EQ(lost.RatingLevel(), RatingLevel::F);
    EXPECT_EQ(lost.FullBasicScore(), 10);
    EXPECT_EQ(lost.FullItemScore(), 5);
    EXPECT_EQ(lost.FullTimeScore(), 10);
}

class RatingStoreTest : public OrvaneTest::StorageFixture {
protected:
    // Parts left unset add nothing, so Total(10, 8) counts as 18.
    static RatingScore Total(int basic, int time) {
        RatingScore score;
        score.SetBasicScore(basic);
        score.SetTimeScore(time);
        return score;
    }
    // Goes through the storage on each call, so a check after Restart reads the reloaded user
    // data.
    std::map<Language, std::map<int, int>>& Best() { return storage->UserData().Rating().RatingDatas(); }
    RatingManager rating;
};

TEST_F(RatingStoreTest, KeepsTheBestPerLanguageAndLevelAndAlwaysTheLast) {
    rating.SetRatingScore(Language::English, 4, Total(0, 0));
    EXPECT_EQ(Best()[Language::English][4], 0) << "a loss is stored when the level has no entry";
    rating.SetRatingScore(Language::English, 4, Total(10, 8));
    // After 18, the totals 13, 18 and 0 must leave the best at 18, while the last score follows
    // each call.
    rating.SetRatingScore(Language::English, 4, Total(10, 3));
    rating.SetRatingScore(Language::English, 4, Total(10, 8));
    rating.SetRatingScore(Language::English, 4, Total(0, 0));
    EXPECT_EQ(Best()[Language::English][4], 18);
    ASSERT_TRUE(rating.LastRatingScore().has_value());
    EXPECT_EQ(rating.LastRatingScore()->TotalScore(), 0);

    rating.SetRatingScore(Language::Spanish, 4, Total(10, 1));
    EXPECT_EQ(Best()[Language::Spanish][4], 11);
    EXPECT_EQ(Best()[Language::English][4], 18);

    storage->SaveStorageData();
    Restart();
    EXPECT_EQ(Best()[Language::English][4], 18);
    EXPECT_EQ(Best()[Language::Spanish][4], 11);
}

// Level play with a bare rate screen (no stars) standing in for the packaged one.
class RatingPlayTest : public OrvaneTest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The process id and test name keep this folder apart from those of other tests running at
        // the same time.
        views = std::filesystem::temp_directory_path() /
                ("orvane-rate-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(views / "Orvane" / "Prefabs" / "View" / "Normal");
        // The stream is a temporary that closes at the end of the statement, so the JSON is
        // complete before the folder becomes a resource root.
        std::ofstream(views / "Orvane" / "Prefabs" / "View" / "Normal" / "Rate.json")
            << R"({"controller":"RateViewController","view":{"viewElementType":"Float","viewType":"Rate",)"
               R"("viewLayer":"PopupLayer"},"root":{"name":"Rate","components":[{"type":"canvasGroup"},)"
               R"({"type":"canvasGroupController"},{"type":"alphaVisible"}],"children":[{"name":"Box"}]}})";
        Engine::Resources::AddRoot(views.string());
    }
    void TearDown() override {
        // The game goes down first, while the folder behind its resource root still exists.
        PlayFixture::TearDown();
        std::filesystem::remove_all(views);
    }
    std::filesystem::path views;
};

TEST_F(RatingPlayTest, APlayedLevelIsScoredWithTheWinningStreak) {
    Strategy().WinningStreak().CurrentInfo().winningStreakCount = 4;
    Game().StartGame(GameMode::Normal, 0, 0, true);
    for (int i = 0; i < 3; ++i) Answer(true);
    const auto& last = Strategy().Rating().LastRatingScore();
    ASSERT_TRUE(last.has_value());
    // The game screen counts the win in the streak before the level is scored.
    EXPECT_EQ(last->WinningStreakScore(), 5);
    // 10 basic, 5 item, 10 one-time, 10 time and 5 streak make 40; the full time part needs a run
    // of at most 25 seconds.
    EXPECT_EQ(last->TotalScore(), 40);
    EXPECT_EQ(Strategy().Rating().Data().RatingDatas()[Language::English][0], 40);

    // No streak is passed in: the manager reads it from the current streak info, which is why
    // changing the count below changes the result.
    auto score = Strategy().Rating().CalculateRatingScore(true, false, true, 0);
    EXPECT_EQ(score.WinningStreakScore(), 5);
    Strategy().WinningStreak().CurrentInfo().winningStreakCount = 25;
    EXPECT_EQ(Strategy().Rating().CalculateRatingScore(true, false, true, 0).WinningStreakScore(), 20);
}

// Levels count from zero here, so index 3 is the fourth. The mode asked about matters as well as
// the level reached.
TEST_F(RatingPlayTest, TheRatePromptComesOnceFromTheFourthNormalLevel) {
    auto& rate = Strategy().Rate();
    Player().SetCurrentLevel(GameMode::Normal, 2);
    EXPECT_FALSE(rate.CheckRate(GameMode::Normal));
    Player().SetCurrentLevel(GameMode::Normal, 3);
    EXPECT_FALSE(rate.CheckRate(GameMode::DailyChallenge));
    EXPECT_FALSE(rate.CheckRate(GameMode::FavoriteChallenge));
    ASSERT_TRUE(rate.CheckRate(GameMode::Normal));

    rate.ShowRate();
    EXPECT_EQ(View().CurrentViewType(), ViewType::Rate);
    // Spent only once the prompt is on screen.
    EXPECT_FALSE(rate.IsRateShown());
    // The view is current at once, but the shown flag is set during the frames that follow.
    Engine::Application::RunFrames(Engine::Application::FramesFor(1.0));
    EXPECT_TRUE(rate.IsRateShown());
    EXPECT_FALSE(rate.CheckRate(GameMode::Normal));
    // The flag has to survive the relaunch, so the manager is fetched again instead of using the
    // earlier reference.
    Relaunch();
    EXPECT_TRUE(Strategy().Rate().IsRateShown());
    EXPECT_FALSE(Strategy().Rate().CheckRate(GameMode::Normal));
}

}  // namespace
