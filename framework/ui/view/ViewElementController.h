#pragma once

#include <memory>

#include "framework/ui/UIElementController.h"
#include "framework/ui/view/IViewElement.h"

namespace GameFramework::UI::View {

// A UI element that is also a view on the view stack: its view is built from its settings,
// visible element and interactable element when it initialises.
class ViewElementController : public UIElementController {
public:
    ViewElementController() = default;
    ViewElementController(const ViewElementController& other) : UIElementController(other) {}

    // Empty before initialisation.
    IViewElement* ViewElement() const { return viewElement.get(); }
    const std::shared_ptr<IViewElement>& SharedViewElement() const { return viewElement; }

    virtual std::shared_ptr<IViewElementSettings> ViewElementSettings() const = 0;

protected:
    void OnInitialize() override;

    virtual void OnViewElementActive() {}
    virtual void OnViewElementBackground() {}

private:
    std::shared_ptr<IViewElement> viewElement;
    EventHandlerEvent<IViewElement*, ViewElementState>::Subscription stateSubscription;
};

}  // namespace GameFramework::UI::View
