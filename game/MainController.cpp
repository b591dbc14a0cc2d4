/*
 * Starts the managers in two phases and then drives them every frame. Between the phases it brings
 * the version record up to date and prepares the contrast groups, which needs storage and strategy
 * from the first phase. Listeners of OnInitialized hear of it only after the second phase, and the
 * toast and the consent request follow.
 */
#include "game/MainController.h"

#include "app/storage/StorageSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/platform/PlatformUtility.h"
#include "services/consent/ConsentInformation.h"
#include "strategy/StrategyManager.h"
#include "ui/layer/GameLayerController.h"
#include "ui/widget/Toast.h"
#include "framework/utility/MathUtility.h"

namespace Orvane {

::Orvane::SystemManager* MainController::SystemManager() {
    // Null both when no controller exists and when its initialization has not yet made the
    // manager.
    MainController* main = Instance();
    return main ? main->systemManager.get() : nullptr;
}

void MainController::Awake() {
    SingletonBehaviour::Awake();
    // The lambda looks the instance up on each call, so no pointer to this object is kept.
    SetSource([]() -> AppEvents* { return Instance(); });
}

void MainController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    systemManager = std::make_unique<::Orvane::SystemManager>();
    systemManager->Initialize();
    InitializedHandler();
    systemManager->AfterInitialize();
    OnInitialized().Raise();
    if (Engine::GameObject* layer = UI::GameLayerController::ToastLayer()) {
        if (Engine::GameObject* prefab = toastPrefab.Get())
            Engine::Instantiate(*prefab, layer);
        else
            UI::Toast::Create(layer);
    } else {
        Engine::Log::Warning("No toast layer: the toast is not made");
    }
    RequestConsent();
}

void MainController::InitializedHandler() {
    auto& version = ::Orvane::SystemManager::Storage()->Application().Version();
    const int code = GameFramework::Platform::PlatformUtility::GetVersionCode();
    // An install code of -1 means no launch was recorded yet; both codes are then set, so this run
    // does not count as an upgrade.
    if (version.InstallVersionCode() == -1) {
        version.SetInstallVersionCode(code);
        version.SetCurrentVersionCode(code);
        OnFirstInstall().Raise();
    } else if (version.CurrentVersionCode() != code) {
        // Any difference counts: a code lower than the stored one raises the event too.
        version.SetCurrentVersionCode(code);
        if (onUpgrade && !onUpgrade->Empty()) onUpgrade->Raise();
    }
    // The sum stops at the largest int instead of overflowing.
    version.SetLaunchCount(GameFramework::MathUtility::SaturatingAdd(version.LaunchCount(), 1));
    if (auto* strategy = ::Orvane::SystemManager::Strategy()) strategy->InitializeContrast();
}

void MainController::RequestConsent() {
    using namespace Consent;
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = DebugGeography::EEA;
    // Outcomes are ignored; start-up never waits for them.
    ConsentInformation::RequestConsentInfoUpdate(parameters, [](const std::optional<FormError>& error) {
        // The form is loaded only when the update succeeded and ads may not be requested yet.
        if (error || ConsentInformation::CanRequestAds()) return;
        ConsentInformation::LoadAndShowConsentFormIfRequired([](const std::optional<FormError>&) {});
    });
}

void MainController::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) OnGetKeyEscapeDown().Raise();
    if (auto* strategy = ::Orvane::SystemManager::Strategy()) strategy->UpdateStrategyTime();
}

}  // namespace Orvane
