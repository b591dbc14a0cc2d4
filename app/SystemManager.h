#pragma once

#include <memory>

namespace GameFramework {
class ApplicationController;
}

namespace Orvane {

namespace Storage {
class StorageSystem;
}
namespace Configure {
class ConfigureManager;
}
namespace Localization {
class LocalizationSystem;
}
namespace Player {
class PlayerManager;
}
namespace Strategy {
class StrategyManager;
}
namespace Analytics {
class AnalyticsManager;
}
namespace Ads {
class AdsController;
}
class UISystemManager;
class Screens;
class GameSystemManager;
class EventController;
class AudioController;
class NotificationController;

// Owner of every manager for the life of the app. Managers reach one another only through
// these static accessors. A manager that always exists once the system manager does is returned
// as a reference; a pointer means absence is real (logic tests run without a system manager, the
// scene singletons and the UI's screens come later), and every caller checks it.
class SystemManager {
public:
    // Builds the managers in order: configuration, storage, localization, UI, game system,
    // player, strategy, analytics.
    SystemManager();
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;
    ~SystemManager();

    // Initialises the managers in start-up order.
    void Initialize();
    // Initialises the UI system, then the ads controller.
    void AfterInitialize();

    // The system manager of the running app (the one being built, during construction).
    static SystemManager* Current();

    static ::Orvane::Storage::StorageSystem* Storage();
    static ::Orvane::Configure::ConfigureManager* Configure();
    static ::Orvane::Localization::LocalizationSystem* Localization();
    static UISystemManager* UI();
    // The screen effects of the UI system, for the layers below ui/ (empty before it is built).
    static ::Orvane::Screens* Screens();
    static GameSystemManager* GameSystem();
    static ::Orvane::Player::PlayerManager* Player();
    static ::Orvane::Strategy::StrategyManager* Strategy();
    static ::Orvane::Analytics::AnalyticsManager& Analytics();

    // Scene singletons.
    static EventController* Event();
    static AudioController* Audio();
    static NotificationController* Notification();
    static ::Orvane::Ads::AdsController* Ads();
    static GameFramework::ApplicationController* Application();

    // Tests that build no system manager hand over the storage and configuration directly;
    // a running system manager's own objects take precedence.
    static void SetStorage(::Orvane::Storage::StorageSystem* value) { storage = value; }
    static void SetConfigure(::Orvane::Configure::ConfigureManager* value) { configure = value; }

private:
    static inline SystemManager* current = nullptr;
    static inline ::Orvane::Storage::StorageSystem* storage = nullptr;
    static inline ::Orvane::Configure::ConfigureManager* configure = nullptr;

    std::unique_ptr<::Orvane::Storage::StorageSystem> storageSystem;
    std::unique_ptr<::Orvane::Configure::ConfigureManager> configureManager;
    std::unique_ptr<::Orvane::Localization::LocalizationSystem> localizationSystem;
    std::unique_ptr<UISystemManager> uiSystemManager;
    ::Orvane::Screens* screens = nullptr;
    std::unique_ptr<GameSystemManager> gameSystemManager;
    std::unique_ptr<::Orvane::Player::PlayerManager> playerManager;
    std::unique_ptr<::Orvane::Strategy::StrategyManager> strategyManager;
    std::unique_ptr<::Orvane::Analytics::AnalyticsManager> analyticsManager;
};

}  // namespace Orvane
