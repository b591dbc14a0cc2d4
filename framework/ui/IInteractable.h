#pragma once

#include "framework/event/EventHandler.h"

namespace GameFramework::UI {

// Something that accepts input or not.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
};

// An interactable flag that announces its changes with (element, new value).
class IInteractableElement : public IInteractable {
public:
    virtual EventHandlerEvent<IInteractableElement*, bool>& OnInteractableChanged() = 0;
};

}  // namespace GameFramework::UI
