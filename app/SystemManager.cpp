/*
 * Resolves the static accessors through which managers reach one another. Storage and
 * configuration come from the running system manager, or else from the objects handed in; other
 * managers come from the system manager alone, and scene singletons from their own Instance().
 * Members are filled one by one during construction, so a pointer can be null even while `current`
 * is set.
 */
#include "app/SystemManager.h"

#include "app/audio/AudioController.h"
#include "app/event/EventController.h"
#include "engine/Log.h"
#include "framework/behaviour/ApplicationController.h"

#include <cstdlib>

// The accessors only; the composition root (game/SystemManager.cpp) builds the managers.
namespace Orvane {

SystemManager* SystemManager::Current() { return current; }

Storage::StorageSystem* SystemManager::Storage() {
    // Tests the member too, so the handed-in object also serves while the system manager has not
    // built its own.
    return current && current->storageSystem ? current->storageSystem.get() : storage;
}

Configure::ConfigureManager* SystemManager::Configure() {
    return current && current->configureManager ? current->configureManager.get() : configure;
}

Localization::LocalizationSystem* SystemManager::Localization() {
    return current ? current->localizationSystem.get() : nullptr;
}

UISystemManager* SystemManager::UI() { return current ? current->uiSystemManager.get() : nullptr; }

Screens* SystemManager::Screens() { return current ? current->screens : nullptr; }

GameSystemManager* SystemManager::GameSystem() { return current ? current->gameSystemManager.get() : nullptr; }

Player::PlayerManager* SystemManager::Player() { return current ? current->playerManager.get() : nullptr; }

Strategy::StrategyManager* SystemManager::Strategy() { return current ? current->strategyManager.get() : nullptr; }

Analytics::AnalyticsManager& SystemManager::Analytics() {
    // A reference cannot express absence, so a call made too early logs the cause and ends the
    // process.
    if (!current || !current->analyticsManager) {
        Engine::Log::Error("SystemManager::Analytics() called before the system manager built it; build a SystemManager first");
        std::abort();
    }
    return *current->analyticsManager;
}

EventController* SystemManager::Event() { return EventController::Instance(); }

AudioController* SystemManager::Audio() { return AudioController::Instance(); }

GameFramework::ApplicationController* SystemManager::Application() {
    return GameFramework::ApplicationController::Instance();
}

}  // namespace Orvane
