/*
 * Turns pointer events and changes of the interactable flag into one button state. Changes after
 * waking pass through SetState, which drops repeats and stores the new value before raising the
 * event, so listeners already see it in State(). Pointer events leave the state alone while the
 * button is not interactable.
 */
#include "framework/ui/ButtonController.h"

namespace GameFramework::UI {

void ButtonController::Awake() {
    GameFrameworkBehaviour::Awake();
    // Set quietly: nobody listens yet.
    state = Interactable() ? ButtonState::Normal : ButtonState::Disabled;
}

Engine::UI::Button* ButtonController::Button() const {
    if (!button && Owner()) button = Engine::WeakRef<Engine::UI::Button>(GetComponent<Engine::UI::Button>());
    return button.Get();
}

bool ButtonController::Interactable() const {
    auto* b = Button();
    return b && b->Interactable();
}

void ButtonController::SetInteractable(bool value) {
    auto* b = Button();
    if (!b || b->Interactable() == value) return;
    b->SetInteractable(value);
    // Enabling moves the state to Normal only from Disabled.
    if (!value)
        SetState(ButtonState::Disabled);
    else if (state == ButtonState::Disabled)
        SetState(ButtonState::Normal);
}

void ButtonController::OnPointerDown(Engine::UI::PointerEventData&) {
    // Recorded even while the button is disabled. It also survives an exit, so dragging out and
    // back in with the pointer held shows Pressed again, not Highlighted.
    isPointDown = true;
    if (Interactable()) SetState(ButtonState::Pressed);
}

void ButtonController::OnPointerUp(Engine::UI::PointerEventData&) {
    isPointDown = false;
    if (Interactable()) SetState(ButtonState::Normal);
}

void ButtonController::OnPointerEnter(Engine::UI::PointerEventData&) {
    if (Interactable()) SetState(isPointDown ? ButtonState::Pressed : ButtonState::Highlighted);
}

void ButtonController::OnPointerExit(Engine::UI::PointerEventData&) {
    if (Interactable()) SetState(ButtonState::Normal);
}

void ButtonController::SetState(ButtonState value) {
    if (state == value) return;
    state = value;
    onStateChanged.Raise(this, value);
}

}  // namespace GameFramework::UI
