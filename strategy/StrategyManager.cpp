/*
 * Advances a saved clock and turns its moves into events that tell listeners which time boundaries
 * were crossed. Initialize loads the stored time, and until it has run UpdateStrategyTime does
 * nothing. A move saves the new time first and then raises the leaderboard event and the main
 * event. The launch flag is shared by these events and drops after the first move.
 */
#include "strategy/StrategyManager.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "framework/tools/DateTimeExtension.h"
#include "strategy/ads/AdsController.h"

namespace Orvane::Strategy {
using FrameworkTools::DateTimeExtension;
using System::DateTime;

namespace {

Storage::StorageDatas::UserDatas::StrategyData& Data() { return SystemManager::Storage()->UserData().Strategy(); }

}  // namespace

void StrategyManager::Initialize() {
    if (initialized) return;
    // The stored time is the starting point for the first move, so if it dates from yesterday that
    // move reports a day change. It is set before the managers start, so they can already read it.
    strategyTime = Data().StrategyTime();
    guideManager.Initialize();
    winningStreakManager.Initialize();
    dailyRewardManager.Initialize();
    dailyChallengeManager.Initialize();
    dailyTaskManager.Initialize();
    leaderboardManager.Initialize();
    bibleQuotesManager.Initialize();
    themeManager.Initialize();
    favoriteManager.Initialize();
    initialized = true;
}

void StrategyManager::InitializeContrast() {
    contrastManager.Initialize();
    // Interstitials keep their interval: a player never sees two within 30 s.
    if (auto* ads = SystemManager::Ads()) ads->SetIsIgnoreAdInterval(false);
}

void StrategyManager::UpdateStrategyTime() {
    if (!initialized) return;
    DateTime now = DateTime::Now();
    if (!DateTimeExtension::DiffSecond(strategyTime, now)) return;
    MoveStrategyTime(now);
}

void StrategyManager::MoveStrategyTime(const DateTime& time) {
    // The old time and its leaderboard form are copied now, because the assignment below
    // overwrites the clock they are compared with.
    DateTime old = strategyTime;
    DateTime oldBoard = GetLeaderboardTime(old);
    strategyTime = time;
    DateTime newBoard = GetLeaderboardTime(time);
    Data().SetStrategyTime(time);
    if (DateTimeExtension::DiffSecond(oldBoard, newBoard))
        onLeaderboardTimeChanged.Raise(GetTimeChangedData(newBoard, isLaunch, oldBoard, newBoard));
    // Both events of the first move carry the launch flag, as it is cleared only after this line.
    if (DateTimeExtension::DiffSecond(old, time)) onTimeChanged.Raise(GetTimeChangedData(time, isLaunch, old, time));
    isLaunch = false;
}

void StrategyManager::UpdateLeaveTime() {
    DateTime now = DateTime::Now();
    DateTime previous = Data().LeaveTime();
    // A pause followed by a quit within the same second raises one event, not two.
    if (!DateTimeExtension::DiffSecond(previous, now)) return;
    Data().SetLeaveTime(now);
    onLeaveTimeChanged.Raise(GetTimeChangedData(strategyTime, isLaunch, previous, now));
}

DateTime StrategyManager::GetLeaderboardTime(const DateTime& time) {
    // Seven hours before the minimum would lie outside the range of valid times.
    if (time == DateTime::MinValue) return time;
    // For example, 06:30 UTC becomes 23:30 of the previous day, so the leaderboard day turns at
    // 07:00 UTC.
    return time.ToUniversalTime().AddHours(-7);
}

StrategyManager::TimeChangedData StrategyManager::GetTimeChangedData(const DateTime& time, bool isLaunch,
                                                                     const DateTime& oldTime, const DateTime& newTime) {
    TimeChangedData data;
    data.time = time;
    data.isLaunch = isLaunch;
    // The flags compare the two times passed in, not `time`: a leave event reports the strategy
    // time but compares the previous and current leave times.
    data.isMinuteChanged = DateTimeExtension::DiffMinute(oldTime, newTime);
    data.isDayChanged = DateTimeExtension::DiffDays(oldTime, newTime);
    data.isWeekChanged = DateTimeExtension::DiffWeek(oldTime, newTime);
    data.isMonthChanged = DateTimeExtension::DiffMonth(oldTime, newTime);
    return data;
}

}  // namespace Orvane::Strategy
