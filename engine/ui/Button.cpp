/*
 * Turns pointer callbacks into button events. Each event passes one test first, which combines the
 * button's own flag, its live state and the canvas groups around it. The pressed and hovered flags
 * change before that test, so they follow the pointer even while input is refused.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabledInScene() && GroupState::Of(Owner()).interactable;
}

void Button::Press() {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerDown(PointerEventData& data) {
    pressed = true;
    if (IsInteractable()) onDown.Raise(data);
}

void Button::OnPointerUp(PointerEventData& data) {
    pressed = false;
    if (IsInteractable()) onUp.Raise(data);
}

void Button::OnPointerEnter(PointerEventData& data) {
    hovered = true;
    if (IsInteractable()) onEnter.Raise(data);
}

void Button::OnPointerExit(PointerEventData& data) {
    hovered = false;
    if (IsInteractable()) onExit.Raise(data);
}

void Button::OnPointerClick(PointerEventData& data) {
    if (IsInteractable()) onClick.Raise();
}

// Event dispatch skips disabled components, so the matching up or exit would not arrive and these
// flags would stay set.
void Button::OnDisable() {
    pressed = false;
    hovered = false;
}

void Button::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* button = node.AddComponent<Button>();
    button->SetInteractable(s.Bool("interactable", true));
    std::string handler = s.String("onClick");
    // The binding holds a raw button pointer, so it must run while the button is alive.
    if (!handler.empty())
        build.Handler(handler, [button](std::function<void()> action) { button->OnClick().Add(std::move(action)); });
}

}  // namespace Engine::UI
