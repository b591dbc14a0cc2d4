#pragma once

#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/IAlpha.h"
#include "framework/ui/IInteractable.h"
#include "framework/ui/IRaycast.h"

namespace GameFramework::UI {

// Adapts the engine canvas group of its object: Alpha is the group's opacity, Interactable its
// input flag and Raycast its touch blocking. Without a group every value reads as off and
// setting does nothing.
class CanvasGroupController : public GameFrameworkBehaviour, public IAlpha, public IInteractable, public IRaycast {
public:
    CanvasGroupController() = default;
    CanvasGroupController(const CanvasGroupController& other) : GameFrameworkBehaviour(other) {}

    Engine::UI::CanvasGroup* CanvasGroup() const;

    float Alpha() const override;
    void SetAlpha(float value) override;
    bool Interactable() const override;
    void SetInteractable(bool value) override;
    bool Raycast() const override;
    void SetRaycast(bool value) override;

protected:
    void Awake() override;

private:
    mutable Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
};

}  // namespace GameFramework::UI
