#pragma once

#include <string>

#include "records/GameMode.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// The notification switch and the reminders scheduled when the app leaves.
class NotificationController : public GameFramework::SingletonBehaviour<NotificationController> {
public:
    // The word the reminder shows, kept in the player's level data of the current language
    // and `mode`.
    void SetHintWord(const std::string& word, Game::GameMode mode);
    std::string GetHintWord(Game::GameMode mode);
    void ClearHintWord(Game::GameMode mode);

protected:
    // Local notifications fill this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane
