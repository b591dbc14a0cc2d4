#pragma once

#include <functional>
#include <memory>

#include "app/AppEvents.h"
#include "app/SystemManager.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// The scene's entry point. When it starts it builds the system manager, initialises every
// manager in order, keeps the version record, enters the loading view and asks for advertising
// consent; then, every frame, it forwards the back key and moves the strategy clock.
class MainController : public GameFramework::SingletonBehaviour<MainController>, public AppEvents {
public:
    // The root of all managers (empty before start-up).
    static ::Orvane::SystemManager* SystemManager();

    Engine::Event<>& OnInitialized() override { return GetOrCreateEvent(onInitialized); }
    Engine::Event<>& OnFirstInstall() override { return GetOrCreateEvent(onFirstInstall); }
    Engine::Event<>& OnGetKeyEscapeDown() override { return GetOrCreateEvent(onGetKeyEscapeDown); }

    // Scene set-up: listeners of the upgrade event (it has no property) and the toast template.
    void AddUpgradeListener(std::function<void()> listener) { GetOrCreateEvent(onUpgrade).Add(std::move(listener)); }
    void SetToastPrefab(Engine::GameObject* prefab) { toastPrefab = Engine::WeakRef<Engine::GameObject>(prefab); }

protected:
    // Registers as the app's events along with the singleton.
    void Awake() override;
    // Start-up runs through the one-time Initialize when the engine starts this object.
    void Start() override { Initialize(); }
    void OnInitialize() override;
    void Update() override;

private:
    // Version bookkeeping: first install, upgrade, launch count, then the contrast groups.
    void InitializedHandler();
    void RequestConsent();

    Engine::WeakRef<Engine::GameObject> toastPrefab;
    std::unique_ptr<Engine::Event<>> onInitialized;
    std::unique_ptr<Engine::Event<>> onFirstInstall;
    std::unique_ptr<Engine::Event<>> onUpgrade;
    std::unique_ptr<Engine::Event<>> onGetKeyEscapeDown;
    std::unique_ptr<::Orvane::SystemManager> systemManager;
};

}  // namespace Orvane
