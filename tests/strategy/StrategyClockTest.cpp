/*
 * Checks the strategy clock, which turns device time into events telling which calendar units have
 * changed. Most tests drive a lone manager over a storage fixture: they set the device or the
 * strategy time, ask for an update and inspect the recorded events. An update announces a move in
 * leaderboard time first and in local time second, and the new time is stored, so that a later
 * launch can compare with it. The leave time has its own event and its own stored value. The last
 * test lets the frames of a running game do the same work.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "app/StorageFixture.h"
#include "framework/ClockScope.h"
#include "framework/tools/DateTime.h"
#include "strategy/StrategyManager.h"

namespace {
using Orvane::Strategy::StrategyManager;
using System::DateTime;
using System::DateTimeKind;

DateTime Local(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

// A strategy manager over a fresh store, on a device two hours east of UTC, recording what
// its three events deliver.
class StrategyClockTest : public OrvaneTest::StorageFixture {
protected:
    // Holds a copy of the data, so it can be examined after the callback has returned.
    struct Received {
        std::string event;
        StrategyManager::TimeChangedData data;
    };

    void SetUp() override {
        StorageFixture::SetUp();
        // The device time is set before the manager exists, and Make subscribes before anything is
        // initialised, so the launch events are recorded too.
        SetDevice(Local(2026, 12, 19, 10, 0, 0));
        Make();
    }
    void TearDown() override {
        // The manager goes before the storage, whose user data holds its times.
        strategy.reset();
        StorageFixture::TearDown();
    }

    // A new strategy manager, as at a launch; not yet initialised.
    void Make() {
        // The old subscriptions are dropped while the manager they belong to still exists. What
        // was received stays, so a test that calls this again clears the record itself.
        subscriptions.clear();
        strategy = std::make_unique<StrategyManager>();
        Record("Leaderboard", strategy->OnLeaderboardTimeChanged());
        Record("Time", strategy->OnTimeChanged());
        Record("Leave", strategy->OnLeaveTimeChanged());
    }
    void Record(const char* name, StrategyManager::TimeChangedEvent& event) {
        subscriptions.push_back(event.Subscribe([this, name](const StrategyManager::TimeChangedData& data) {
            received.push_back({name, data});
        }));
    }
    // Ticks are 100 nanoseconds, so dividing by 10 gives the microseconds the clock scope takes.
    // The value is the local reading, not UTC.
    void SetDevice(const DateTime& local) { clock.SetLocal((local.Ticks() - DateTime::UnixEpochTicks) / 10); }
    static void Advance(double seconds) { Engine::DeviceClock::Advance(static_cast<std::int64_t>(seconds * 1e6)); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& each : received) names.push_back(each.event);
        return names;
    }
    // Searches from the newest event backwards. The reference points into the record, so it is
    // valid only until the record is cleared or grows. With no match the test fails but goes on,
    // using a static default so that the reference stays usable.
    const StrategyManager::TimeChangedData& Last(const std::string& event) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->event == event) return it->data;
        static const StrategyManager::TimeChangedData none;
        ADD_FAILURE() << "no " << event << " event";
        return none;
    }
    // Leaves out the launch flag, which is not a calendar change.
    static bool AllFlags(const StrategyManager::TimeChangedData& data) {
        return data.isMinuteChanged && data.isDayChanged && data.isWeekChanged && data.isMonthChanged;
    }

    OrvaneTest::ClockScope clock{2 * 3600};
    std::unique_ptr<StrategyManager> strategy;
    std::vector<StrategyManager::TimeChangedEvent::Subscription> subscriptions;
    std::vector<Received> received;
};

TEST_F(StrategyClockTest, FirstLaunchAnnouncesEveryFlagOnceThenFollowsTheSecond) {
    strategy->UpdateStrategyTime();
    EXPECT_TRUE(received.empty()) << "the clock stands still until initialised";

    strategy->Initialize();
    EXPECT_TRUE(strategy->Initialized());
    EXPECT_TRUE(received.empty());
    // With nothing stored, the clock starts at the minimum value, so the first update differs from
    // it in every unit.
    EXPECT_EQ(strategy->StrategyTime(), DateTime::MinValue);

    strategy->UpdateStrategyTime();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Leaderboard", "Time"}));
    const auto& board = received[0].data;
    const auto& local = received[1].data;
    // 10:00 at UTC+2 is 08:00 UTC, 01:00 in leaderboard time.
    EXPECT_EQ(board.time, DateTime(2026, 12, 19, 1, 0, 0));
    EXPECT_EQ(local.time, Local(2026, 12, 19, 10, 0, 0));
    EXPECT_TRUE(board.isLaunch && local.isLaunch);
    EXPECT_TRUE(AllFlags(board) && AllFlags(local));
    EXPECT_EQ(storage->UserData().Strategy().StrategyTime(), Local(2026, 12, 19, 10, 0, 0));

    received.clear();
    // 0.4 seconds stay within 10:00:00; the 0.6 added later complete the second and bring the next
    // pair of events.
    Advance(0.4);
    strategy->UpdateStrategyTime();
    EXPECT_TRUE(received.empty()) << "the same second";

    Advance(0.6);
    strategy->UpdateStrategyTime();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Leaderboard", "Time"}));
    EXPECT_FALSE(Last("Time").isLaunch);
    EXPECT_FALSE(Last("Time").isMinuteChanged);
    EXPECT_EQ(strategy->StrategyTime(), Local(2026, 12, 19, 10, 0, 1));
}

// Moves between two local times through the property, as a frame would.
TEST_F(StrategyClockTest, ChangeFlagsCompareCalendarFieldsWithSundayWeeks) {
    struct Case {
        const char* name;
        DateTime from, to;
        bool minute, day, week, month;
    } const cases[] = {
        {"Saturday 23:59:59 to Sunday 00:00", Local(2026, 12, 19, 23, 59, 59), Local(2026, 12, 20, 0, 0, 0), true, true, true, false},
        {"Saturday to Sunday across a month", Local(2026, 10, 31, 23, 59, 59), Local(2026, 11, 1, 0, 0, 0), true, true, true, true},
        {"seven days apart, same weekday", Local(2026, 12, 16, 12, 0, 0), Local(2026, 12, 23, 12, 0, 0), true, true, true, false},
        {"Monday then the Sunday six days on", Local(2026, 12, 14, 12, 0, 0), Local(2026, 12, 20, 12, 0, 0), true, true, true, false},
        {"Tuesday then Thursday", Local(2026, 12, 15, 12, 0, 0), Local(2026, 12, 17, 12, 0, 0), true, true, false, false},
        {"a day back, Sunday to Saturday", Local(2026, 12, 20, 8, 0, 0), Local(2026, 12, 19, 8, 0, 0), true, true, true, false},
        {"seconds within a minute", Local(2026, 12, 15, 12, 0, 1), Local(2026, 12, 15, 12, 0, 30), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the clock to the starting time; the events of this move are cleared so that only
        // the step under test is judged.
        strategy->SetStrategyTime(c.from);
        received.clear();
        strategy->SetStrategyTime(c.to);
        const auto& data = Last("Time");
        EXPECT_EQ(data.time, c.to);
        EXPECT_FALSE(data.isLaunch);
        EXPECT_EQ(data.isMinuteChanged, c.minute);
        EXPECT_EQ(data.isDayChanged, c.day);
        EXPECT_EQ(data.isWeekChanged, c.week);
        EXPECT_EQ(data.isMonthChanged, c.month);
        EXPECT_EQ(strategy->StrategyTime(), c.to);
    }

    // At UTC+2 local midnight is 15:00 of the day before in leaderboard time: no new day there.
    strategy->SetStrategyTime(Local(2026, 12, 19, 23, 59, 59));
    received.clear();
    strategy->SetStrategyTime(Local(2026, 12, 20, 0, 0, 0));
    EXPECT_EQ(Last("Leaderboard").time, DateTime(2026, 12, 19, 15, 0, 0));
    EXPECT_FALSE(Last("Leaderboard").isDayChanged);
    EXPECT_TRUE(Last("Time").isDayChanged);
}

TEST_F(StrategyClockTest, LeaderboardWeekStartsSundaySevenUtc) {
    // Replaces the fixture's two-hour offset, so local time equals UTC. Leaderboard time is seven
    // hours behind: 06:59:59 is still Saturday 23:59:59 there, and one second later its Sunday
    // begins, while the local day stays the same.
    Engine::DeviceClock::SetFixedUtcOffset(0);
    strategy->SetStrategyTime(Local(2026, 12, 20, 6, 59, 59));
    received.clear();
    strategy->SetStrategyTime(Local(2026, 12, 20, 7, 0, 0));
    EXPECT_EQ(Last("Leaderboard").time, DateTime(2026, 12, 20, 0, 0, 0));
    EXPECT_TRUE(Last("Leaderboard").isWeekChanged);
    EXPECT_FALSE(Last("Time").isDayChanged);

    // Seven hours before the minimum cannot be represented, so the minimum maps to itself.
    EXPECT_EQ(StrategyManager::GetLeaderboardTime(DateTime::MinValue), DateTime::MinValue);
}

TEST_F(StrategyClockTest, SettingTheDeviceBackADayCountsAsANewDay) {
    SetDevice(Local(2026, 12, 20, 9, 0, 0));
    strategy->Initialize();
    // Uses up the launch move, so the step back below is judged as an ordinary one.
    strategy->UpdateStrategyTime();
    received.clear();

    // Sunday the 20th to Saturday the 19th crosses the week boundary backwards, within one month.
    SetDevice(Local(2026, 12, 19, 9, 0, 0));
    strategy->UpdateStrategyTime();
    const auto& data = Last("Time");
    EXPECT_EQ(data.time, Local(2026, 12, 19, 9, 0, 0));
    EXPECT_FALSE(data.isLaunch);
    EXPECT_TRUE(data.isDayChanged);
    EXPECT_TRUE(data.isWeekChanged);
    EXPECT_FALSE(data.isMonthChanged);
}

TEST_F(StrategyClockTest, NextLaunchComparesWithTheStoredClock) {
    SetDevice(Local(2026, 12, 19, 22, 0, 0));
    strategy->Initialize();
    strategy->UpdateStrategyTime();
    storage->SaveStorageData();
    Restart();

    SetDevice(Local(2026, 12, 20, 7, 0, 0));
    // Comes after the restart, so the new manager starts from the reloaded user data.
    Make();
    received.clear();
    strategy->Initialize();
    // Initialising restores the stored 22:00 and not the device's 07:00. The update after it
    // therefore sees Saturday become Sunday, and the month flag stays false, unlike on a first
    // launch.
    EXPECT_EQ(strategy->StrategyTime(), Local(2026, 12, 19, 22, 0, 0));
    strategy->UpdateStrategyTime();
    const auto& data = Last("Time");
    EXPECT_TRUE(data.isLaunch);
    EXPECT_TRUE(data.isDayChanged);
    EXPECT_TRUE(data.isWeekChanged);
    EXPECT_FALSE(data.isMonthChanged);
}

TEST_F(StrategyClockTest, LeaveTimeIsStoredOncePerSecondAndReportsTheStrategyTime) {
    strategy->Initialize();
    strategy->UpdateStrategyTime();
    received.clear();

    // The device reads 10:01:30 while the strategy clock stays at 10:00:00. The event carries the
    // strategy time, but the device time is what gets stored.
    Advance(90);  // the clock has not moved yet
    strategy->UpdateLeaveTime();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Leave"}));
    EXPECT_EQ(Last("Leave").time, Local(2026, 12, 19, 10, 0, 0));
    EXPECT_FALSE(Last("Leave").isLaunch);
    EXPECT_TRUE(AllFlags(Last("Leave"))) << "compared with a leave time never stored";
    EXPECT_EQ(storage->UserData().Strategy().LeaveTime(), Local(2026, 12, 19, 10, 1, 30));

    received.clear();
    strategy->UpdateLeaveTime();
    EXPECT_TRUE(received.empty()) << "the same second";

    // 10:01:35 is compared with the stored leave time of 10:01:30, so the minute is unchanged;
    // against the strategy time of 10:00:00 it would have differed.
    Advance(5);
    strategy->UpdateLeaveTime();
    EXPECT_FALSE(Last("Leave").isMinuteChanged);
    EXPECT_EQ(storage->UserData().Strategy().LeaveTime(), Local(2026, 12, 19, 10, 1, 35));
}

}  // namespace

namespace {

// The clock inside a running game: the main controller moves it every frame and the quit
// save point stores the leave time.
class StrategyClockGameTest : public OrvaneTest::GameFixture {
protected:
    OrvaneTest::ClockScope clock{0};
};

TEST_F(StrategyClockGameTest, FramesMoveTheClockAcrossSaturdayMidnight) {
    // Half a second before midnight leaves room on both sides: the launch frames stay on the 19th,
    // and one further second crosses a single second boundary and ends near 00:00:00.5.
    clock.SetLocal((Local(2026, 12, 19, 23, 59, 59).Ticks() - DateTime::UnixEpochTicks) / 10 + 500000);
    Launch();
    auto& strategy = *Orvane::SystemManager::Strategy();
    ASSERT_TRUE(strategy.Initialized());
    Engine::Application::RunFrame();
    EXPECT_EQ(strategy.StrategyTime().Day(), 19) << "the launch move";

    std::vector<StrategyManager::TimeChangedData> moves;
    // Subscribed after the launch move, so that move is not counted.
    auto subscription = strategy.OnTimeChanged().Subscribe([&](const StrategyManager::TimeChangedData& data) { moves.push_back(data); });
    Engine::Application::RunFrames(Engine::Application::FramesFor(1.0));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FALSE(moves[0].isLaunch);
    EXPECT_TRUE(moves[0].isDayChanged && moves[0].isWeekChanged);
    EXPECT_FALSE(moves[0].isMonthChanged);
    EXPECT_EQ(moves[0].time.DayOfWeek(), System::DayOfWeek::Sunday);

    // Ends the recording before the game closes, since the callback writes to a local vector.
    subscription.Unsubscribe();
    Close();
    const auto stored = nlohmann::json::parse(Engine::PreferenceStore::Current().GetString("Orvane_User_Strategy", "{}"));
    // The first 19 characters hold the date and time down to the second, so a fraction or an
    // offset after them does not matter.
    EXPECT_EQ(stored["leaveTime"].get<std::string>().substr(0, 19), "2026-12-20T00:00:00");
    EXPECT_EQ(stored["strategyTime"].get<std::string>().substr(0, 19), "2026-12-20T00:00:00");
}

}  // namespace
