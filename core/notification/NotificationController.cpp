/*
 * Schedules the app's local reminders and keeps the switch and hint word behind them. Leaving the
 * app, by pause or quit, leads to InitNotification, which cancels everything and posts a new set;
 * starting up and coming back only cancel. The switch lives in the settings record and the hint
 * word in the player's level data, so the controller itself holds just its sources and its event.
 */
#include "core/notification/NotificationController.h"

#include <cstdint>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/player/PlayerManager.h"
#include "engine/BuildInfo.h"
#include "framework/localization/Format.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/platform/PlatformUtility.h"
#include "records/SettingsData.h"

namespace Orvane {
namespace {

using GameFramework::Platform::PlatformUtility;
using System::DateTime;
using System::TimeSpan;

// A missing localization system or an unknown key gives an empty string, so callers must be ready
// for empty text.
std::string LocalizedText(const std::string& key) {
    std::string text;
    const auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    if (!localization || !localization->TryGetText(key, text)) return {};
    return text;
}

// From now to the first moment, a whole number of days from `time`, that is not earlier than now.
TimeSpan UntilSameTimeOfDay(const DateTime& time, const DateTime& now) {
    // Rounds the elapsed time up to whole days. If `time` was 30 hours ago, days is 2 and the
    // result is 48 - 30 = 18 hours. Exactly 24 hours ago gives zero, and a `time` still ahead
    // keeps days at 0, so the result is the plain distance to it.
    constexpr std::int64_t day = TimeSpan::TicksPerDay;
    const std::int64_t behind = (now - time).Ticks();
    const std::int64_t days = behind > 0 ? (behind + day - 1) / day : 0;
    return time.AddTicks(days * day) - now;
}

}  // namespace

bool NotificationController::NotificationEnable() const {
    auto* storage = SystemManager::Storage();
    // Without storage the switch reads as on.
    return storage ? storage->UserData().Settings().NotificationEnable() : true;
}

void NotificationController::SetNotificationEnable(bool enable) {
    if (NotificationEnable() == enable) return;
    if (auto* storage = SystemManager::Storage()) storage->UserData().Settings().SetNotificationEnable(enable);
    OnNotificationEnableChanged().Raise(this, enable);
}

void NotificationController::SetHintWord(const std::string& word, Game::GameMode mode) {
    if (auto* player = SystemManager::Player()) player->GetLevelData(mode).hintWord = word;
}

std::string NotificationController::GetHintWord(Game::GameMode mode) {
    auto* player = SystemManager::Player();
    // Reads through the view, so that asking for a word does not create level data; SetHintWord
    // goes through GetLevelData, which does.
    return player ? player->ViewLevelData(mode).hintWord : std::string();
}

void NotificationController::ClearHintWord(Game::GameMode mode) { SetHintWord({}, mode); }

void NotificationController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    PlatformUtility::ClearNotification();
}

void NotificationController::OnApplicationPause(bool paused) {
    // Pause and quit can matter only after initialisation; before it nothing is posted or
    // cancelled here.
    if (!IsInitialize()) return;
    if (paused)
        InitNotification();
    else
        PlatformUtility::ClearNotification();
}

void NotificationController::OnApplicationQuit() {
    if (IsInitialize()) InitNotification();
}

void NotificationController::InitNotification() {
    // Cancelling comes before the switch is checked, so with notifications off the earlier
    // reminders are still removed.
    PlatformUtility::ClearNotification();
    if (!NotificationEnable()) return;
    const std::string title = Engine::BuildInfo::ProductName;
    const DateTime now = DateTime::Now();
    const TimeSpan rewardDelay = UntilSameTimeOfDay(sources.strategyTime ? sources.strategyTime() : now, now);
    PlatformUtility::SendNotification(RewardId, rewardDelay, title, LocalizedText("Message Reward"));

    // The hint goes out one day after the reward reminder, and only when a word is stored.
    if (const std::string word = GetHintWord(Game::GameMode::Normal); !word.empty()) {
        const std::string text = LocalizedText("Message Hint");
        const std::string values[] = {word};
        const std::string message =
            text.empty() ? std::string() : GameFramework::Localization::Format(text, values, Localization::CurrentLanguage());
        PlatformUtility::SendNotification(HintId, rewardDelay + TimeSpan::FromDays(1), title, message);
    }

    if (!sources.leaderboardNotifications) return;
    // Ids follow the order of the list, from 3 upwards, so they do not meet the reward's 1 or the
    // hint's 2.
    int id = FirstLeaderboardId;
    for (const auto& [delay, text] : sources.leaderboardNotifications())
        PlatformUtility::SendNotification(id++, delay, title, text);
}

// The system manager's accessor lives with the controller: app/ sits below core/.
NotificationController* SystemManager::Notification() { return NotificationController::Instance(); }

}  // namespace Orvane
