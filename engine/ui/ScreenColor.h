#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// Sets the colour behind the UI (and of the bars beside it in a window of another shape)
// while its node is enabled: a background picture carries the colour it blends into.
class ScreenColor : public Component {
public:
    // Reads the "screenColor" component of a screen template ("color", required) onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ScreenColor() = default;
    ScreenColor(const ScreenColor& other) : Component(other), color(other.color) {}

    Color GetColor() const { return color; }
    void SetColor(Color value);

protected:
    void OnEnable() override;

private:
    Color color = Color::FromRgba8(18, 20, 28);
};

}  // namespace Engine::UI
