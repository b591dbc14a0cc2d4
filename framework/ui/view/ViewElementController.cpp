/*
 * Wraps the elements built by the base class in a view and passes its state changes to the active
 * and background hooks.
 */
#include "framework/ui/view/ViewElementController.h"

#include "framework/ui/view/ViewElement.h"

namespace GameFramework::UI::View {

void ViewElementController::OnInitialize() {
    // Must run first: it creates the two shared elements, which stay null if their objects gave
    // none.
    UIElementController::OnInitialize();
    viewElement = std::make_shared<View::ViewElement>(ViewElementSettings(), SharedVisibleElement(),
                                                      SharedInteractableElement());
    stateSubscription =
        viewElement->OnViewElementStateChanged().Subscribe([this](IViewElement*, ViewElementState state) {
            if (state == ViewElementState::Background)
                OnViewElementBackground();
            else
                OnViewElementActive();
        });
}

}  // namespace GameFramework::UI::View
