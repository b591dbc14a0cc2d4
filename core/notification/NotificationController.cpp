#include "core/notification/NotificationController.h"

#include "app/SystemManager.h"
#include "core/player/PlayerManager.h"

namespace Orvane {

void NotificationController::SetHintWord(const std::string& word, Game::GameMode mode) {
    if (auto* player = SystemManager::Player()) player->GetLevelData(mode).hintWord = word;
}

std::string NotificationController::GetHintWord(Game::GameMode mode) {
    auto* player = SystemManager::Player();
    return player ? player->GetLevelData(mode).hintWord : std::string();
}

void NotificationController::ClearHintWord(Game::GameMode mode) { SetHintWord({}, mode); }

// The system manager's accessor lives with the controller: app/ sits below core/.
NotificationController* SystemManager::Notification() { return NotificationController::Instance(); }

}  // namespace Orvane
