/*
 * Checks the winning streak: its steps and rewards, the chain of step groups, the separate copy
 * for the interface, and how streaks are saved per language. Most tests call Win and Fail on the
 * manager directly instead of playing levels, but a new level must be started first, because wins
 * on a replayed one are ignored. The live values are in CurrentInfo, while the UI getters read a
 * snapshot that changes by explicit refresh, language change or launch. The save tests write or
 * read the stored JSON around Launch and Close.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "app/localization/LocalizationSystem.h"
#include "core/PlayFixture.h"
#include "strategy/StrategyManager.h"

namespace {
using GameFramework::Localization::Language;
using Orvane::SystemManager;
using Orvane::Game::GameMode;
using Orvane::Strategy::WinningStreak::WinningStreakManager;
using Group = std::vector<int>;

class WinningStreakTest : public OrvaneTest::PlayFixture {
protected:
    static WinningStreakManager& Streak() { return Strategy().WinningStreak(); }
    // Plays the player's frontier level, so that wins count.
    static void StartNewLevel() { Game().StartGame(GameMode::Normal, Normal().unlockLevel, 0, true); }
    static void Wins(int count) {
        for (int i = 0; i < count; ++i) Streak().Win();
    }
};

// A reward stays in view between steps: count 3 still shows the 30 of count 2. Count 6 ends the
// first group, so it pays 70 and can be collected while the info already holds the second group.
TEST_F(WinningStreakTest, StepsPayThirtyFiftySeventyThenTheNextGroup) {
    StartNewLevel();
    ASSERT_TRUE(Game().IsNewLevel());
    struct Step {
        int count;
        bool collect;
        int reward, groupIndex;
        Group group;
    } const steps[] = {
        {1, false, 0, 0, {0, 2, 4, 6}},   {2, true, 30, 0, {0, 2, 4, 6}},   {3, false, 30, 0, {0, 2, 4, 6}},
        {4, true, 50, 0, {0, 2, 4, 6}},   {5, false, 50, 0, {0, 2, 4, 6}},  {6, true, 70, 1, {6, 9, 12, 15}},
        {7, false, 70, 1, {6, 9, 12, 15}}, {8, false, 70, 1, {6, 9, 12, 15}}, {9, true, 120, 1, {6, 9, 12, 15}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        Streak().Win();
        const auto& info = Streak().CurrentInfo();
        EXPECT_EQ(info.winningStreakCount, step.count);
        EXPECT_EQ(Streak().IsCanCollect(), step.collect);
        EXPECT_EQ(Streak().UIReward(), step.reward);
        EXPECT_EQ(info.winningStreakGroupIndex, step.groupIndex);
        EXPECT_EQ(info.winningStreakGroup, step.group);
    }
}

TEST_F(WinningStreakTest, AReplayedLevelLeavesTheStreak) {
    StartNewLevel();
    Wins(3);
    for (int i = 0; i < 3; ++i) Answer(true);  // level 0 won, level 1 is the frontier now
    // Going back to level 0 puts play behind the frontier, so the level is not new. The 3 expected
    // below comes from the first Wins call alone; neither the level won by answers nor the two
    // later wins add to it.
    Player().SetCurrentLevel(GameMode::Normal, 0);
    Game().StartGame(GameMode::Normal, 0, 0, true);
    ASSERT_FALSE(Game().IsNewLevel());
    Wins(2);
    EXPECT_EQ(Streak().CurrentInfo().winningStreakCount, 3);
    EXPECT_EQ(Streak().UIReward(), 30);
}

TEST_F(WinningStreakTest, AFailureStartsTheStreakAgain) {
    StartNewLevel();
    // 14 lies between the steps 12 and 15, so the streak is still in the second group; a fifteenth
    // win would have moved it to the third.
    Wins(14);
    ASSERT_EQ(Streak().CurrentInfo().winningStreakGroupIndex, 1);
    Streak().Fail();
    const auto& info = Streak().CurrentInfo();
    EXPECT_EQ(info.winningStreakCount, 0);
    EXPECT_EQ(info.winningStreakGroupIndex, 0);
    EXPECT_EQ(info.winningStreakGroup, (Group{0, 2, 4, 6}));
    EXPECT_FALSE(Streak().IsCanCollect()) << "the leading 0 is no step";
    Wins(2);
    EXPECT_TRUE(Streak().IsCanCollect());
    EXPECT_EQ(Streak().UIReward(), 30);
}

TEST_F(WinningStreakTest, TheSnapshotMovesOnlyWhenRefreshed) {
    EXPECT_FALSE(Streak().HasUIWinningStreak());
    StartNewLevel();
    Wins(6);
    // Six wins have already moved the live streak to the next group, yet both UI values stand
    // still.
    EXPECT_EQ(Streak().UIWinningStreakCount(), 0);
    EXPECT_EQ(Streak().UIGroup(), (Group{0, 2, 4, 6})) << "the old group for the animation";
    // Count and group are refreshed by separate calls, so the interface can move one before the
    // other.
    Streak().UpdateUIWinningStreakCount();
    Streak().UpdateUIGroup();
    EXPECT_TRUE(Streak().HasUIWinningStreak());
    EXPECT_EQ(Streak().UIWinningStreakCount(), 6);
    EXPECT_EQ(Streak().UIGroup(), (Group{6, 9, 12, 15}));

    // A new launch rebuilds the snapshot from the saved streak.
    Relaunch();
    EXPECT_EQ(Streak().UIWinningStreakCount(), 6);
    EXPECT_EQ(Streak().CurrentInfo().winningStreakGroupIndex, 1);
}

TEST(WinningStreakRules, RewardsAndGroups) {
    // A step that ends a group is paid under that group's index: 6 goes with index 0 and gives 70,
    // although 6 also opens the group at index 1.
    struct Reward {
        int count, groupIndex, gems;
    } const rewards[] = {{2, 0, 30},   {4, 0, 50},   {6, 0, 70},   {9, 1, 120},  {12, 1, 150}, {15, 1, 180}, {20, 2, 230},
                         {25, 2, 280}, {30, 2, 350}, {35, 3, 400}, {40, 3, 450}, {45, 3, 520}, {50, 4, 570}};
    for (const auto& r : rewards) EXPECT_EQ(WinningStreakManager::CalculateRewardCount(r.count, r.groupIndex), r.gems) << r.count;

    // The last number of each group is the first of the next, so following GetNextGroup from one
    // group must lead to the same lists as asking GetInitGroup by index.
    const Group chain[] = {{0, 2, 4, 6}, {6, 9, 12, 15}, {15, 20, 25, 30}, {30, 35, 40, 45}, {45, 50, 55, 60}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(WinningStreakManager::GetInitGroup(i), chain[i]) << i;
    for (int i = 1; i < 5; ++i) EXPECT_EQ(WinningStreakManager::GetNextGroup(chain[i - 1]), chain[i]) << i;
}

// Streaks per language and saves of the older single-language layout.
class WinningStreakSaveTest : public OrvaneTest::GameFixture {
protected:
    static WinningStreakManager& Streak() { return SystemManager::Strategy()->WinningStreak(); }
    // The default "null" is valid JSON, so a missing key parses to a null value; an empty text
    // would throw.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(Engine::PreferenceStore::Current().GetString("Orvane_User_WinningStreak", "null"));
    }
};

TEST_F(WinningStreakSaveTest, EachLanguageKeepsItsOwnStreak) {
    Launch();
    ASSERT_EQ(SystemManager::Localization()->CurrentLanguage(), Language::English);
    Streak().CurrentInfo().winningStreakCount = 5;
    Streak().UpdateUIWinningStreakCount();

    // The language change refreshes the snapshot by itself; no update call is needed before the
    // checks.
    SystemManager::Localization()->SetCurrentLanguage(Language::French);
    EXPECT_EQ(Streak().UIWinningStreakCount(), 0) << "a new language starts at 0";
    EXPECT_EQ(Streak().UIGroup(), (Group{0, 2, 4, 6}));
    SystemManager::Localization()->SetCurrentLanguage(Language::English);
    EXPECT_EQ(Streak().UIWinningStreakCount(), 5);

    // The stored text is read after Close, when the game has saved both languages.
    Close();
    const auto infos = Stored()["winningStreakInfos"];
    EXPECT_EQ(infos["English"]["winningStreakCount"], 5);
    EXPECT_EQ(infos["French"]["winningStreakCount"], 0);
}

// The saved text has its streak in the top-level fields and no entry per language. The first
// launch takes the 7 over into the current language; the second finds an entry there and keeps its
// 8.
TEST_F(WinningStreakSaveTest, AnOlderSaveIsTakenOverOnceAndKept) {
    Engine::PreferenceStore::Current().SetString(
        "Orvane_User_WinningStreak",
        R"({"isInitialize":true,"winningStreakCount":7,"winningStreakGroupIndex":1,"winningStreakGroup":[6,9,12,15],"winningStreakInfos":{}})");
    Launch();
    EXPECT_EQ(Streak().UIWinningStreakCount(), 7);
    EXPECT_EQ(Streak().CurrentInfo().winningStreakGroupIndex, 1);
    EXPECT_EQ(Streak().UIGroup(), (Group{6, 9, 12, 15}));

    // Later progress is not overwritten by the old fields at the next start.
    Streak().CurrentInfo().winningStreakCount = 8;
    Close();
    Launch();
    EXPECT_EQ(Streak().UIWinningStreakCount(), 8);
    Close();
    const auto stored = Stored();
    EXPECT_EQ(stored["isInitialize"], true) << "the old fields are never written";
    EXPECT_EQ(stored["winningStreakCount"], 7);
}

// The stored group has two numbers where a group has four. The whole entry is dropped, so its
// count of 3 is lost along with the group.
TEST_F(WinningStreakSaveTest, ADamagedStoredStreakStartsAgain) {
    Engine::PreferenceStore::Current().SetString(
        "Orvane_User_WinningStreak",
        R"({"winningStreakInfos":{"English":{"winningStreakCount":3,"winningStreakGroupIndex":0,"winningStreakGroup":[0,2]}}})");
    Launch();
    EXPECT_TRUE(Logged("Winning streak of English is damaged"));
    EXPECT_EQ(Streak().CurrentInfo().winningStreakCount, 0);
    EXPECT_EQ(Streak().CurrentInfo().winningStreakGroup, (Group{0, 2, 4, 6}));
}

}  // namespace
