#include "ui/layer/BookUILayerController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI {

void BookUILayerController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    Engine::GameObject* picture = Owner()->FindChild("BookRawImage");
    if (!picture) {
        picture = Engine::GameObject::Create("BookRawImage", Owner());
        auto* rect = picture->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    auto* group = picture->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) {
        group = picture->AddComponent<Engine::UI::CanvasGroup>();
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    bookRawImage = Engine::WeakRef<Engine::UI::CanvasGroup>(group);
}

void BookUILayerController::OnDestroy() {
    sequenceBookAlpha.Kill();
    SingletonBehaviour::OnDestroy();
}

Engine::Tween::TweenHandle BookUILayerController::SetBookRawImageShow(bool show, float duration, bool immediate) {
    sequenceBookAlpha.Kill();
    auto* group = bookRawImage.Get();
    if (!group) return {};
    sequenceBookAlpha = Engine::UI::TweenAlpha(group, show ? 1.0f : 0.0f, duration).SetEase(Engine::Tween::Ease::InOutSine);
    if (immediate) sequenceBookAlpha.Complete();
    return sequenceBookAlpha;
}

}  // namespace Orvane::UI
