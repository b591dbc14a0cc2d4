/*
 * Runs the top bar: builds its content from the theme's template, keeps the gem text current and
 * passes the back click to the view system. The layer object stays while the content under it is
 * replaced on a theme change. State that must survive the swap is therefore held in flags or read
 * back from the old content before it goes. Show and hide calls go through one helper that
 * tolerates absent elements.
 */
#include "ui/layer/FloatUILayerController.h"

#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ui/UITweens.h"
#include "framework/storage/Resources.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI {
namespace {
using GameFramework::UI::UIElementController;

// Does nothing when the reference is empty or its controller has no visible element, so callers
// pass optional elements unchecked.
void ShowElement(const Engine::WeakRef<UIElementController>& element, bool show, bool immediate) {
    UIElementController* controller = element.Get();
    if (!controller || !controller->VisibleElement()) return;
    if (show)
        controller->VisibleElement()->Show(immediate);
    else
        controller->VisibleElement()->Hide(immediate);
}

}  // namespace

void FloatUIContent::BindTemplate(Engine::UI::TemplateBinding& binding) {
    auto rectOf = [&](const char* name) {
        return Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(binding.Find(name)));
    };
    shop = rectOf("Shop");
    shopButton = rectOf("ShopButton");
    imageGem = rectOf("ImageGem");
    textShop = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextShop"));
    groupShop = Engine::WeakRef<GameFramework::UI::CanvasGroupController>(
        binding.Require<GameFramework::UI::CanvasGroupController>("Shop"));
    // Fetched without Require, so it may be null; ShowElement and the removal step in BuildContent
    // both allow for that.
    uiElementController = binding.Root().GetComponent<UIElementController>();
    shopUIElementController = binding.Require<UIElementController>("Shop");
    backUIElementController = binding.Require<UIElementController>("Back");
    // The click is only raised as an event here; BuildContent connects it to the layer, so the
    // content needs no knowledge of its owner.
    binding.Handler("OnClickBack", [this] { onClickBack.Raise(); });
}

void FloatUIContent::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    InitializeObject(uiElementController);
    InitializeObject(shopUIElementController);
    InitializeObject(backUIElementController);
}

void FloatUILayerController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    grass = Engine::WeakRef<Engine::GameObject>(Owner()->FindChild("Grass"));
    // The content has to exist before SetGemText, which writes into it and otherwise does nothing.
    BuildContent(View::ViewElementSystem::CurrentTheme(), true);
    if (auto* player = SystemManager::Player()) {
        SetGemText(player->GemBalance());
        gemSubscription = player->OnGemBalanceChanged().Subscribe([this](int balance) { SetGemText(balance); });
    }
}

// Swaps in the bar of a theme. The new content is built and given the old one's state before the
// old one is removed; if loading or building fails, the method returns early and the old bar stays
// in use.
void FloatUILayerController::BuildContent(Strategy::Theme::ThemeType theme, bool immediate) {
    using GameFramework::Storage::Resources;
    using GameFramework::Storage::TextAsset;
    const std::string name = theme == Strategy::Theme::ThemeType::New ? "ContrastFloatUIContent" : "FloatUIContent";
    TextAsset text;
    if (!Resources::TryLoadResource(text, {"Orvane", "Prefabs", "FloatUI", name})) {
        Engine::Log::Warning("Top bar template " + name + " missing");
        return;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, name);
    Engine::GameObject* root = screen ? Engine::UI::ScreenTemplates::Build(*screen, Owner()) : nullptr;
    auto* built = root ? root->GetComponent<FloatUIContent>() : nullptr;
    if (!built) {
        if (root) Engine::DestroyImmediate(root);
        return;
    }
    // Comes before the first show, because the content initializes its shop and back elements in
    // this call.
    built->Initialize();
    ShowElement(built->uiElementController, true, immediate);
    built->onClickBack.Add([this] { OnClickBack(); });
    FloatUIContent* previous = content.Get();
    if (previous) {
        built->isBackShow = previous->isBackShow;
        built->isShopShow = previous->isShopShow;
        // The balance is written only at startup and on a change event, so without this copy the
        // new bar would keep its template's text until the next change.
        if (previous->textShop && built->textShop) built->textShop->SetText(previous->textShop->GetText());
    }
    // Shown or hidden at once whatever `immediate` says: these parts take over an existing state,
    // and only the bar as a whole follows the flag.
    ShowElement(built->backUIElementController, built->isBackShow, true);
    ShowElement(built->shopUIElementController, built->isShopShow, true);
    // After the show, which turns touch blocking on.
    if (previous)
        if (auto* group = previous->groupShop.Get(); group && built->groupShop) built->groupShop->SetRaycast(group->Raycast());
    // From here on the setters reach the new bar, even if the old one is still on its way out.
    content = Engine::WeakRef<FloatUIContent>(built);
    if (auto* group = grass ? grass->GetComponent<Engine::UI::CanvasGroup>() : nullptr) {
        KillTween(sequenceTheme);
        sequenceTheme = Engine::UI::TweenAlpha(group, theme == Strategy::Theme::ThemeType::New ? 1.0f : 0.0f, 0.25f)
                            .SetEase(Engine::Tween::Ease::InOutSine);
        if (immediate) sequenceTheme.Complete();
    }
    // The old bar leaves through its own element, which gets the `immediate` flag; without such an
    // element its object is destroyed directly.
    if (previous && previous->uiElementController && previous->uiElementController->VisibleElement())
        previous->uiElementController->VisibleElement()->Destroy(immediate);
    else if (previous)
        Engine::Destroy(previous->Owner());
}

void FloatUILayerController::SetGemText(int balance) {
    if (auto* c = content.Get(); c && c->textShop) c->textShop->SetText(std::to_string(balance));
}

void FloatUILayerController::SetBackShow(bool isShow, bool immediate) {
    if (FloatUIContent* c = content.Get()) {
        // The flag is recorded as well as shown, so the next BuildContent can hand it to the new
        // bar.
        c->isBackShow = isShow;
        ShowElement(c->backUIElementController, isShow, immediate);
    }
}

void FloatUILayerController::SetShopShow(bool isShow, bool immediate) {
    if (FloatUIContent* c = content.Get()) {
        c->isShopShow = isShow;
        ShowElement(c->shopUIElementController, isShow, immediate);
    }
}

void FloatUILayerController::SetShopEnable(bool enable) {
    // No flag is kept for this one; BuildContent reads the raycast state back from the old group.
    if (FloatUIContent* c = content.Get(); c && c->groupShop) c->groupShop->SetRaycast(enable);
}

// The bar's own group, made on first use: the layer is built without one.
Engine::UI::CanvasGroup* FloatUILayerController::BarGroup() {
    auto* group = GetComponent<Engine::UI::CanvasGroup>();
    return group ? group : Owner()->AddComponent<Engine::UI::CanvasGroup>();
}

// The group sits on the layer's object, not on the content, so the setting outlives a theme
// change.
void FloatUILayerController::EnableInteractable() { BarGroup()->SetBlocksRaycasts(true); }

void FloatUILayerController::DisableInteractable() { BarGroup()->SetBlocksRaycasts(false); }

void FloatUILayerController::OnClickBack() {
    if (auto* ui = SystemManager::UI(); ui && ui->View()) ui->View()->TryQuitView(false);
}

}  // namespace Orvane::UI
