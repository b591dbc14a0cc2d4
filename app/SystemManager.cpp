#include "app/SystemManager.h"

#include "app/GameSystemManager.h"
#include "app/MainController.h"
#include "app/UISystemManager.h"
#include "app/audio/AudioController.h"
#include "app/configure/ConfigureManager.h"
#include "app/event/EventController.h"
#include "app/localization/LocalizationSystem.h"
#include "app/notification/NotificationController.h"
#include "app/storage/StorageSystem.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "framework/behaviour/ApplicationController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "strategy/StrategyManager.h"

namespace Orvane {

using GameFramework::GameFrameworkBehaviour;

SystemManager::SystemManager() {
    current = this;
    std::optional<::Orvane::Configure::GameConfigure> gameConfigure = ::Orvane::Storage::StorageSystem::LoadGameConfigure();
    if (!gameConfigure) {
        // Without it there are no languages; the game still starts and says why.
        Engine::Log::Error("Game configuration missing or unreadable; starting with an empty configuration");
        gameConfigure.emplace();
    }
    configureManager = std::make_unique<::Orvane::Configure::ConfigureManager>(std::move(*gameConfigure));
    storageSystem = std::make_unique<::Orvane::Storage::StorageSystem>();
    localizationSystem = ::Orvane::Localization::LocalizationSystem::Create(configureManager->Config().Localization());
    uiSystemManager = std::make_unique<UISystemManager>();
    gameSystemManager = std::make_unique<GameSystemManager>();
    playerManager = std::make_unique<::Orvane::Player::PlayerManager>();
    strategyManager = std::make_unique<::Orvane::Strategy::StrategyManager>();
    analyticsManager = std::make_unique<::Orvane::Analytics::AnalyticsManager>();
}

SystemManager::~SystemManager() {
    if (current == this) current = nullptr;
}

void SystemManager::Initialize() {
    GameFrameworkBehaviour::InitializeObject(Event());
    analyticsManager->Initialize();
    storageSystem->SetLeaveTimeUpdater([] {
        if (auto* strategy = SystemManager::Strategy()) strategy->UpdateLeaveTime();
    });
    storageSystem->Initialize();
    localizationSystem->Initialize();
    playerManager->Initialize();
    strategyManager->Initialize();
    GameFrameworkBehaviour::InitializeObject(Audio());
    if (auto* notification = Notification()) {
        notification->SetSources({
            [] {
                auto* strategy = SystemManager::Strategy();
                return strategy ? strategy->StrategyTime() : System::DateTime::Now();
            },
            [] {
                auto* strategy = SystemManager::Strategy();
                return strategy ? strategy->Leaderboard().GetNotification()
                                : std::vector<std::pair<System::TimeSpan, std::string>>();
            },
        });
    }
    GameFrameworkBehaviour::InitializeObject(Notification());
    gameSystemManager->Initialize();
}

void SystemManager::AfterInitialize() {
    uiSystemManager->Initialize();
    GameFrameworkBehaviour::InitializeObject(Ads());
}

SystemManager* SystemManager::Current() { return current; }

Storage::StorageSystem* SystemManager::Storage() {
    return current && current->storageSystem ? current->storageSystem.get() : storage;
}

Configure::ConfigureManager* SystemManager::Configure() {
    return current && current->configureManager ? current->configureManager.get() : configure;
}

Localization::LocalizationSystem* SystemManager::Localization() {
    return current ? current->localizationSystem.get() : nullptr;
}

UISystemManager* SystemManager::UI() { return current ? current->uiSystemManager.get() : nullptr; }

GameSystemManager* SystemManager::GameSystem() { return current ? current->gameSystemManager.get() : nullptr; }

Player::PlayerManager* SystemManager::Player() { return current ? current->playerManager.get() : nullptr; }

Strategy::StrategyManager* SystemManager::Strategy() { return current ? current->strategyManager.get() : nullptr; }

Analytics::AnalyticsManager* SystemManager::Analytics() {
    return current ? current->analyticsManager.get() : nullptr;
}

EventController* SystemManager::Event() { return EventController::Instance(); }

AudioController* SystemManager::Audio() { return AudioController::Instance(); }

NotificationController* SystemManager::Notification() { return NotificationController::Instance(); }

Ads::AdsController* SystemManager::Ads() { return ::Orvane::Ads::AdsController::Instance(); }

GameFramework::ApplicationController* SystemManager::Application() {
    return GameFramework::ApplicationController::Instance();
}

}  // namespace Orvane
