/*
 * Lets the player add the question on screen to the favourites or take it out. Awake ties the
 * button's click to OnClick, which changes the stored favourites and then calls UpdateState to
 * read them back into isFavorited and the star. Show and Hide work through the canvas group, so
 * the object stays active while hidden.
 */
#include "ui/game/FavoriteButton.h"

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "strategy/StrategyManager.h"

namespace Orvane::UI::Game {
using Strategy::Favorite::FavoriteType;

namespace {
Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}
}  // namespace

// The copy constructor takes over references to the original's nodes; here they are exchanged for
// the ones the clone map gives.
void FavoriteButton::OnCopied(const Engine::CloneMap& map) {
    star = map.Map(star.Get());
    canvasGroup = map.Map(canvasGroup.Get());
}

void FavoriteButton::Awake() {
    GameFrameworkBehaviour::Awake();
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

void FavoriteButton::Show() {
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void FavoriteButton::Hide() {
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

// Without a game manager or strategy manager the question counts as not a favourite, and the star
// is off.
void FavoriteButton::UpdateState() {
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    isFavorited = game && strategy &&
                  strategy->Favorite().IsFavorited(FavoriteType::Favorite, game->CurrentLevelIndex(), game->CurrentQuestionIndex());
    if (auto* s = star.Get()) s->SetActive(isFavorited);
}

void FavoriteButton::OnClick() {
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    if (!game || !strategy) return;
    auto question = game->CurrentQuestion();
    if (!question) return;
    auto& favorite = strategy->Favorite();
    // The stored favourites are asked again, not isFavorited, which may be older than the current
    // question.
    if (favorite.IsFavorited(FavoriteType::Favorite, game->CurrentLevelIndex(), game->CurrentQuestionIndex()))
        favorite.RemoveQuestion(FavoriteType::Favorite, game->CurrentLevelIndex(), game->CurrentQuestionIndex());
    else
        favorite.AddFavoviteQuestion(game->CurrentLevelIndex(), game->CurrentQuestionIndex(), *question);
    UpdateState();
}

using Engine::GameObject;

void FavoriteButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* favorite = node.AddComponent<Game::FavoriteButton>();
    favorite->canvasGroup = node.GetComponent<Engine::UI::CanvasGroup>();
    // The group is looked up while the template is read, so the order of the components on the
    // node matters.
    if (!favorite->canvasGroup) build.Fail("favoriteButton: the node needs a canvasGroup before the button");
    build.Reference(s, "star", node, [favorite](GameObject& target) { favorite->star = &target; });
}

}  // namespace Orvane::UI::Game
