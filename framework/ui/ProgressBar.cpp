/*
 * Shows progress as an image's fill amount and moves an optional marker along with it. The image
 * holds the only copy of the value. Update reads it back, so the marker also follows fills set
 * directly on the image.
 */
#include "framework/ui/ProgressBar.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"

namespace GameFramework::UI {

void ProgressBar::OnCopied(const Engine::CloneMap& map) {
    GameFrameworkBehaviour::OnCopied(map);
    // The copy constructor took the original's references; unmapped, the copy would drive the
    // original's image and marker.
    imageMask = map.Map(imageMask.Get());
    progressPosition = map.Map(progressPosition.Get());
}

float ProgressBar::Progress() const {
    auto* image = imageMask.Get();
    return image ? image->FillAmount() : 0.0f;
}

void ProgressBar::SetProgress(float value) {
    if (auto* image = imageMask.Get()) image->SetFillAmount(value);
}

void ProgressBar::Update() {
    auto* marker = Engine::UI::RectTransform::Of(progressPosition.Get());
    if (!marker) return;
    // Equal anchors pin the marker to one point: progress 0.25 puts it a quarter of the way
    // across, at mid height.
    const Engine::Vector2 anchor(Progress(), 0.5f);
    marker->SetAnchors(anchor, anchor);
}

using Engine::GameObject;

void ProgressBar::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* bar = node.AddComponent<GameFramework::UI::ProgressBar>();
    // The callback holds the build by reference, so it must run while the build exists.
    build.Reference(s, "imageMask", node, [bar, &build](GameObject& target) {
        auto* image = target.GetComponent<Engine::UI::Image>();
        if (!image) build.Fail("progressBar: the mask '" + target.Name() + "' has no image");
        bar->SetImageMask(image);
    });
    if (s.Has("progressPosition"))
        build.Reference(s, "progressPosition", node, [bar](GameObject& target) { bar->SetProgressPosition(&target); });
}

}  // namespace GameFramework::UI
