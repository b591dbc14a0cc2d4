// The leaderboard manager: sign-in and reports through the local service, score loading,
// the rank reward, the absence refresh and the weekly reset.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../core/PlayFixture.h"
#include "../framework/ClockScope.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "framework/localization/LocalizationData.h"
#include "engine/WorkerPool.h"
#include "services/leaderboard/LocalBoardService.h"
#include "records/LeaderboardData.h"
#include "strategy/leaderboard/LeaderboardManager.h"
#include "strategy/leaderboard/fake-score/FakeScoreUpdater.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

namespace OrvaneTest {
namespace {

using Orvane::OnlineBoard::LocalBoardService;
using Orvane::OnlineBoard::SignInStatus;
using Orvane::Strategy::Leaderboard::LeaderboardManager;
using Orvane::Strategy::Leaderboard::ScoreInfo;
using Orvane::Strategy::Leaderboard::ScoreList;
using namespace Orvane::Strategy::Leaderboard::FakeScore;
using Language = GameFramework::Localization::Language;

// The fixture has its own manager over a private board file, apart from the one reached through
// Strategy(). Data() is the user data behind the app's storage, so the tests can see there what
// either manager recorded.
class LeaderboardManagerTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The process id and the test name keep test processes that run side by side from sharing
        // a board file.
        boardFile = std::filesystem::temp_directory_path() /
                    ("orvane-board-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::filesystem::remove(boardFile);
        sink = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        // The manager takes ownership of the service, and a new pair over the same file behaves
        // like a later start of the app.
        manager = std::make_unique<LeaderboardManager>(std::make_unique<LocalBoardService>(boardFile.string()));
    }
    void TearDown() override {
        // Outstanding answers have to run while the manager still exists. The chosen sign-in
        // outcome is shared by all services, so it is cleared for the next test, and the sink is
        // restored because it captures this fixture.
        Settle();
        manager.reset();
        LocalBoardService::SetSignInOutcome(std::nullopt);
        Engine::Log::SetSink(sink);
        std::filesystem::remove(boardFile);
        PlayFixture::TearDown();
    }

    // Lets the service's worker jobs finish and their answers run on the main thread.
    static void Settle() {
        // An answer run on the main thread may start another worker job, so one round is not
        // enough. Each round finishes the jobs first and then delivers their answers.
        for (int i = 0; i < 4; ++i) {
            Engine::WorkerPool::WaitIdle();
            Engine::MainThread::Drain();
        }
    }
    bool Line(const std::string& text) const {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    }
    static Orvane::Storage::StorageDatas::UserDatas::LeaderboardData& Data() {
        return Orvane::SystemManager::Storage()->UserData().Leaderboard();
    }
    // Leaves the outcome set to Success, so a manager created later in the same test can sign in
    // as well. A failed ASSERT in here returns to the test without stopping it.
    void SignIn() {
        LocalBoardService::SetSignInOutcome(SignInStatus::Success);
        manager->Authenticate();
        Settle();
        ASSERT_TRUE(manager->IsAuthenticated());
    }

    std::filesystem::path boardFile;
    std::vector<std::string> lines;
    Engine::Log::Sink sink;
    std::unique_ptr<LeaderboardManager> manager;
};

TEST_F(LeaderboardManagerTest, SignInOutcomeFollowsTheSetting) {
    struct Case {
        const char* setting;  // the environment setting, or none when the test chooses
        std::optional<SignInStatus> chosen;
        bool signedIn;
        const char* toast;
        const char* error;
    };
    // The first three cases choose the outcome in code. The others leave it unset, so that the
    // service takes it from the environment setting.
    const Case cases[] = {
        {nullptr, SignInStatus::Success, true, nullptr, nullptr},
        {nullptr, SignInStatus::NetworkError, false, "Toast: Network Error", "GooglePlayGames: NetworkError"},
        {nullptr, SignInStatus::InternalError, false, "Toast: Login exception", "GooglePlayGames: InternalError"},
        {"network", std::nullopt, false, "Toast: Network Error", "GooglePlayGames: NetworkError"},
        {"error", std::nullopt, false, "Toast: Login exception", "GooglePlayGames: InternalError"},
        {"success", std::nullopt, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : std::string(Orvane::OnlineBoard::ToString(*c.chosen)));
        // A new manager is needed for each case, since the one from a successful case would
        // already be signed in.
        manager = std::make_unique<LeaderboardManager>(std::make_unique<LocalBoardService>(boardFile.string()));
        // Reset so that a true value afterwards can come only from this case's sign-in.
        Data().SetAutoAuthenticate(false);
        lines.clear();
        if (c.setting) ::setenv("ORVANE_BOARD_SIGNIN", c.setting, 1);
        LocalBoardService::SetSignInOutcome(c.chosen);
        int successes = 0;
        // The callback is for success only; a failure shows up in the toast and the error line.
        manager->Authenticate([&] { ++successes; });
        EXPECT_FALSE(manager->IsAuthenticated()) << "the answer comes later, through the main thread";
        Settle();
        ::unsetenv("ORVANE_BOARD_SIGNIN");
        EXPECT_EQ(manager->IsAuthenticated(), c.signedIn);
        EXPECT_EQ(Data().AutoAuthenticate(), c.signedIn);
        EXPECT_EQ(successes, c.signedIn ? 1 : 0);
        if (c.toast) {
            EXPECT_TRUE(Line(c.toast));
        }
        if (c.error) {
            EXPECT_TRUE(Line(c.error));
        }
    }
}

TEST_F(LeaderboardManagerTest, StartUpSignsInAgainAfterAFirstSignIn) {
    SignIn();
    // The first sign-in has recorded that later starts should sign in by themselves. The new
    // manager begins signed out and has only Initialize to get there.
    manager = std::make_unique<LeaderboardManager>(std::make_unique<LocalBoardService>(boardFile.string()));
    manager->Initialize();
    Settle();
    EXPECT_TRUE(manager->IsAuthenticated());
}

TEST_F(LeaderboardManagerTest, WinningStreakReportsEachCountAndZeroAfterAFailure) {
    manager->AddWinningStreak();  // signed out: counted, not reported
    Settle();
    EXPECT_FALSE(Line("Report winning streak succeeded, score: 1"));
    SignIn();  // the sign-in reports the current counts
    EXPECT_TRUE(Line("Report winning streak succeeded, score: 1"));
    lines.clear();
    for (int i = 0; i < 2; ++i) {
        manager->AddWinningStreak();
        // Settling after each count lets its report finish before the next one starts, which gives
        // the list below a fixed order.
        Settle();
    }
    manager->ResetWinningStreak();
    Settle();
    std::vector<std::string> reports;
    // A search limited to position 0 matches only lines that begin with this text.
    for (const auto& line : lines)
        if (line.rfind("Report winning streak", 0) == 0) reports.push_back(line);
    EXPECT_EQ(reports, (std::vector<std::string>{"Report winning streak succeeded, score: 2",
                                                 "Report winning streak succeeded, score: 3",
                                                 "Report winning streak succeeded, score: 0"}));
    // The service keeps the best of the day.
    std::optional<Orvane::OnlineBoard::Score> player;
    // The last report was 0, but the service keeps the day's best, so the player's own score for
    // today is 3.
    manager->LoadScores(manager->GetWinningStreakBoardId(), ScoreList::TimeScope::Today,
                        [&](const auto& own, const auto&) { player = own; });
    Settle();
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->value, 3);

    // The change of day empties the counts themselves and does not leave entries of 0 behind.
    manager->LeaderboardDayChanged();
    EXPECT_TRUE(Data().TodayWinningStreakCount().empty());
    EXPECT_TRUE(Data().TodayLevelPassedCount().empty());
}

TEST_F(LeaderboardManagerTest, EmptyBoardIdentifierFailsReportsAndLoads) {
    // Korean has no board for passed levels, which is expressed as an empty identifier. A load
    // with it must end in the failure callback instead of leaving the caller waiting.
    EXPECT_EQ(LeaderboardManager::GetLevelPassedBoardId(Language::Korean), "");
    EXPECT_EQ(LeaderboardManager::GetLevelPassedBoardId(Language::Romanian).size(), 18u);
    SignIn();
    bool failed = false, called = false;
    manager->LoadScores("", ScoreList::TimeScope::AllTime, [&](const auto&, const auto&) { called = true; }, [&] { failed = true; });
    Settle();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Line("GooglePlayGames: InvalidLeaderboardId."));
}

TEST_F(LeaderboardManagerTest, OwnRowBeyondTheTopAndCentredRowsIsKeptOnce) {
    // 60 players; the signed-in player is 45th.
    nlohmann::json board = nlohmann::json::object();
    nlohmann::json players = nlohmann::json::object();
    for (int i = 0; i < 60; ++i) {
        // Index 44 has value 956 with 44 players above it, which makes the signed-in player 45th.
        const std::string id = i == 44 ? LocalBoardService::PlayerId : "p" + std::to_string(i);
        board[id] = {{"allTime", 1000 - i}};
        players[id] = "Name " + std::to_string(i);
    }
    const std::string boardId = LeaderboardManager::GetLevelPassedBoardId(Language::English);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sign-in makes the service work with it.
    std::ofstream(boardFile) << nlohmann::json{{"players", players}, {"boards", {{boardId, board}}}}.dump();
    SignIn();

    std::optional<Orvane::OnlineBoard::Score> player;
    std::vector<Orvane::OnlineBoard::Score> rows;
    manager->LoadScores(boardId, ScoreList::TimeScope::AllTime, [&](const auto& own, const auto& merged) {
        player = own;
        rows = merged;
    });
    Settle();
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->rank, 45);
    std::set<int> ranks;
    int own = 0;
    for (const auto& row : rows) {
        // The insert fails for a rank seen before, so overlapping pages that were not merged would
        // show up here.
        EXPECT_TRUE(ranks.insert(row.rank).second) << "rank " << row.rank << " twice";
        if (row.userId == LocalBoardService::PlayerId) ++own;
    }
    EXPECT_EQ(own, 1);
    // The first page has 25 rows and the centred one reaches 12 places to each side of 45, from 33
    // to 57. They don't overlap, so 50 rows remain, and the player's own row must not be added
    // again.
    EXPECT_EQ(rows.size(), 50u);  // 1..25 and 33..57
}

TEST(MergeScoresTest, FirstRowOfEachRankWins) {
    using Orvane::OnlineBoard::Score;
    // Rows are given as user id, rank and value. Rank 2 occurs in both lists, so b from the first
    // list stays and c is dropped, leaving a, b and d.
    const auto merged = LeaderboardManager::MergeScores({{{"a", 1, 9}, {"b", 2, 8}}, {{"c", 2, 7}, {"d", 3, 6}}});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[1].userId, "b");
    EXPECT_EQ(merged[2].userId, "d");
}

TEST_F(LeaderboardManagerTest, RankRewardPaysPlaceTwoOnce) {
    auto& board = Strategy().Leaderboard();
    // Fourth place earns nothing, so calling Reward anyway must leave the gems as they are.
    Data().SetPreviousWeekRank(4);
    EXPECT_FALSE(board.CheckReward());
    const int gems = Player().GemBalance(), addTime = Player().AddTimeItemCount(), hints = Player().HintItemCount(),
              answers = Player().HintAnswerItemCount();
    board.Reward();
    EXPECT_EQ(Player().GemBalance(), gems);

    Data().SetPreviousWeekRank(2);
    EXPECT_TRUE(board.CheckReward());
    board.Reward();
    // The first call sets the stored rank to 0, and that is what keeps this second call from
    // paying another 800 gems and three of each item.
    board.Reward();
    EXPECT_EQ(Player().GemBalance(), gems + 800);
    EXPECT_EQ(Player().AddTimeItemCount(), addTime + 3);
    EXPECT_EQ(Player().HintItemCount(), hints + 3);
    EXPECT_EQ(Player().HintAnswerItemCount(), answers + 3);
    EXPECT_EQ(Data().PreviousWeekRank(), 0);
}

TEST_F(LeaderboardManagerTest, AbsenceRefreshStepsEveryTwelveHoursUpToSix) {
    ClockScope clock(0);
    // The clock is set in microseconds, hence seconds times a million.
    const std::int64_t now = 1'800'000'000LL * 1'000'000;  // a fixed instant
    clock.SetLocal(now);
    struct Case {
        double hours;
        int steps;
    };
    // A step counts only when its twelve hours are complete: 35.9 hours give two steps, not three.
    // 200 hours would make sixteen, but the count stops at six.
    for (const Case c : {Case{11.9, 0}, Case{12, 1}, Case{24, 2}, Case{35.9, 2}, Case{72, 6}, Case{200, 6}}) {
        SCOPED_TRACE(c.hours);
        Engine::Random::Seed(21);
        auto& board = Strategy().Leaderboard();
        Orvane::Strategy::Rating::RatingScore score;
        score.SetBasicScore(10);
        score.SetTimeScore(10);
        board.AddRating(score);  // the player somewhere mid-board
        // Keeps a copy of the board from before the refresh, so the expected result can be worked
        // out from it separately.
        const auto before = board.LoadFakeLanguageDatas(Language::English).scoreInfos;
        // Moves the recorded leave time into the past instead of moving the clock, so the present
        // stays fixed for all cases.
        board.UpdateLeaveTime(System::DateTime::Now().AddHours(-c.hours));

        Engine::Random::Seed(33);
        board.RefreshFakeScore();
        const auto after = board.LoadFakeLanguageDatas(Language::English);

        auto expected = before;
        // The same seed as before the refresh makes both runs draw the same numbers. The boards
        // can match only if the refresh is exactly this many AutoUpdate calls in a row, with no
        // other draws in between.
        Engine::Random::Seed(33);
        for (int i = 0; i < c.steps; ++i) FakeScoreUpdater::AutoUpdate(expected);
        ASSERT_EQ(after.scoreInfos.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(after.scoreInfos[i].id, expected[i].id) << "rank " << i + 1;
            ASSERT_EQ(after.scoreInfos[i].value, expected[i].value) << "rank " << i + 1;
        }
        ScoreInfo previous;
        // The place held before the refresh is offered only when at least one step has run.
        EXPECT_EQ(board.TryGetLanguageDataPreviousRefreshInfo(previous), c.steps > 0);
    }
}

// Taken literally, the time since the minimum date would reach the limit of six steps. The minimum
// therefore has to be treated as no absence at all.
TEST_F(LeaderboardManagerTest, FirstLaunchHasNoAbsenceRefresh) {
    auto& board = Strategy().Leaderboard();
    const auto before = board.LoadFakeLanguageDatas(Language::English).scoreInfos;
    board.RefreshFakeScore();  // leave time is the minimum value
    const auto after = board.LoadFakeLanguageDatas(Language::English).scoreInfos;
    for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i].value, before[i].value);
}

TEST_F(LeaderboardManagerTest, LevelResultIsStoredInReducedFormAndSurvivesARelaunch) {
    auto& board = Strategy().Leaderboard();
    Orvane::Strategy::Rating::RatingScore score;
    score.SetBasicScore(10);
    score.SetItemScore(5);
    score.SetOneTimeScore(10);
    score.SetTimeScore(5);
    // The parts add up to 30, and the player goes from 0 to 30 points. The previous entry keeps
    // the place from before this level so that the climb can be shown.
    board.AddRating(score);
    ScoreInfo current, previous;
    ASSERT_TRUE(board.TryGetCurrentLocalUserInfo(current));
    ASSERT_TRUE(board.TryGetPreviousLocalUserInfo(previous));
    EXPECT_EQ(current.value, 30);
    EXPECT_EQ(previous.value, 0);
    EXPECT_GE(previous.rank - current.rank, 12);

    const auto& stored = Data().FakeScoreSaveData().languageDatas.at(Language::English);
    // A new player starts no lower than 998 and climbs at least 12 places, so rank 986 or better
    // leaves ten full places below. The top three and the 21 around the player are therefore all
    // there.
    EXPECT_EQ(stored.scoreInfos.size(), 3u + 21u);
    // A French board besides; then two launches, with and without the loading screen's load.
    board.LoadFakeLanguageDatas(Language::French);
    Relaunch();
    auto& again = Strategy().Leaderboard();
    // Loads the stored boards up front. After the second relaunch this call is left out, and
    // asking for the player's entry has to load the board on demand.
    again.LoadFakeScoreLanguageDatas();
    ScoreInfo reloaded;
    ASSERT_TRUE(again.TryGetCurrentLocalUserInfo(reloaded));
    EXPECT_EQ(reloaded.rank, current.rank);
    EXPECT_EQ(reloaded.value, 30);
    Relaunch();
    ScoreInfo lazily;
    ASSERT_TRUE(Strategy().Leaderboard().TryGetCurrentLocalUserInfo(lazily));
    EXPECT_EQ(lazily.value, 30);
    // Saving the English board must not drop a language that was not used in this session.
    EXPECT_TRUE(Data().FakeScoreSaveData().languageDatas.contains(Language::French));
}

TEST_F(LeaderboardManagerTest, WeeklyResetKeepsTheBestPlaceAndClearsTheBoards) {
    auto& board = Strategy().Leaderboard();
    auto infos = board.LoadFakeLanguageDatas(Language::French);
    FakeScoreUtility::GetLocalUserScoreInfo(infos.scoreInfos)->value = 100000;
    // Changing the value doesn't move the entry. The ranking has to be redone before the board is
    // handed back, or the player would keep the old rank near the bottom.
    FakeScoreUtility::UpdateRank(infos.scoreInfos);
    board.SetLanguageDatas(Language::French, infos);
    board.LoadFakeLanguageDatas(Language::English);

    const System::DateTime wednesday(2026, 12, 23, 15, 30, 0);
    board.ResetScoreInfos(wednesday);
    // The player is first in French and close to last on the new English board. The best place
    // over the languages is kept for the reward, so the result is 1.
    EXPECT_EQ(Data().PreviousWeekRank(), 1);
    EXPECT_TRUE(board.CheckReward());
    EXPECT_TRUE(Data().FakeScoreSaveData().languageDatas.empty());
    EXPECT_EQ(Data().FakeScoreSaveData().resetTime, System::DateTime(2026, 12, 27));
    // The minimum value means no recorded absence, so a new week doesn't open with drift left over
    // from the old one.
    EXPECT_EQ(Data().FakeScoreSaveData().leaveTime, System::DateTime::MinValue);
    ScoreInfo fresh;
    // The boards were cleared, so this request creates a new one with the player at 0.
    ASSERT_TRUE(board.TryGetCurrentLocalUserInfo(fresh));
    EXPECT_EQ(fresh.value, 0);

    board.ResetScoreInfos(System::DateTime(2026, 12, 27, 0, 0, 1));  // a Sunday: a full week ahead
    // The reset time is the next midnight that begins a Sunday, strictly after the current day:
    // Wednesday the 23rd leads to the 27th, and one second into the 27th already leads to 3
    // January.
    EXPECT_EQ(Data().FakeScoreSaveData().resetTime, System::DateTime(2027, 1, 3));
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

TEST_F(LeaderboardManagerTest, ReminderForecastTellsOfAFallOnlyWhenTheDriftWouldPassThePlayer) {
    GameFramework::Localization::LocalizationData texts;
    texts.SetText("Message Leaderboard_1", "falling");
    texts.SetText("Message Leaderboard_2", "come back");
    Orvane::SystemManager::Localization()->UpdateLocalizationData(Language::English, std::move(texts));
    ClockScope clock(0);
    // A tick is 100 nanoseconds, so dividing by 10 gives microseconds; subtracting the epoch gives
    // the Unix time the clock expects.
    clock.SetLocal(System::DateTime(2026, 12, 23, 20, 0, 0).Ticks() / 10 - System::DateTime::UnixEpochTicks / 10);

    auto& board = Strategy().Leaderboard();
    const auto before = board.LoadFakeLanguageDatas(Language::English).scoreInfos;
    const auto fall = board.GetNotification();
    ASSERT_EQ(fall.size(), 6u);
    // Counted from 20:00, these delays fall at 08:00 and 18:00 on each of the next three days.
    const double hours[] = {12, 22, 36, 46, 60, 70};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        EXPECT_DOUBLE_EQ(fall[i].first.TotalHours(), hours[i]);
        EXPECT_EQ(fall[i].second, "falling");
    }
    const auto after = board.LoadFakeLanguageDatas(Language::English).scoreInfos;
    // The forecast has to run its drift on a copy. If it changed the real board, merely scheduling
    // reminders would cost the player places.
    for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i].value, before[i].value) << "the board stays";

    // First by more than 150: nobody passes.
    auto infos = board.LoadFakeLanguageDatas(Language::English);
    FakeScoreUtility::GetLocalUserScoreInfo(infos.scoreInfos)->value = 1000;
    FakeScoreUtility::UpdateRank(infos.scoreInfos);
    board.SetLanguageDatas(Language::English, infos);
    for (const auto& [delay, text] : board.GetNotification()) EXPECT_EQ(text, "come back");
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

// The strategy's own manager, over the local service in a temporary data directory.
TEST_F(LeaderboardManagerTest, OnlineListLoadsRowsThenNamesFromProfiles) {
    // The data directory is global, so the old path is kept and put back at the end, before the
    // temporary one is deleted.
    const std::string previous = Engine::DataDirectory::Path();
    const auto dir = boardFile.parent_path() / (boardFile.stem().string() + "-data");
    Engine::DataDirectory::Set(dir.string());
    auto& board = Strategy().Leaderboard();
    const std::string boardId = board.GetLevelPassedBoardId();
    nlohmann::json file = {{"players", {{"p1", "Anna"}, {"p2", "Ben"}}},
                           {"boards", {{boardId, {{"p1", {{"allTime", 50}}}, {"p2", {{"allTime", 7}}}}}}}};
    std::ofstream(dir / LocalBoardService::BoardFileName) << file.dump();
    LocalBoardService::SetSignInOutcome(SignInStatus::Success);
    board.Authenticate();
    Settle();
    ASSERT_TRUE(board.IsAuthenticated());
    // Sets the count directly instead of passing twelve levels, and the report below then sends 12
    // to the service.
    Data().TodayLevelPassedCount()[Language::English] = 12;
    board.ReportLevelPassed();
    Settle();

    auto list = board.GetScoreList();
    // A coroutine needs a component to run on, and this empty one serves only that purpose.
    struct Holder : Engine::Component {};
    auto* owner = Engine::GameObject::Create("list owner")->AddComponent<Holder>();
    auto handle = owner->StartCoroutine(list->LoadScoreInfos());
    // Settling delivers the service's answers and the frame lets the coroutine continue with them.
    // The limit of 50 rounds turns a load that never finishes into a failed check instead of a
    // hanging test.
    for (int i = 0; i < 50 && Engine::Routines::IsRunning(handle); ++i) {
        Settle();
        Engine::Application::RunFrame();
    }
    EXPECT_FALSE(Engine::Routines::IsRunning(handle));
    const auto& infos = list->ScoreInfos();
    // The reported 12 lies between Anna's 50 and Ben's 7, so the player's own row comes second.
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].userName, "Anna");
    EXPECT_EQ(infos[1].id, LocalBoardService::PlayerId);
    EXPECT_EQ(infos[1].userName, "Player");
    EXPECT_EQ(infos[1].value, 12);
    EXPECT_EQ(infos[2].userName, "Ben");
    ScoreInfo own;
    ASSERT_TRUE(list->TryGetLocalUserScoreInfo(own));
    EXPECT_EQ(own.rank, 2);

    Engine::DataDirectory::Set(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

// The strategy's own manager follows the strategy clock.
TEST_F(LeaderboardManagerTest, CountsRestartAtMidnightOfUtcMinusSevenWhateverTheZone) {
    ClockScope clock(9 * 3600);  // the device is nine hours ahead of UTC
    auto& board = Strategy().Leaderboard();
    // Saturday 23:30 at UTC minus 7 is Sunday 15:30 on the device.
    Strategy().SetStrategyTime(System::DateTime(2026, 12, 27, 15, 30, 0, System::DateTimeKind::Local));
    board.AddLevelPassed();
    board.AddLevelPassed();
    EXPECT_EQ(Data().TodayLevelPassedCount()[Language::English], 2);
    // One second before the boundary, 23:59:59 at UTC minus 7, the counts must still be there,
    // although the device's own Sunday began almost sixteen hours earlier.
    Strategy().SetStrategyTime(System::DateTime(2026, 12, 27, 15, 59, 59, System::DateTimeKind::Local));
    EXPECT_EQ(Data().TodayLevelPassedCount().at(Language::English), 2);
    Strategy().SetStrategyTime(System::DateTime(2026, 12, 27, 16, 0, 0, System::DateTimeKind::Local));
    EXPECT_TRUE(Data().TodayLevelPassedCount().empty()) << "00:00 at UTC minus 7 starts a new leaderboard day";
}

TEST_F(LeaderboardManagerTest, LocalWeekChangeResetsTheBoardsAndLeavingRecordsTheStrategyTime) {
    ClockScope clock(0);
    auto& board = Strategy().Leaderboard();
    Strategy().SetStrategyTime(System::DateTime(2026, 12, 26, 23, 0, 0, System::DateTimeKind::Local));  // Saturday
    board.LoadFakeLanguageDatas(Language::English);
    // The rank is copied before the clock moves on, because the week change clears the board it
    // comes from.
    const int rank = Orvane::Strategy::Leaderboard::FakeScore::FakeScoreUtility::GetLocalUserScoreInfo(
                         board.LoadFakeLanguageDatas(Language::English).scoreInfos)->rank;
    // Only the strategy time is moved here. Going from Saturday to Sunday has to trigger the reset
    // by itself, including the record of last week's place.
    Strategy().SetStrategyTime(System::DateTime(2026, 12, 27, 0, 0, 1, System::DateTimeKind::Local));  // Sunday
    EXPECT_EQ(Data().PreviousWeekRank(), rank);
    EXPECT_TRUE(Data().FakeScoreSaveData().languageDatas.empty());
    EXPECT_EQ(Data().FakeScoreSaveData().resetTime, System::DateTime(2027, 1, 3, System::DateTimeKind::Local));

    // The clock is moved to 00:05 while the strategy time was last set to 00:00:01. The final
    // check ties the recorded leave time to the strategy's own time.
    clock.SetLocal((System::DateTime(2026, 12, 27, 0, 5, 0).Ticks() - System::DateTime::UnixEpochTicks) / 10);
    Strategy().UpdateLeaveTime();
    EXPECT_EQ(Data().FakeScoreSaveData().leaveTime, Strategy().StrategyTime());
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

TEST_F(LeaderboardManagerTest, NewLevelsPlayedMoveTheWeeklyBoardAndReplaysDoNot) {
    auto& board = Strategy().Leaderboard();
    // Starts the player's current level, so after a win the next call plays the following level
    // without naming it.
    auto start = [] { Game().StartGame(GameMode::Normal, Player().GetCurrentLevel(GameMode::Normal), 0, true); };
    start();
    // A level has three questions, so three right answers pass it.
    for (int i = 0; i < 3; ++i) Answer(true);
    ASSERT_TRUE(Strategy().Rating().LastRatingScore().has_value());
    const int total = Strategy().Rating().LastRatingScore()->TotalScore();
    ScoreInfo afterWin;
    ASSERT_TRUE(board.TryGetCurrentLocalUserInfo(afterWin));
    EXPECT_EQ(afterWin.value, total);
    // Passing a level also raises the day's count for the online board, separately from the
    // simulated weekly one.
    EXPECT_EQ(Data().TodayLevelPassedCount().at(Language::English), 1);

    start();  // level 1, lost at once: scored 0
    Answer(false);
    ScoreInfo afterLoss;
    ASSERT_TRUE(board.TryGetCurrentLocalUserInfo(afterLoss));
    EXPECT_EQ(afterLoss.value, total);
    ScoreInfo previous;
    ASSERT_TRUE(board.TryGetPreviousLocalUserInfo(previous));
    // Had the loss been ignored, the previous entry would still be the one from before the win,
    // with 0 points.
    EXPECT_EQ(previous.value, total) << "the loss was applied as a level result";

    // Moves the player's position back so that the start below plays a level already passed.
    // Neither the weekly points nor the day's count may grow from it.
    Player().SetCurrentLevel(GameMode::Normal, 0);  // a replay of level 0
    start();
    for (int i = 0; i < 3; ++i) Answer(true);
    ScoreInfo afterReplay;
    ASSERT_TRUE(board.TryGetCurrentLocalUserInfo(afterReplay));
    EXPECT_EQ(afterReplay.value, total);
    EXPECT_EQ(Data().TodayLevelPassedCount().at(Language::English), 1);
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

TEST_F(LeaderboardManagerTest, DamagedBoardFileIsSetAsideNotOverwritten) {
    // Written before the first sign-in, so the service meets the broken text when it first needs
    // the file.
    std::ofstream(boardFile) << "{not json";
    SignIn();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("is not a JSON object") != std::string::npos; }));
    std::ifstream aside(boardFile.string() + ".damaged");
    // The extra parentheses around the first argument keep the statement from being read as a
    // function declaration.
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "{not json");
    // After setting the damaged file aside, the service has to go on working with a new board and
    // accept this report.
    manager->AddLevelPassed();
    Settle();
    EXPECT_TRUE(Line("Report level passed succeeded, score: 1"));
    std::ifstream now(boardFile);
    // With exceptions turned off, a parse error gives a discarded value, so a bad file fails this
    // check instead of throwing.
    EXPECT_TRUE(nlohmann::json::parse(now, nullptr, false).is_object());
    // TearDown removes only the board file itself, so the copy set aside is deleted here.
    std::filesystem::remove(boardFile.string() + ".damaged");
}

}  // namespace
}  // namespace OrvaneTest

namespace OrvaneTest {
namespace {

TEST_F(LeaderboardManagerTest, OnlineListEndsEmptyWhenTheServiceAnswersInvalid) {
    const std::string previous = Engine::DataDirectory::Path();
    const auto dir = boardFile.parent_path() / (boardFile.stem().string() + "-data");
    Engine::DataDirectory::Set(dir.string());
    // This uses the strategy's manager, which has not signed in during this test. The list can
    // still be created; the refusal comes only once it loads.
    auto list = Strategy().Leaderboard().GetScoreList();  // signed out: the service refuses
    struct Holder : Engine::Component {};
    auto* owner = Engine::GameObject::Create("list owner")->AddComponent<Holder>();
    auto handle = owner->StartCoroutine(list->LoadScoreInfos());
    for (int i = 0; i < 50 && Engine::Routines::IsRunning(handle); ++i) {
        Settle();
        Engine::Application::RunFrame();
    }
    // The refusal must end the coroutine. A load that kept waiting for rows would still be running
    // after the 50 rounds.
    EXPECT_FALSE(Engine::Routines::IsRunning(handle));
    EXPECT_TRUE(list->ScoreInfos().empty());
    EXPECT_TRUE(Line("GooglePlayGames: NotAuthorized."));
    Engine::DataDirectory::Set(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace OrvaneTest
