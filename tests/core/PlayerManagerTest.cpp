/*
 * Drives the player's balances, level progress and failure counts through a running system manager
 * and checks the stored values and the events raised. The fixture starts each test on an empty
 * in-memory store with eight English levels of three questions. Relaunch() builds new managers
 * over the same store, so a value seen afterwards has been persisted. Levels and questions are
 * indexed from zero, and unlockLevel is the frontier, the first level not yet passed. The spawner
 * tests also need frames to run, since gems reach the balance only when they land.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/PlayFixture.h"
#include "core/player/GemSpawner.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "strategy/favorite/FavoriteManager.h"
#include "strategy/guide/GuideManager.h"
#include "strategy/StrategyManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/PreferenceStore.h"

namespace {
using Orvane::Game::GameMode;
using OrvaneTest::PlayFixture;

using PlayerTest = PlayFixture;

// Nothing has been written to the store yet, so these are the defaults a record gets on first use.
// An unlockLevel of 0 means that the first level is open and not yet passed.
TEST_F(PlayerTest, FreshInstallHas300GemsAndTwoOfEachItem) {
    EXPECT_EQ(Player().GemBalance(), 300);
    EXPECT_EQ(Player().GemCache(), 0);
    EXPECT_EQ(Player().AddTimeItemCount(), 2);
    EXPECT_EQ(Player().HintItemCount(), 2);
    EXPECT_EQ(Player().HintAnswerItemCount(), 2);
    const auto& level = Normal();
    EXPECT_EQ(level.unlockLevel, 0);
    EXPECT_EQ(level.currentLevel, 0);
}

TEST_F(PlayerTest, SettersRaiseOnlyOnChangeAndPersist) {
    std::vector<int> balances;
    std::vector<int> hints;
    // Both lists start empty and the first call on each setter repeats the default, 300 gems and 2
    // hints. An event raised without a change would therefore show as an extra entry ahead of 250
    // or 5.
    auto a = Player().OnGemBalanceChanged().Subscribe([&](int value) { balances.push_back(value); });
    auto b = Player().OnHintItemCountChanged().Subscribe([&](int value) { hints.push_back(value); });
    Player().SetGemBalance(300);
    Player().SetGemBalance(250);
    Player().SetHintItemCount(2);
    Player().SetHintItemCount(5);
    EXPECT_EQ(balances, std::vector<int>{250});
    EXPECT_EQ(hints, std::vector<int>{5});

    // The test makes no save call of its own: the pause and shutdown inside Relaunch() have to get
    // the values into the store.
    Relaunch();
    EXPECT_EQ(Player().GemBalance(), 250);
    EXPECT_EQ(Player().HintItemCount(), 5);
}

TEST_F(PlayerTest, FrontierWinUnlocksOnceAndReplayMovesOnlyCurrentLevel) {
    int unlocks = 0;
    auto sub = Player().OnLevelUnlock().Subscribe([&](GameMode) { unlocks++; });
    // The second argument says whether the win was at the frontier. With true, the frontier and
    // the current level both move from 0 to 1 and the event is raised.
    Player().UnlockNewLevel(GameMode::Normal, true, false);
    EXPECT_EQ(Normal().unlockLevel, 1);
    EXPECT_EQ(Normal().currentLevel, 1);
    EXPECT_EQ(unlocks, 1);

    // Replay of level 0: not the frontier.
    Player().SetCurrentLevel(GameMode::Normal, 0);
    // With false, the current level still steps from 0 to 1, but the frontier stays at 1 and no
    // second event comes.
    Player().UnlockNewLevel(GameMode::Normal, false, false);
    EXPECT_EQ(Normal().unlockLevel, 1);
    EXPECT_EQ(Normal().currentLevel, 1);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(PlayerTest, WinningTheLastLevelKeepsItCurrent) {
    // Must equal the fixture's FileLevelCount(), as the loop below stops one win short of the end.
    const int count = 8;
    for (int level = 0; level < count - 1; ++level) Player().UnlockNewLevel(GameMode::Normal, true, false);
    // After seven wins the frontier is index 7, the last level. It is open but not passed, so the
    // mode is not complete yet.
    EXPECT_EQ(Normal().unlockLevel, count - 1);
    EXPECT_EQ(Normal().currentLevel, count - 1);
    EXPECT_FALSE(Player().IsAllLevelComplete(GameMode::Normal));

    // The eighth win takes the frontier to 8, one past the last index, which is how a finished
    // mode is recorded. The current level has no index 8 to move to and stays at 7.
    Player().UnlockNewLevel(GameMode::Normal, true, false);
    EXPECT_EQ(Normal().unlockLevel, count);
    EXPECT_EQ(Normal().currentLevel, count - 1);
    EXPECT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));

    // The home screen no longer moves the current level once all are passed.
    Player().SetCurrentLevel(GameMode::Normal, 2);
    Player().UpdateCurrentLevel(GameMode::Normal);
    EXPECT_EQ(Normal().currentLevel, 2);
    // Nor does a further unlock.
    Player().UnlockNewLevel(GameMode::Normal, true, false);
    EXPECT_EQ(Normal().unlockLevel, count);
}

TEST_F(PlayerTest, HomeScreenMovesBackToTheFrontier) {
    Player().UnlockNewLevel(GameMode::Normal, true, false);
    Player().UnlockNewLevel(GameMode::Normal, true, false);
    // Moving back to level 0 comes before the subscription, so the single change counted below is
    // the return to the frontier at index 2.
    Player().SetCurrentLevel(GameMode::Normal, 0);
    int changes = 0;
    auto sub = Player().OnCurrentLevelChanged().Subscribe([&](GameMode) { changes++; });
    Player().UpdateCurrentLevel(GameMode::Normal);
    EXPECT_EQ(Normal().currentLevel, 2);
    // The displayed name is the index plus one.
    EXPECT_EQ(Player().GetCurrentLevelName(GameMode::Normal), "3");
    EXPECT_EQ(changes, 1);
    // Out of range and unchanged levels are ignored.
    for (int level : {2, -1, 8}) Player().SetCurrentLevel(GameMode::Normal, level);
    EXPECT_EQ(Normal().currentLevel, 2);
    EXPECT_EQ(changes, 1);
}

// A question's source shows once the seconds left fall to a limit of 10, plus 5 for each failure
// on that question, and no more than 20: one failure gives 15, two give 20, and five still give
// 20. The skip offer appears from the third failure.
TEST_F(PlayerTest, SkipAndSourceThresholdsGrowWithFailures) {
    struct Case {
        int failures;
        bool showSkip;
        int sourceSeconds;  // the most seconds left at which the source shows
    };
    const Case cases[] = {{0, false, 10}, {1, false, 15}, {2, false, 20}, {3, true, 20}, {5, true, 20}};
    int failed = 0;
    for (const auto& c : cases) {
        // Failures add up across the cases, so the table has to list them in rising order. Going
        // from the case with 3 to the one with 5 adds two more failures.
        while (failed < c.failures) {
            Player().LevelFailed(GameMode::Normal, 1);
            failed++;
        }
        SCOPED_TRACE(c.failures);
        EXPECT_EQ(Player().IsShowSkip(GameMode::Normal), c.showSkip);
        // The pair of checks pins the limit exactly: the source shows at the limit and stays
        // hidden with one second more.
        EXPECT_TRUE(Player().IsShowBibleSource(GameMode::Normal, 1, c.sourceSeconds));
        EXPECT_FALSE(Player().IsShowBibleSource(GameMode::Normal, 1, c.sourceSeconds + 1));
        // Other questions keep the base threshold.
        EXPECT_FALSE(Player().IsShowBibleSource(GameMode::Normal, 0, 11));
    }
    // An unlock clears the failures.
    Player().UnlockNewLevel(GameMode::Normal, true, false);
    EXPECT_FALSE(Player().IsShowSkip(GameMode::Normal));
    // With five failures the limit was 20, so 11 seconds would have shown the source. Hidden at 11
    // means the question is back at the base limit of 10.
    EXPECT_FALSE(Player().IsShowBibleSource(GameMode::Normal, 1, 11));
}

TEST_F(PlayerTest, OnlyTheNextQuestionOfTheFrontierUnlocks) {
    // Gives both failure counters a value of 1, so the end of the test can tell which of them an
    // unlock clears.
    Player().LevelFailed(GameMode::Normal, 0);
    // Question 1 is refused because question 0 is the next one. The call after it names the right
    // question but says the level is not the frontier, and is refused as well.
    Player().UnlockNewQuestion(GameMode::Normal, 1, true);
    EXPECT_EQ(Normal().unlockQuestion, 0);
    Player().UnlockNewQuestion(GameMode::Normal, 0, false);
    EXPECT_EQ(Normal().unlockQuestion, 0);
    Player().UnlockNewQuestion(GameMode::Normal, 0, true);
    EXPECT_EQ(Normal().unlockQuestion, 1);
    // Passing the question clears its own failure count, while the failure count of the level
    // stays until the level is unlocked.
    EXPECT_EQ(Normal().unlockQuestionFailCount.at(0), 0);
    EXPECT_EQ(Normal().unlockLevelFailCount, 1);
}

TEST_F(PlayerTest, SpecialModesKeepNoProgress) {
    for (auto mode : {GameMode::DailyChallenge, GameMode::FavoriteChallenge}) {
        Player().LevelFailed(mode, 0);
        Player().UnlockNewQuestion(mode, 0, true);
        Player().UnlockNewLevel(mode, true, false);
        Player().SetCurrentLevel(mode, 3);
        EXPECT_FALSE(Player().IsShowSkip(mode));
        // Zero seconds left would show the source in the normal mode, so a false here comes from
        // the mode and not from the time.
        EXPECT_FALSE(Player().IsShowBibleSource(mode, 0, 0));
        EXPECT_FALSE(Player().IsAllLevelComplete(mode));
    }
    // Captured log lines stay for the whole test, so the absence of the message has to be checked
    // before the call below that causes it. The calls in the loop must pass over special modes
    // silently; asking for the current level logs a warning and returns 0.
    EXPECT_FALSE(Logged("Can not get special mode data."));
    EXPECT_EQ(Player().GetCurrentLevel(GameMode::DailyChallenge), 0);
    EXPECT_TRUE(Logged("Can not get special mode data."));
    const auto& normal = Normal();
    EXPECT_EQ(normal.unlockLevel, 0);
    EXPECT_EQ(normal.unlockLevelFailCount, 0);
    EXPECT_EQ(normal.currentLevel, 0);
}

// Questions that only read progress leave every record clean, so the next save point writes nothing.
TEST_F(PlayerTest, ReadOnlyQueriesLeaveTheRecordsClean) {
    using Orvane::Strategy::Favorite::FavoriteType;
    using Orvane::Strategy::Guide::GuideType;
    auto& store = Engine::PreferenceStore::Current();
    struct Query {
        const char* name;
        std::function<void()> ask;
    };
    const Query queries[] = {
        {"IsShowSkip", [] { EXPECT_FALSE(Player().IsShowSkip(GameMode::Normal)); }},
        {"IsShowBibleSource", [] { EXPECT_TRUE(Player().IsShowBibleSource(GameMode::Normal, 0, 5)); }},
        {"IsAllLevelComplete", [] { EXPECT_FALSE(Player().IsAllLevelComplete(GameMode::Normal)); }},
        {"GetCurrentLevel", [] { EXPECT_EQ(Player().GetCurrentLevel(GameMode::Normal), 0); }},
        {"SetCurrentLevel to the same level", [] { Player().SetCurrentLevel(GameMode::Normal, 0); }},
        {"UpdateCurrentLevel at the frontier", [] { Player().UpdateCurrentLevel(GameMode::Normal); }},
        {"IsGuideComplete", [] { EXPECT_FALSE(Strategy().Guide().IsGuideComplete(GuideType::BibleTip)); }},
        {"IsFavorited", [] { EXPECT_FALSE(Strategy().Favorite().IsFavorited(FavoriteType::Favorite, 0, 1)); }},
    };
    for (const auto& query : queries) {
        SCOPED_TRACE(query.name);
        // The first use of a record writes its defaults at once; the question is the next use.
        query.ask();
        // SaveStorageData() hands changed records to the store and Save() clears the store's
        // pending state. The second ask then starts from a clean state, and a record it wrongly
        // marked as changed would reach the store at the next SaveStorageData() and show as
        // pending.
        Orvane::SystemManager::Storage()->SaveStorageData();
        ASSERT_TRUE(store.Save());
        query.ask();
        Orvane::SystemManager::Storage()->SaveStorageData();
        EXPECT_FALSE(store.HasPendingChanges());
    }
}

// A spawner in the scene, as start-up places it.
class GemSpawnerTest : public PlayFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it launches the managers and resets the scene in
        // which the spawner is placed.
        PlayFixture::SetUp();
        AddSpawner();
    }
    // Kept apart from SetUp() because Relaunch() does not put a spawner back. A test that spawns
    // gems after a relaunch has to call this again.
    void AddSpawner() {
        auto* object = Engine::GameObject::Create("GemSpawner");
        spawner = object->AddComponent<Orvane::Player::GemSpawner>();
        Engine::Application::RunFrame();
    }
    // Points to the spawner added last and is not renewed by Relaunch().
    Orvane::Player::GemSpawner* spawner = nullptr;
};

TEST_F(GemSpawnerTest, GemsCountAsEarnedAtOnceAndLandOneByOne) {
    std::vector<int> balances;
    auto sub = Player().OnGemBalanceChanged().Subscribe([&](int value) { balances.push_back(value); });
    // The arguments after the position are the value of one gem and the number of gems: 3 gems of
    // 10 and 1 gem of 5 put 35 into the cache at once, while the balance waits at 300.
    spawner->Spawn({0, 0}, 10, 3);
    spawner->Spawn({0, 0}, 5, 1);
    EXPECT_EQ(Player().GemCache(), 35);
    EXPECT_EQ(Player().GemBalance(), 300);
    EXPECT_EQ(spawner->SpawnActionCount(), 2);

    // One second of frames is enough for both spawn actions to finish.
    Engine::Application::RunFrames(Engine::Application::FramesFor(1.0));
    EXPECT_EQ(Player().GemBalance(), 335);
    EXPECT_EQ(Player().GemCache(), 0);
    EXPECT_EQ(spawner->SpawnActionCount(), 0);
    // Four gems landed, so four balance changes were raised. The test fixes the last value and
    // leaves open in which order the two spawns mix.
    EXPECT_EQ(balances.size(), 4u);
    EXPECT_EQ(balances.back(), 335);
}

TEST_F(GemSpawnerTest, GemsInFlightWhenTheAppStopsAreCreditedAtTheNextStart) {
    spawner->Spawn({0, 0}, 10, 3);
    EXPECT_EQ(Player().GemCache(), 30);
    // No frame has run since the spawn, so all 30 gems are still in the cache. The next start adds
    // them to the 300 and empties the cache, which keeps a later start from crediting them again.
    Relaunch();
    EXPECT_EQ(Player().GemBalance(), 330);
    EXPECT_EQ(Player().GemCache(), 0);
}

// Stored counts can hold anything an edited save gives them; sums stop at the largest int.
TEST_F(GemSpawnerTest, GemSumsNearTheLargestIntStopThere) {
    // The sum is 2147484000, which is 353 above the largest int, so crediting the cache at the
    // relaunch has to stop at 2147483647 instead of wrapping to a negative balance.
    Player().SetGemBalance(2147483000);
    Player().SetGemCache(1000);
    Relaunch();
    EXPECT_EQ(Player().GemBalance(), 2147483647);
    EXPECT_EQ(Player().GemCache(), 0);

    AddSpawner();
    Player().SetGemBalance(2147483640);
    // Three gems of 1000000000 are worth more than an int can hold, so the cache is capped. The
    // balance has room for just 7 more and is capped too.
    spawner->Spawn({0, 0}, 1000000000, 3);
    EXPECT_EQ(Player().GemCache(), 2147483647);
    Engine::Application::RunFrames(Engine::Application::FramesFor(1.0));
    EXPECT_EQ(Player().GemBalance(), 2147483647);
    // The three landings together are worth more than the capped cache holds, so taking their full
    // value out would leave it negative.
    EXPECT_GE(Player().GemCache(), 0);
}

TEST_F(GemSpawnerTest, NoGemsMeansNoSpawnAction) {
    // A spawn of zero gems must not register an action, since no landing would follow to finish
    // it.
    spawner->Spawn({0, 0}, 10, 0);
    EXPECT_EQ(spawner->SpawnActionCount(), 0);
    EXPECT_EQ(Player().GemCache(), 0);
}

}  // namespace
