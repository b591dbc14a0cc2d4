/*
 * Passes opacity, input and touch-blocking calls through to the canvas group on the same object.
 * The accessors fetch the group through CanvasGroup(), which caches it in a weak reference. No
 * values are stored here, so reads reflect changes made directly on the group.
 */
#include "framework/ui/CanvasGroupController.h"

namespace GameFramework::UI {

void CanvasGroupController::Awake() {
    GameFrameworkBehaviour::Awake();
    // Called just to fill the cache; the result is not needed.
    CanvasGroup();
}

// The cache is mutable so that this const getter can fill it. While it is empty, each call
// searches again.
Engine::UI::CanvasGroup* CanvasGroupController::CanvasGroup() const {
    // Found on first use too: a controller may be reached before its object wakes.
    if (!canvasGroup && Owner()) canvasGroup = Engine::WeakRef<Engine::UI::CanvasGroup>(GetComponent<Engine::UI::CanvasGroup>());
    return canvasGroup.Get();
}

float CanvasGroupController::Alpha() const {
    auto* group = CanvasGroup();
    return group ? group->Alpha() : 0.0f;
}

void CanvasGroupController::SetAlpha(float value) {
    if (auto* group = CanvasGroup()) group->SetAlpha(value);
}

bool CanvasGroupController::Interactable() const {
    auto* group = CanvasGroup();
    return group && group->Interactable();
}

void CanvasGroupController::SetInteractable(bool value) {
    if (auto* group = CanvasGroup()) group->SetInteractable(value);
}

bool CanvasGroupController::Raycast() const {
    auto* group = CanvasGroup();
    return group && group->BlocksRaycasts();
}

void CanvasGroupController::SetRaycast(bool value) {
    if (auto* group = CanvasGroup()) group->SetBlocksRaycasts(value);
}

}  // namespace GameFramework::UI
