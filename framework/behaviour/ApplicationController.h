#pragma once

#include <memory>

#include "engine/Event.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace GameFramework {

// Turns the app's lifecycle notifications into events. Survives scene changes.
class ApplicationController : public SingletonBehaviour<ApplicationController> {
public:
    // Every frame.
    Engine::Event<>& OnUpdate() { return GetOrCreateEvent(onUpdate); }
    // The app goes to the background (resuming raises nothing).
    Engine::Event<>& OnPause() { return GetOrCreateEvent(onPause); }
    // The app gains focus (losing it raises nothing).
    Engine::Event<>& OnFocus() { return GetOrCreateEvent(onFocus); }
    // The app quits.
    Engine::Event<>& OnQuit() { return GetOrCreateEvent(onQuit); }

    // After 0.2 seconds, asks the engine to release loaded assets nothing uses, and waits for it.
    void Clear();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    std::unique_ptr<Engine::Event<>> onUpdate;
    std::unique_ptr<Engine::Event<>> onPause;
    std::unique_ptr<Engine::Event<>> onFocus;
    std::unique_ptr<Engine::Event<>> onQuit;
};

}  // namespace GameFramework
