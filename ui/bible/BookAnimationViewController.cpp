/*
 * Plays the opening of the book as one timeline and starts the player's current level from it. The
 * cover, shadow, scale and position start together and the pages follow; the level starts at 1.5
 * seconds, and at 1.75 the book image fades while the game screen plays its own.
 */
#include "ui/bible/BookAnimationViewController.h"

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/tween/Tween.h"
#include "ui/UISystemManager.h"
#include "ui/game/GameViewController.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
using Engine::Tween::Ease;

namespace {
// Null when the UI, its view system or a game screen is absent; both callbacks look it up afresh
// because the level starts in between.
GameViewController* GameScreen() {
    auto* ui = SystemManager::UI();
    auto* system = ui ? ui->View() : nullptr;
    return system ? dynamic_cast<GameViewController*>(system->TopmostViewElementController(ViewType::Game)) : nullptr;
}
}  // namespace

void BookAnimationViewController::OnVisibleShowing() {
    ViewElementController::OnVisibleShowing();
    if (Type != AnimationType::ToGame) return;
    auto* layer = BookUILayerController::Instance();
    UI::Book* book = layer ? layer->GetBook() : nullptr;
    if (layer) layer->SetBookRawImageShow(true, 0.25f, true);
    GameFramework::GameFrameworkBehaviour::ResetSequence(sequence);
    if (book && layer) {
        sequence.Append(book->OpenCover(0.5f, false));
        sequence.Insert(0, book->TranslateShadow(true, 0.25f, false));
        sequence.Insert(0, layer->ToScale(1.14f, 0.25f, false));
        sequence.Insert(0, layer->ToPosition({-3, -140}, 0.25f, false));
        // The pages open a tenth of a second apart: page 0 at 0.1, page 1 at 0.2.
        for (int i = 0; i < BookUILayerController::pageCount; ++i) sequence.Insert(0.1f * (i + 1), book->OpenPage(i, 1, false));
    }
    // The callbacks stand outside the check for the book, so the level starts without one too.
    // They capture nothing of this view and can run after it has been replaced.
    sequence.InsertCallback(1.5f, [] {
        auto* games = SystemManager::GameSystem();
        auto* player = SystemManager::Player();
        if (games && player)
            games->Game().StartGame(::Orvane::Game::GameMode::Normal, player->GetCurrentLevel(::Orvane::Game::GameMode::Normal), 0, true);
        if (auto* game = GameScreen()) game->HideBookImage();
    });
    sequence.InsertCallback(1.75f, [] {
        if (auto* book = BookUILayerController::Instance()) book->SetBookRawImageShow(false, 0.25f, true);
        if (auto* game = GameScreen()) game->PlayBookImageAnimation();
    });
}

void BookAnimationViewController::OnDestroy() {
    // The sequence ends on its own; the level it starts replaces this view.
    ViewElementController::OnDestroy();
}

}  // namespace Orvane::UI::View
