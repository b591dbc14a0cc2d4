/*
 * Forwards the engine's lifecycle callbacks to events that exist only once someone has asked for
 * them, so a callback nobody listens to costs one null check. Clear works apart from them, as a
 * coroutine started on this component.
 */
#include "framework/behaviour/ApplicationController.h"

#include "engine/Resources.h"
#include "engine/Routine.h"

namespace GameFramework {
namespace {
Engine::Routine ClearRoutine() {
    co_await Engine::WaitSeconds{0.2};
    auto unload = Engine::Resources::UnloadUnusedAssets();
    co_await unload;
}
}  // namespace

void ApplicationController::Awake() {
    SingletonBehaviour::Awake();
    // The registered instance has to outlive scene loads.
    Engine::DontDestroyOnLoad(Owner());
}

void ApplicationController::Update() {
    if (onUpdate) onUpdate->Raise();
}

void ApplicationController::OnApplicationPause(bool paused) {
    if (paused && onPause) onPause->Raise();
}

void ApplicationController::OnApplicationFocus(bool focused) {
    if (focused && onFocus) onFocus->Raise();
}

void ApplicationController::OnApplicationQuit() {
    if (onQuit) onQuit->Raise();
}

void ApplicationController::Clear() { StartCoroutine(ClearRoutine()); }

}  // namespace GameFramework
