#pragma once

#include <memory>
#include <utility>

#include "framework/ui/view/IViewElement.h"

namespace GameFramework::UI::View {

// A view made of its settings, its visible element and its interactable element (each may
// be empty). Shares ownership of the three so a view on the stack stays valid on its own.
class ViewElement final : public IViewElement {
public:
    ViewElement(std::shared_ptr<IViewElementSettings> settings, std::shared_ptr<IVisibleElement> visibleElement,
                std::shared_ptr<IInteractableElement> interactableElement)
        : viewElementSettings(std::move(settings)),
          visibleElement(std::move(visibleElement)),
          interactableElement(std::move(interactableElement)) {}

    View::ViewElementState ViewElementState() const override { return viewElementState; }
    void SetViewElementState(View::ViewElementState state) override {
        if (viewElementState == state) return;
        viewElementState = state;
        onViewElementStateChanged.Raise(this, state);
    }
    IViewElementSettings* Settings() const override { return viewElementSettings.get(); }
    IVisibleElement* VisibleElement() const override { return visibleElement.get(); }
    IInteractableElement* InteractableElement() const override { return interactableElement.get(); }
    EventHandlerEvent<IViewElement*, View::ViewElementState>& OnViewElementStateChanged() override {
        return onViewElementStateChanged;
    }

private:
    const std::shared_ptr<IViewElementSettings> viewElementSettings;
    const std::shared_ptr<IVisibleElement> visibleElement;
    const std::shared_ptr<IInteractableElement> interactableElement;
    View::ViewElementState viewElementState = View::ViewElementState::Active;
    EventHandlerEvent<IViewElement*, View::ViewElementState> onViewElementStateChanged;
};

}  // namespace GameFramework::UI::View
