#pragma once

#include "framework/event/EventHandler.h"
#include "framework/ui/ElementStates.h"

namespace GameFramework::UI {

// An element that shows and hides itself through animations and may destroy itself once hidden.
class IVisibleElement {
public:
    virtual ~IVisibleElement() = default;

    virtual VisibleElementState VisibleState() const = 0;
    virtual bool ReadyToDestroy() const = 0;
    virtual void SetReadyToDestroy(bool value) = 0;
    // Raised with (element, state) on every state assignment.
    virtual EventHandlerEvent<IVisibleElement*, VisibleElementState>& OnVisibleStateChanged() = 0;

    virtual void Show(bool immediate) = 0;
    virtual void Hide(bool immediate) = 0;
    virtual void Destroy(bool immediate) = 0;
};

}  // namespace GameFramework::UI
