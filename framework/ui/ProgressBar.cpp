#include "framework/ui/ProgressBar.h"

#include "engine/ui/RectTransform.h"

namespace GameFramework::UI {

void ProgressBar::OnCopied(const Engine::CloneMap& map) {
    GameFrameworkBehaviour::OnCopied(map);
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
    const Engine::Vector2 anchor(Progress(), 0.5f);
    marker->SetAnchors(anchor, anchor);
}

}  // namespace GameFramework::UI
