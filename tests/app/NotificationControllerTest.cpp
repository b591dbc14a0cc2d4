/*
 * Checks when the game schedules its local reminders, when it removes them, and at which times
 * they fall due. The tests drive a launched game through pause, resume, shutdown and relaunch,
 * then read the result from the platform layer's list of scheduled notifications. Expected delays
 * are counted from the fixed clock set in SetUp, so changing that time changes nearly every number
 * below. Id 1 is the reward, id 2 the hint, and ids 3 to 8 the leaderboard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/ClockScope.h"
#include "core/PlayFixture.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/BuildInfo.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/platform/DesktopUtility.h"
#include "framework/tools/DateTime.h"

namespace OrvaneTest {
namespace {

using GameFramework::Platform::DesktopUtility;
using Orvane::NotificationController;
using System::DateTime;

// Reminders of a launched game at 2026-12-23 20:00 (UTC) with reminder texts of its own.
class NotificationControllerTest : public PlayFixture {
protected:
    // The texts are replaced after the base SetUp, because the localization system is reached
    // through the game's SystemManager. Later checks compare messages with exactly these strings.
    void SetUp() override {
        PlayFixture::SetUp();
        GameFramework::Localization::LocalizationData texts;
        texts.SetText("Message Reward", "Your reward waits");
        texts.SetText("Message Hint", "Try \"{0}\"");
        texts.SetText("Message Leaderboard_1", "falling");
        texts.SetText("Message Leaderboard_2", "come back");
        Orvane::SystemManager::Localization()->UpdateLocalizationData(GameFramework::Localization::Language::English,
                                                                      std::move(texts));
        // A tick is 100 nanoseconds, so taking off the Unix epoch and dividing by 10 gives
        // microseconds since 1970.
        clock.SetLocal((DateTime(2026, 12, 23, 20, 0, 0).Ticks() - DateTime::UnixEpochTicks) / 10);
    }
    static NotificationController& Notification() { return *NotificationController::Instance(); }
    // Keeps the order of the schedule, so comparing with a list of ids checks the order as well.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& n : DesktopUtility::ScheduledNotifications()) ids.push_back(n.id);
        return ids;
    }

    ClockScope clock{0};
};

TEST_F(NotificationControllerTest, BackgroundPostsTheThreeKindsAndForegroundEmptiesTheSchedule) {
    Strategy().SetStrategyTime(DateTime(2026, 12, 23, 9, 30, 0));
    Notification().SetHintWord("Moses", GameMode::Normal);
    Engine::Application::SetPaused(true);

    const auto schedule = DesktopUtility::ScheduledNotifications();
    // A fatal check, because the lines below index schedule[0] to schedule[7]. Each reminder sits
    // at its id minus one.
    ASSERT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const auto& n : schedule) EXPECT_EQ(n.title, Engine::BuildInfo::ProductName);
    // The reward comes back at the strategy clock's time of day; the hint a day after it.
    EXPECT_EQ(schedule[0].message, "Your reward waits");
    // From 20:00 to 09:30 the next morning is 13.5 hours, as 09:30 today has already passed.
    EXPECT_DOUBLE_EQ(schedule[0].delaySeconds, 13.5 * 3600);
    EXPECT_EQ(schedule[0].dueAt, "2026-12-24T09:30:00Z");
    EXPECT_EQ(schedule[1].message, "Try \"Moses\"");
    // One day more than the reward: 13.5 + 24 = 37.5 hours. The hint word has replaced {0} in the
    // text.
    EXPECT_DOUBLE_EQ(schedule[1].delaySeconds, 37.5 * 3600);
    EXPECT_EQ(schedule[1].dueAt, "2026-12-25T09:30:00Z");
    // The leaderboard's news at 08:00 and 18:00 of the next three days.
    const double hours[] = {12, 22, 36, 46, 60, 70};
    // From 20:00 it is 12 hours to 08:00 and 22 to 18:00; the next two days add 24 and 48. Either
    // text is accepted, since the test does not fix which one is picked.
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(schedule[2 + i].delaySeconds, hours[i] * 3600) << i;
        EXPECT_TRUE(schedule[2 + i].message == "falling" || schedule[2 + i].message == "come back");
    }
    EXPECT_EQ(schedule[2].dueAt, "2026-12-24T08:00:00Z");

    Engine::Application::SetPaused(false);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(NotificationControllerTest, TheRewardComesAtTheFirstWholeDayStepFromTheStrategyClockNotBeforeNow) {
    // In the second case three whole days lead from 20 December 21:00 to 23 December 21:00, one
    // hour from now. The third shows that a time equal to now is not pushed on by a day.
    const struct {
        DateTime strategyTime;
        double hours;
    } cases[] = {
        {DateTime(2026, 12, 23, 9, 30, 0), 13.5},
        {DateTime(2026, 12, 20, 21, 0, 0), 1},  // days behind: whole days forward
        {DateTime(2026, 12, 23, 20, 0, 0), 0},  // now itself
        {DateTime(2026, 12, 23, 22, 0, 0), 2},  // ahead: as it is
    };
    for (const auto& c : cases) {
        Strategy().SetStrategyTime(c.strategyTime);
        Notification().InitNotification();
        // Nothing is cleared between the cases, so the reward of an earlier case must not stay at
        // the front when InitNotification runs again.
        const auto schedule = DesktopUtility::ScheduledNotifications();
        ASSERT_FALSE(schedule.empty());
        EXPECT_DOUBLE_EQ(schedule[0].delaySeconds, c.hours * 3600) << c.strategyTime.ToRoundTripString();
    }
}

TEST_F(NotificationControllerTest, WithoutAHintWordIdTwoStaysFreeAndOffSchedulesNothing) {
    Engine::Application::SetPaused(true);
    // The leaderboard reminders keep ids 3 to 8 and do not move up into the gap.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8}));

    // The switch counts at the next scheduling: what is scheduled stays.
    std::vector<bool> raised;
    auto subscription = Notification().OnNotificationEnableChanged().Subscribe([&](NotificationController* sender, bool on) {
        EXPECT_EQ(sender, &Notification());
        raised.push_back(on);
    });
    Notification().SetNotificationEnable(false);
    Notification().SetNotificationEnable(false);
    // Two calls with the same value raise one event, so subscribers hear of changes only.
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_FALSE(Player().GetLevelData(GameMode::Normal).hintWord.size());
    EXPECT_EQ(Ids().size(), 7u);
    EXPECT_FALSE(Orvane::SystemManager::Storage()->UserData().Settings().NotificationEnable());

    Engine::Application::SetPaused(false);
    // With a hint word set, all three kinds could be posted, so the empty list below is due to the
    // switch alone.
    Notification().SetHintWord("Moses", GameMode::Normal);
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(NotificationControllerTest, QuittingSchedulesAndTheNextStartCancels) {
    // Leaves reminders behind for the next start to cancel.
    Engine::Application::SetPaused(true);
    ASSERT_FALSE(Ids().empty());
    Relaunch();
    EXPECT_TRUE(Ids().empty()) << "start-up cancels what the last run left";
    // Shutdown comes without a pause before it, so quitting has to schedule by itself.
    Engine::Application::Shutdown();
    EXPECT_EQ(Ids().front(), 1) << "quitting schedules";
}

}  // namespace
}  // namespace OrvaneTest
