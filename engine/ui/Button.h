#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// A pressable node. Pointer down, up, enter and exit are raised as they come while the button
// is interactable; a click (press and release on the button without dragging) raises OnClick.
// Other components on the same object (state trackers, decorators) implement the pointer
// handlers themselves and hear the same events. The button needs a raycast target (an image
// or text) on its object or below it to be hit.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    // Reads the "button" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Button() = default;
    // A copy keeps its settings; its listeners stay with the original.
    Button(const Button& other) : Component(other), interactable(other.interactable) {}

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable itself, live, and allowed by every canvas group above it.
    bool IsInteractable() const;

    Event<>& OnClick() { return onClick; }
    Event<PointerEventData&>& OnDown() { return onDown; }
    Event<PointerEventData&>& OnUp() { return onUp; }
    Event<PointerEventData&>& OnEnter() { return onEnter; }
    Event<PointerEventData&>& OnExit() { return onExit; }

    // Raises OnClick as a click would (when interactable).
    void Press();

    // Whether the pointer is down on it now, and over it now.
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    Event<> onClick;
    Event<PointerEventData&> onDown;
    Event<PointerEventData&> onUp;
    Event<PointerEventData&> onEnter;
    Event<PointerEventData&> onExit;
};

}  // namespace Engine::UI
