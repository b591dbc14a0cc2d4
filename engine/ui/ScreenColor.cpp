/*
 * Passes a node's colour on to the one clear colour in Screen; with several such nodes the last
 * write wins.
 */
#include "engine/ui/ScreenColor.h"

#include "engine/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {

void ScreenColor::SetColor(Color value) {
    color = value;
    // Otherwise the value is only stored, and OnEnable applies it later.
    if (IsActiveAndEnabledInScene()) Screen::SetClearColor(color);
}

void ScreenColor::OnEnable() { Screen::SetClearColor(color); }

void ScreenColor::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    node.AddComponent<ScreenColor>()->SetColor(s.Colour("color", Color::FromRgba8(18, 20, 28)));
}

}  // namespace Engine::UI
