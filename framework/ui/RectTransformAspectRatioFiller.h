#pragma once

#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace GameFramework::UI {

// Scales its rectangle uniformly to fit inside or to cover its parent's rectangle, keeping its
// aspect ratio. Runs whenever it is enabled and on Fill().
class RectTransformAspectRatioFiller : public GameFrameworkBehaviour {
public:
    // Reads the "aspectRatioFiller" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class FillMode : int { None = 0, FitInParent = 1, EnvelopeParent = 2 };

    RectTransformAspectRatioFiller() = default;
    RectTransformAspectRatioFiller(const RectTransformAspectRatioFiller& other)
        : GameFrameworkBehaviour(other), fillMode(other.fillMode) {}

    FillMode GetFillMode() const { return fillMode; }
    void SetFillMode(FillMode mode) { fillMode = mode; }

    // Only when the parent is a UI rectangle; both rectangles need a size.
    void Fill();

protected:
    void OnEnable() override { Fill(); }

private:
    FillMode fillMode = FillMode::None;
};

}  // namespace GameFramework::UI
