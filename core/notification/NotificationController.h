#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "framework/tools/DateTime.h"
#include "framework/tools/TimeSpan.h"
#include "records/GameMode.h"

namespace Orvane {

// The notification switch and the reminders scheduled when the app leaves: every time the app
// goes to the background or quits, the reminders are posted afresh (the daily reward as id 1,
// the hint of the current question as id 2, the leaderboard's news from id 3 on); coming back
// and starting cancel them all.
class NotificationController : public GameFramework::SingletonBehaviour<NotificationController> {
public:
    using EnableChanged = Engine::Event<NotificationController*, bool>;

    static constexpr int RewardId = 1;
    static constexpr int HintId = 2;
    static constexpr int FirstLeaderboardId = 3;

    // What the reminders read from the features above this layer; the system manager fills
    // them at start-up. Without them the reward counts from now and there is no leaderboard news.
    struct Sources {
        std::function<System::DateTime()> strategyTime;
        std::function<std::vector<std::pair<System::TimeSpan, std::string>>()> leaderboardNotifications;
    };
    void SetSources(Sources value) { sources = std::move(value); }

    EnableChanged& OnNotificationEnableChanged() { return GetOrCreateEvent(onNotificationEnableChanged); }

    bool NotificationEnable() const;
    // Stores the switch and raises the event; nothing when unchanged. What is scheduled
    // already stays: the switch counts at the next scheduling.
    void SetNotificationEnable(bool enable);

    // The word the reminder shows, kept in the player's level data of the current language
    // and `mode`.
    void SetHintWord(const std::string& word, Game::GameMode mode);
    std::string GetHintWord(Game::GameMode mode);
    void ClearHintWord(Game::GameMode mode);

    // Cancels every reminder, then, with notifications on, posts the reward, hint and
    // leaderboard reminders.
    void InitNotification();

protected:
    void OnInitialize() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Sources sources;
    std::unique_ptr<EnableChanged> onNotificationEnableChanged;
};

}  // namespace Orvane
