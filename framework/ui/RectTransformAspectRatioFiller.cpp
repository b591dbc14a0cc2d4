/*
 * Sets a uniform local scale that fits a rectangle inside its parent or makes it cover the parent.
 * Comparing the two aspect ratios decides which side sets the scale.
 */
#include "framework/ui/RectTransformAspectRatioFiller.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"

namespace GameFramework::UI {

void RectTransformAspectRatioFiller::Fill() {
    if (fillMode == FillMode::None) return;
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    Engine::UI::RectTransform* parent = rect ? rect->ParentTransform() : nullptr;
    if (!parent) return;
    const Engine::Vector2 size = rect->Size();
    const Engine::Vector2 parentSize = parent->Size();
    // Keeps zero sizes out of the divisions below; the current scale then stays.
    if (size.x <= 0 || size.y <= 0 || parentSize.x <= 0 || parentSize.y <= 0) return;
    const float aspect = size.x / size.y;
    const float parentAspect = parentSize.x / parentSize.y;
    // A 200x100 rectangle in a 300x300 parent has aspect 2 against 1. FitInParent goes by width,
    // scale 1.5, giving 300x150; EnvelopeParent goes by height, scale 3, giving 600x300.
    const bool byWidth = fillMode == FillMode::FitInParent ? aspect >= parentAspect : aspect < parentAspect;
    const float scale = byWidth ? parentSize.x / size.x : parentSize.y / size.y;
    rect->SetLocalScale(scale);
}

using Engine::GameObject;

void RectTransformAspectRatioFiller::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    using Mode = GameFramework::UI::RectTransformAspectRatioFiller::FillMode;
    auto* filler = node.AddComponent<GameFramework::UI::RectTransformAspectRatioFiller>();
    filler->SetFillMode(s.Enum("fillMode", Mode::None,
                               {{"None", Mode::None}, {"FitInParent", Mode::FitInParent}, {"EnvelopeParent", Mode::EnvelopeParent}}));
}

}  // namespace GameFramework::UI
