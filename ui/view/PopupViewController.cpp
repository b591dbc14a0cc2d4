/*
 * Scales a popup's panel in on start and out on close, with one handle for both tweens; without
 * "Box" the popup opens and closes unanimated.
 */
#include "ui/view/PopupViewController.h"

#include "engine/ui/UITweens.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {

void PopupViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    if (Engine::GameObject* node = binding.Find("Box")) SetBox(Engine::UI::RectTransform::Of(node));
    binding.Handler("OnClickClose", [this] { OnClickClose(); });
}

void PopupViewController::Start() {
    ViewElementController::Start();
    Engine::UI::RectTransform* rect = box.Get();
    if (!rect) return;
    rect->SetLocalScale(0.01f);
    KillTween(sequenceBox);
    sequenceBox = Engine::UI::TweenScale(rect, 1.0f, 0.4f).SetEase(Engine::Tween::Ease::OutBack);
}

void PopupViewController::OnClickClose() {
    if (Engine::UI::RectTransform* rect = box.Get()) {
        // A close during the 0.4 s pop-in must stop it, or two tweens would write the same scale.
        KillTween(sequenceBox);
        sequenceBox = Engine::UI::TweenScale(rect, 0.0f, 0.25f).SetEase(Engine::Tween::Ease::InOutSine);
    }
    // Asked for at once, without waiting for the 0.25 s shrink.
    if (auto* system = ViewElementSystem()) system->TryQuitView(false);
}

void PopupViewController::OnDestroy() {
    ViewElementController::OnDestroy();
    KillTween(sequenceBox);
}

}  // namespace Orvane::UI::View
