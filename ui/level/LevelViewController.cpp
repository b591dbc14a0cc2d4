/*
 * Connects the level screen's chapter list and range bar to the player's progress and to starting
 * a game. BindTemplate finds the two areas, and OnInitialize wires their callbacks before filling
 * them with data. A chosen level comes back through the chapter list's event to EnterToLevel,
 * while both lists switch the whole view's touches off and on as they move by themselves.
 */
#include "ui/level/LevelViewController.h"

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
using ::Orvane::Game::GameMode;

void LevelViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    chapterScrollArea = binding.Require<Level::ChapterScrollArea>("ChapterScrollArea");
    navigationScrollArea = binding.Require<Level::NavigationScrollArea>("NavigationScrollArea");
}

void LevelViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    auto* chapters = chapterScrollArea.Get();
    auto* navigation = navigationScrollArea.Get();
    if (!chapters || !navigation) return;
    // The lists keep these callbacks, so they hold a weak reference and do nothing once the
    // controller is gone.
    Engine::WeakRef<LevelViewController> self(this);
    auto touches = [self](bool on) {
        if (!self) return;
        if (on)
            self->EnableInteractable();
        else
            self->DisableInteractable();
    };
    chapters->SetTouchSwitch(touches);
    navigation->SetTouchSwitch(touches);
    enterSubscription = chapters->OnEnterLevel().Subscribe([self](int level) {
        if (self) self->EnterToLevel(level);
    });

    auto* localization = SystemManager::Localization();
    auto* player = SystemManager::Player();
    // Without the localization system the count is 0, which hides the range bar and leaves the
    // chapter list empty.
    const int levelCount = localization ? localization->GetLevelCount() : 0;
    const int unlockLevel = player ? player->ViewLevelData(GameMode::Normal).unlockLevel : 0;
    const int currentLevel = player ? player->GetCurrentLevel(GameMode::Normal) : 0;
    navigation->InitData(levelCount, unlockLevel, currentLevel);
    if (levelCount < Level::RangeBarMinLevelCount) {
        navigation->SetActive(false);
        // Must come before the chapters' InitData, which uses the viewport height to limit the
        // starting position.
        chapters->UseTopWithoutRangeBar();
    }
    chapters->InitData(Level::ChapterCountOf(levelCount), unlockLevel, currentLevel);
}

void LevelViewController::EnableInteractable() {
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) group->SetBlocksRaycasts(true);
}

void LevelViewController::DisableInteractable() {
    // While the group blocks no raycasts, taps do not reach the elements under it.
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) group->SetBlocksRaycasts(false);
}

void LevelViewController::EnterToLevel(int levelIndex) {
    if (auto* system = ViewElementSystem()) system->TryQuitView(false);
    auto* player = SystemManager::Player();
    auto* games = SystemManager::GameSystem();
    if (!player || !games) return;
    // The choice is stored before the game starts and stays stored even if StartGame returns
    // false, when the player gets a toast instead.
    player->SetCurrentLevel(GameMode::Normal, levelIndex);
    if (!games->Game().StartGame(GameMode::Normal, levelIndex, 0, true)) UI::Toast::ShowNothingToPlay();
}

}  // namespace Orvane::UI::View
