/*
 * Builds the book under a picture group, shows that group only in the new theme, and animates the
 * book and its picture. Initialization finds or makes the picture first, because the build puts
 * the book inside it, and only then follows theme changes. The three tween methods share one
 * pattern: kill the handle kept for that property, start a new tween, and complete it if asked. If
 * the template can't be loaded or has no book, the book reference stays empty and the methods that
 * need it do nothing.
 */
#include "ui/layer/BookUILayerController.h"

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/storage/Resources.h"
#include "strategy/StrategyManager.h"

namespace Orvane::UI {
using Engine::Tween::Ease;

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
    // Only a group made here starts transparent and deaf to touches; one that already exists keeps
    // its alpha and flags.
    if (!group) {
        group = picture->AddComponent<Engine::UI::CanvasGroup>();
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    bookRawImage = Engine::WeakRef<Engine::UI::CanvasGroup>(group);
    BuildBook();
    if (auto* strategy = SystemManager::Strategy()) {
        // Applied once by hand so the picture is right before the first change event. The handler
        // captures this object, so OnDestroy has to end the subscription.
        ThemeChanged(strategy->Theme().CurrentTheme());
        themeChanged = strategy->Theme().OnThemeChanged().Subscribe([this](Strategy::Theme::ThemeType theme) { ThemeChanged(theme); });
    }
}

void BookUILayerController::BuildBook() {
    GameFramework::Storage::TextAsset text;
    if (!GameFramework::Storage::Resources::TryLoadResource(text, {"Orvane", "Prefabs", "Book", "New", "Book"})) {
        Engine::Log::Warning("Book template missing: Orvane/Prefabs/Book/New/Book");
        return;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, "Book");
    Engine::GameObject* root = screen && bookRawImage ? Engine::UI::ScreenTemplates::Build(*screen, bookRawImage->Owner()) : nullptr;
    UI::Book* built = root ? root->GetComponent<UI::Book>() : nullptr;
    if (!built) {
        // A root without a book is removed at once, so no unused object stays under the picture.
        if (root) Engine::DestroyImmediate(root);
        Engine::Log::Error("Book template has no book");
        return;
    }
    book = Engine::WeakRef<UI::Book>(built);
    if (auto* rect = Engine::UI::RectTransform::Of(root)) {
        rect->SetAnchoredPosition(RestPosition);
        rect->SetLocalScale(RestScale);
    }
    // Must follow the assignment of the book reference, through which ResetPages finds its target.
    ResetPages();
}

void BookUILayerController::ThemeChanged(Strategy::Theme::ThemeType theme) {
    if (auto* group = bookRawImage.Get()) group->Owner()->SetActive(theme == Strategy::Theme::ThemeType::New);
}

void BookUILayerController::OnDestroy() {
    sequenceBookAlpha.Kill();
    sequenceBookScale.Kill();
    sequenceBookPosition.Kill();
    themeChanged.Unsubscribe();
    SingletonBehaviour::OnDestroy();
}

void BookUILayerController::ResetPages() {
    UI::Book* target = book.Get();
    if (!target) return;
    target->ClearPages();
    // The old pages are cleared first, so calling this twice still leaves 5 pages, not 10.
    for (int i = 0; i < pageCount; ++i) target->AddPage(-1);
}

void BookUILayerController::ResetBook() {
    UI::Book* target = book.Get();
    if (!target) return;
    // Unlike ResetPages this keeps the existing pages and only changes their pose; the book's
    // position, scale and alpha are left alone.
    for (int i = 0; i < pageCount; ++i) target->ClosePage(i, 1, true);
    target->CloseCover(1, true);
    target->TranslateShadow(false, 0.25f, true);
}

Engine::Tween::TweenHandle BookUILayerController::SetBookRawImageShow(bool show, float duration, bool immediate) {
    // Killed before the group is looked up, so a running fade stops even when the call returns an
    // empty handle.
    sequenceBookAlpha.Kill();
    auto* group = bookRawImage.Get();
    if (!group) return {};
    sequenceBookAlpha = Engine::UI::TweenAlpha(group, show ? 1.0f : 0.0f, duration).SetEase(Ease::InOutSine);
    if (immediate) sequenceBookAlpha.Complete();
    return sequenceBookAlpha;
}

Engine::Tween::TweenHandle BookUILayerController::ToScale(float scale, float duration, bool immediate) {
    sequenceBookScale.Kill();
    // The tween acts on the book's own root, not on the picture, so scaling runs independently of
    // the fade.
    auto* rect = book ? Engine::UI::RectTransform::Of(book->Owner()) : nullptr;
    if (!rect) return {};
    sequenceBookScale = Engine::UI::TweenScale(rect, scale, duration).SetEase(Ease::InOutSine);
    if (immediate) sequenceBookScale.Complete();
    return sequenceBookScale;
}

Engine::Tween::TweenHandle BookUILayerController::ToPosition(Engine::Vector2 position, float duration, bool immediate) {
    sequenceBookPosition.Kill();
    auto* rect = book ? Engine::UI::RectTransform::Of(book->Owner()) : nullptr;
    if (!rect) return {};
    sequenceBookPosition = Engine::UI::TweenAnchoredPosition(rect, position, duration).SetEase(Ease::InOutSine);
    if (immediate) sequenceBookPosition.Complete();
    return sequenceBookPosition;
}

}  // namespace Orvane::UI
