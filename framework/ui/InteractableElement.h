/*
 * Puts a change event in front of a wrapped interactable flag, which it neither owns nor copies.
 * Only changes made through this wrapper are announced.
 */
#pragma once

#include "framework/ui/Guarded.h"
#include "framework/ui/IInteractable.h"

namespace GameFramework::UI {

// Wraps an interactable flag and announces its changes.
class InteractableElement final : public IInteractableElement {
public:
    explicit InteractableElement(IInteractable* interactable) : interactable(interactable) {}

    IInteractable* Wrapped() const { return interactable.Get(); }

    // Reads as false once the wrapped object is gone.
    bool Interactable() const override { return interactable && interactable->Interactable(); }
    // A value equal to the wrapped one changes nothing.
    void SetInteractable(bool value) override {
        if (!interactable || interactable->Interactable() == value) return;
        interactable->SetInteractable(value);
        // The flag is read back, so listeners get what the wrapped object reports, even if it did
        // not accept the value.
        onInteractableChanged.Raise(this, interactable->Interactable());
    }
    EventHandlerEvent<IInteractableElement*, bool>& OnInteractableChanged() override { return onInteractableChanged; }

private:
    Guarded<IInteractable> interactable;
    EventHandlerEvent<IInteractableElement*, bool> onInteractableChanged;
};

}  // namespace GameFramework::UI
