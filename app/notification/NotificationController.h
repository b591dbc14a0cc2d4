#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "records/GameMode.h"
#include "framework/behaviour/SingletonBehaviour.h"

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
    std::unique_ptr<EnableChanged> onNotificationEnableChanged;
};

}  // namespace Orvane
