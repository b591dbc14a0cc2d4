// How the system manager builds and starts every manager: the one place that knows them all.
#include "app/SystemManager.h"

#include "app/audio/AudioController.h"
#include "app/configure/ConfigureManager.h"
#include "app/event/EventController.h"
#include "app/localization/LocalizationSystem.h"
#include "core/notification/NotificationController.h"
#include "app/storage/StorageSystem.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "framework/behaviour/ApplicationController.h"
#include "strategy/ads/AdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "strategy/StrategyManager.h"
#include "ui/UISystemManager.h"

namespace Orvane {

using GameFramework::GameFrameworkBehaviour;

// Creates the managers but leaves their start-up to Initialize and AfterInitialize. Setting
// current first lets code that runs during construction already find this object, though members
// further down are still empty then.
SystemManager::SystemManager() {
    current = this;
    std::optional<::Orvane::Configure::GameConfigure> gameConfigure = ::Orvane::Storage::StorageSystem::LoadGameConfigure();
    if (!gameConfigure) {
        // Without it there are no languages; the game still starts and says why.
        Engine::Log::Error("Game configuration missing or unreadable; starting with an empty configuration");
        gameConfigure.emplace();
    }
    // Takes over the configuration by move; the localization system below reads it from here, so
    // this manager has to come first.
    configureManager = std::make_unique<::Orvane::Configure::ConfigureManager>(std::move(*gameConfigure));
    storageSystem = std::make_unique<::Orvane::Storage::StorageSystem>();
    localizationSystem = ::Orvane::Localization::LocalizationSystem::Create(configureManager->Config().Localization());
    // The callback looks the game system up on each call, because gameSystemManager is created
    // only further down.
    localizationSystem->SetLevelCounter([](GameFramework::Localization::Language language) -> std::optional<int> {
        auto* gameSystem = SystemManager::GameSystem();
        // A language not read yet has no count to keep.
        if (!gameSystem || !gameSystem->Level().IsLanguageRead(language)) return std::nullopt;
        return gameSystem->Level().GetLevelCount(language);
    });
    uiSystemManager = std::make_unique<UISystemManager>();
    // Points to the object that uiSystemManager owns, so it is valid only as long as that object
    // lives.
    screens = uiSystemManager.get();
    gameSystemManager = std::make_unique<GameSystemManager>();
    playerManager = std::make_unique<::Orvane::Player::PlayerManager>();
    strategyManager = std::make_unique<::Orvane::Strategy::StrategyManager>();
    analyticsManager = std::make_unique<::Orvane::Analytics::AnalyticsManager>();
}

SystemManager::~SystemManager() {
    // Clears current only if it still points here, so destroying an older manager does not cut off
    // a newer one.
    if (current == this) current = nullptr;
}

// The first phase. Screens and ads are left to AfterInitialize, so that the caller can update the
// version record and the contrast groups in between.
void SystemManager::Initialize() {
    GameFrameworkBehaviour::InitializeObject(Event());
    analyticsManager->Initialize();
    // Installed before storage is initialized, and does nothing while there is no strategy
    // manager.
    storageSystem->SetLeaveTimeUpdater([] {
        if (auto* strategy = SystemManager::Strategy()) strategy->UpdateLeaveTime();
    });
    storageSystem->Initialize();
    localizationSystem->Initialize();
    playerManager->Initialize();
    strategyManager->Initialize();
    GameFrameworkBehaviour::InitializeObject(Audio());
    // The sources are set before the controller is initialized below. Without a strategy manager
    // they fall back to the current time and an empty list.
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

// The second phase; MainController calls it once the contrast groups are prepared.
void SystemManager::AfterInitialize() {
    uiSystemManager->Initialize();
    GameFrameworkBehaviour::InitializeObject(Ads());
}

}  // namespace Orvane
