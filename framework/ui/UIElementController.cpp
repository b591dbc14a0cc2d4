/*
 * Turns the states of a visible element into touch blocking and input for one piece of interface.
 * OnInitialize wraps the components found on the two referenced objects and subscribes to them,
 * and from then on VisibleStateChanged passes each state to one virtual hook. Over a full cycle
 * the hooks switch the raycast on, input on, input off and raycast off, in that order, so input is
 * accepted only while touches are blocked. An override that skips the base hook drops that step.
 */
#include "framework/ui/UIElementController.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/ui/IVisible.h"
#include "framework/ui/InteractableElement.h"
#include "framework/ui/VisibleElement.h"

namespace GameFramework::UI {

// The elements, the raycast pointer and the subscriptions stay behind because they belong to the
// source: its handlers capture its own `this`. The copy builds its own in OnInitialize.
UIElementController::UIElementController(const UIElementController& other)
    : GameFrameworkBehaviour(other), visibleObject(other.visibleObject), interactableObject(other.interactableObject) {}

void UIElementController::OnCopied(const Engine::CloneMap& map) {
    GameFrameworkBehaviour::OnCopied(map);
    // Until this runs the copy still refers to the source's objects, so both references must be
    // mapped before OnInitialize reads them.
    visibleObject = map.Map(visibleObject.Get());
    interactableObject = map.Map(interactableObject.Get());
}

// The raw interface pointer cannot tell whether its component still exists, so the weak reference
// to the same component is tested first.
IRaycast* UIElementController::RaycastElement() const { return raycastObject.IsAlive() ? raycastElement : nullptr; }

void UIElementController::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    if (Engine::GameObject* object = visibleObject.Get()) {
        if (auto* visible = InitializeObject(object->GetComponent<IVisible>())) {
            visibleElement = std::make_shared<UI::VisibleElement>(*visible);
            visibleSubscription = visibleElement->OnVisibleStateChanged().Subscribe(
                [this](IVisibleElement*, VisibleElementState state) { VisibleStateChanged(state); });
        } else {
            Engine::Log::Warning("UI element " + (Owner() ? Owner()->Name() : std::string()) + ": " + object->Name() +
                                 " has no show/hide animations");
        }
    }
    if (Engine::GameObject* object = interactableObject.Get()) {
        if (auto* interactable = InitializeObject(object->GetComponent<IInteractable>())) {
            interactableElement = std::make_shared<UI::InteractableElement>(interactable);
            interactableSubscription = interactableElement->OnInteractableChanged().Subscribe(
                [this](IInteractableElement*, bool value) {
                    if (value)
                        OnInteractableEnable();
                    else
                        OnInteractableDisable();
                });
            // Input starts switched off. The handler is already subscribed, so a change raised by
            // this call reaches OnInteractableDisable.
            interactableElement->SetInteractable(false);
        } else {
            Engine::Log::Warning("UI element " + (Owner() ? Owner()->Name() : std::string()) + ": " + object->Name() +
                                 " has no input switch");
        }
        if (auto* raycast = object->GetComponent<IRaycast>()) {
            raycastElement = raycast;
            // IRaycast is not itself an engine object, so a cast across to Engine::Object is
            // needed to track the component's lifetime.
            if (auto* asObject = dynamic_cast<Engine::Object*>(raycast)) raycastObject = asObject;
            raycast->SetRaycast(false);
        }
    }
}

void UIElementController::VisibleStateChanged(VisibleElementState state) {
    switch (state) {
        case VisibleElementState::Hid: OnVisibleHid(); break;
        case VisibleElementState::Showing: OnVisibleShowing(); break;
        case VisibleElementState::Shown: OnVisibleShown(); break;
        case VisibleElementState::Hiding: OnVisibleHiding(); break;
        case VisibleElementState::Destroy: OnVisibleElementDestroy(); break;
    }
}

void UIElementController::OnVisibleShowing() {
    if (IRaycast* raycast = RaycastElement()) raycast->SetRaycast(true);
}

void UIElementController::OnVisibleShown() {
    if (interactableElement) interactableElement->SetInteractable(true);
}

void UIElementController::OnVisibleHiding() {
    // Input goes off as soon as hiding starts, while the raycast stays on until Hid. A show
    // interrupted before Shown never switched input on, and this call is then a repeat.
    if (interactableElement) interactableElement->SetInteractable(false);
}

void UIElementController::OnVisibleHid() {
    if (IRaycast* raycast = RaycastElement()) raycast->SetRaycast(false);
}

void UIElementController::OnVisibleElementDestroy() {
    if (Owner()) Engine::Destroy(Owner());
}

using Engine::GameObject;

void UIElementController::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* element = node.AddComponent<GameFramework::UI::UIElementController>();
    // The callbacks capture the component pointer by value, so they do not depend on this
    // function's local variable.
    build.Reference(s, "visibleObject", node, [element](GameObject& target) { element->SetVisibleObject(&target); });
    build.Reference(s, "interactableObject", node, [element](GameObject& target) { element->SetInteractableObject(&target); });
}

}  // namespace GameFramework::UI
