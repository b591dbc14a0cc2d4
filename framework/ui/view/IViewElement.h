#pragma once

#include <memory>

#include "framework/event/EventHandler.h"
#include "framework/ui/IInteractable.h"
#include "framework/ui/IVisibleElement.h"
#include "framework/ui/view/IViewElementSettings.h"

namespace GameFramework::UI::View {

// A view on the view stack.
class IViewElement {
public:
    virtual ~IViewElement() = default;

    virtual View::ViewElementState ViewElementState() const = 0;
    virtual void SetViewElementState(View::ViewElementState state) = 0;
    virtual IViewElementSettings* Settings() const = 0;
    // Empty when the view has none.
    virtual IVisibleElement* VisibleElement() const = 0;
    virtual IInteractableElement* InteractableElement() const = 0;
    // Raised with (view, state) when the state changes.
    virtual EventHandlerEvent<IViewElement*, View::ViewElementState>& OnViewElementStateChanged() = 0;
};

}  // namespace GameFramework::UI::View
