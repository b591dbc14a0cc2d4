/*
 * Swaps the full-screen background by building the new picture from its template and then fading
 * it in over the old one. State changes only after the build succeeds, so a missing or broken
 * template leaves the previous picture and type in place. The old object is held by weak reference
 * and removed by a callback shared by the immediate and the faded path.
 */
#include "ui/BackgroundManager.h"

#include "app/storage/StorageSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "ui/layer/GameLayerController.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane {

void BackgroundManager::UpdateBackground(BackgroundType type, bool immediate, bool force) {
    if (!force && hasBackground && type == currentBackgroundType) return;
    const char* name = type == BackgroundType::Game ? "Game" : "Loading";
    Storage::StorageSystem::TextAsset text;
    if (!Storage::StorageSystem::TryLoadBackground(name, UI::View::ViewElementSystem::CurrentTheme(), text)) {
        Engine::Log::Warning(std::string("Background ") + name + " missing");
        return;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, std::string("Background ") + name);
    Engine::GameObject* layer = UI::GameLayerController::BackgroundLayer();
    Engine::GameObject* built = screen ? Engine::UI::ScreenTemplates::Build(*screen, layer) : nullptr;
    if (!built) return;  // logged by the template reader
    currentBackgroundType = type;
    hasBackground = true;
    Engine::WeakRef<Engine::GameObject> previous = current;
    current = built;
    // Ends a fade still in progress before starting another; its OnKill callback removes the
    // picture that fade was covering.
    GameFramework::GameFrameworkBehaviour::KillTween(fade);
    auto* group = built->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = built->AddComponent<Engine::UI::CanvasGroup>();
    // The picture is only decoration and must not take touches.
    group->SetBlocksRaycasts(false);
    // The old picture goes once the new one covers it.
    auto drop = [previous] {
        if (previous) Engine::Destroy(previous.Get());
    };
    if (immediate || !previous) {
        group->SetAlpha(1);
        drop();
        return;
    }
    group->SetAlpha(0);
    fade = Engine::UI::TweenAlpha(group, 1.0f, 0.25f).SetEase(Engine::Tween::Ease::InOutSine).OnComplete(drop);
    fade.OnKill(drop);
}

void BackgroundManager::ThemeChangedHandler(Strategy::Theme::ThemeType) {
    // Forced because the type is unchanged, and the early return would otherwise keep the old
    // theme's picture.
    if (hasBackground) UpdateBackground(currentBackgroundType, false, true);
}

}  // namespace Orvane
