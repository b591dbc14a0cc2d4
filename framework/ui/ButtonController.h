#pragma once

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/event/EventHandler.h"
#include "framework/ui/IInteractable.h"

namespace GameFramework::UI {

// Tracks the state of the engine button on its object from the pointer events, for the
// decorators that animate, tint or sound it.
class ButtonController : public GameFrameworkBehaviour,
                         public IInteractable,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerUpHandler,
                         public Engine::UI::IPointerEnterHandler,
                         public Engine::UI::IPointerExitHandler {
public:
    enum class ButtonState : int { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    ButtonController() = default;
    ButtonController(const ButtonController& other) : GameFrameworkBehaviour(other) {}

    Engine::UI::Button* Button() const;
    ButtonState State() const { return state; }
    // Raised with (controller, state) when the state changes.
    EventHandlerEvent<ButtonController*, ButtonState>& OnStateChanged() { return onStateChanged; }

    // The engine button's own interactable flag.
    bool Interactable() const override;
    void SetInteractable(bool value) override;

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    void OnPointerEnter(Engine::UI::PointerEventData& data) override;
    void OnPointerExit(Engine::UI::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void SetState(ButtonState value);

    mutable Engine::WeakRef<Engine::UI::Button> button;
    ButtonState state = ButtonState::Normal;
    bool isPointDown = false;
    EventHandlerEvent<ButtonController*, ButtonState> onStateChanged;
};

}  // namespace GameFramework::UI
